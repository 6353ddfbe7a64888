/*
 * Shows what a purchase granted and adds its chips and gems to the account. SetBuyResult fills the
 * window; the OK tap then starts the flying effects, whose start callbacks write the new balances,
 * and Finish raises onSuccessBuyItem and closes. If the window is closed or given another result
 * before the tap, CreditUnconfirmed adds the amounts directly. _isBtnClick marks a result as
 * settled, which keeps the tap and the close from both crediting it.
 */
#include "shop/purchase/window_success_buy.h"

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/lobby/store.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "shop/purchase/iapp_mgr.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/storefront.h"
#include "ui/top_bar_base.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_buy";

// None stands for an empty or unreadable amount; callers that need a number take it as zero.
std::optional<BigInteger> ChipsOf(const CLLSBuyItemAck& reply) {
    if (reply.m_iAddMoney.empty()) return std::nullopt;
    return BigInteger::TryParse(reply.m_iAddMoney);
}

}  // namespace

ActionList<>& WINDOW_SuccessBuy::onSuccessBuyItem() {
    return Storefront::Current().onSuccessBuyItem;
}

Handle<WINDOW_SuccessBuy> WINDOW_SuccessBuy::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_SuccessBuy>(kPack, "WINDOW_SuccessBuy",
                                                                      WINDOW_KEY::successbuy);
}

// The result is set before the window opens, so CheckOpen inside SetBuyResult can tell whether an
// earlier result is still on screen. Without a top bar the chips get no target node or label.
void WINDOW_SuccessBuy::Show(Ref<CLLSBuyItemAck> reply, bool isAlreadyPurchased) {
    const auto bar = TopBarBase::Find();
    Register()->SetBuyResult(0, reply, bar ? bar->chips_trans : nullptr, bar ? bar->money : nullptr, nullptr,
                             "", isAlreadyPurchased);
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

void WINDOW_SuccessBuy::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    isDestroy = false;

    m_lblProductName = node()->Get<UxLabel>("Bg/Title");
    m_lblAlreadyPurchase = node()->Get<UxLabel>("Bg/Label_Already");
    okButton_ = node()->Get("Bg/BtnOK");
    SHOW = {node()->Get("Bg/1"), node()->Get("Bg/2")};
    ONE_ICO = {node()->Get("Bg/1/IcoChip"), node()->Get("Bg/1/IcoGem")};
    ONE_LABEL = node()->Get<UxLabel>("Bg/1/Label");
    TOW_LABEL = {node()->Get<UxLabel>("Bg/2/BgChip/Label"), node()->Get<UxLabel>("Bg/2/BgGem/Label")};
    picture_ = node()->Get<Animator>("Bg/SuccessBuyIMG");
    chipImage_ = node()->Get<UxWidget>("Bg/SuccessBuyIMG/Chips_1");
    chipEffect_ = node()->Get("Bg/SuccessBuyIMG/Chips2");

    m_lblProductName->set_text(Utils::GetTableText(Localize::ITEM_BUY_SUCCESS));
    okButton_->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::BUTTON_OK));
    m_lblAlreadyPurchase->set_text(Utils::GetTableText("SENT_ALREADY"));
    ONE_ICO[0]->SetActive(true);
    ONE_ICO[1]->SetActive(false);
    UI::Button::Attach(okButton_, {this, &WINDOW_SuccessBuy::OnButtonDown_Close}, UI::kCommonButton);
    // The dim swallows taps.
    UI::Button::Attach(node()->Get("Black"), {this, [] {}}, {.addScaleAni = false});
}

void WINDOW_SuccessBuy::OpenWindow() {
    WINDOWBase::OpenWindow();
    _isBtnClick = false;
}

void WINDOW_SuccessBuy::CloseWindow() {
    // Taken before CreditUnconfirmed, which sets _isBtnClick and would make this false every time.
    // After an OK tap it is false, because Finish raises the event itself.
    const bool isUnconfirmed = !_isBtnClick && CURRENT_ACK;
    CreditUnconfirmed();
    WINDOWBase::CloseWindow();
    // Whoever waits for the player's OK would otherwise wait for ever.
    if (isUnconfirmed && !onSuccessBuyItem().empty()) onSuccessBuyItem().Raise();
}

void WINDOW_SuccessBuy::CreditUnconfirmed() {
    // The exchange marks the result settled even when nothing is added, as for a purchase granted
    // earlier. A second call therefore returns here.
    if (std::exchange(_isBtnClick, true) || m_isAlreadyPurchase || !CURRENT_ACK) return;
    AccountSection& account = DB::Account();
    if (kind_ == TYPE_CHIP || kind_ == TYPE_CHIP_AND_GEM)
        account.balance.set_value(account.balance.value() + ChipsOf(*CURRENT_ACK).value_or(BigInteger()));
    if (kind_ == TYPE_GEM || kind_ == TYPE_CHIP_AND_GEM)
        account.gem.set_value(account.gem.value() + BigInteger(CURRENT_ACK->m_iAddGem));
}

// Chips "5000" with 0 gems give TYPE_CHIP, an empty text with 3 gems gives TYPE_GEM, and "0" with
// 0 gems gives -1, for which no amount is shown or credited.
int WINDOW_SuccessBuy::ResultKind(const CLLSBuyItemAck& reply) {
    const std::optional<BigInteger> chips = ChipsOf(reply);
    const bool hasGems = reply.m_iAddGem >= 1;
    if (chips && *chips > BigInteger(0)) return hasGems ? TYPE_CHIP_AND_GEM : TYPE_CHIP;
    return hasGems ? TYPE_GEM : -1;
}

// Replies are compared by identity, not content; IAPPMgr copies each verdict, so two verdicts with
// equal amounts still count as two results. Crediting the earlier result must come before the
// assignments, because it reads the old CURRENT_ACK, kind_ and m_isAlreadyPurchase.
void WINDOW_SuccessBuy::SetBuyResult(int, Ref<CLLSBuyItemAck> reply, Handle<Node> endNode,
                                     Handle<UxLabel> label, Action<> callback, std::string_view,
                                     bool isAlreadyPurchase) {
    // The verdict that a second listener hands over again is the one shown already, credited once.
    if (reply == CURRENT_ACK && CheckOpen()) return;
    // A result still shown is the account's before the next takes its place.
    if (CheckOpen()) CreditUnconfirmed();
    _isBtnClick = false;
    _callBack = std::move(callback);
    CURRENT_ACK = reply;
    m_isAlreadyPurchase = isAlreadyPurchase;
    endNode_ = endNode;
    endLabel_ = label;
    chipImage_->set_alpha(1);
    chipImage_->node()->SetActive(true);
    chipEffect_->SetActive(false);
    picture_->set_enabled(false);
    m_lblAlreadyPurchase->node()->SetActive(isAlreadyPurchase);

    // The title follows the last product started in this run, not the reply. If no row matches, as
    // when nothing was started yet, the label keeps its text.
    const std::string& sku = IAPPMgr::instance()->SKU();
    for (const Ref<InAppPackageInfo>& row : DB::Table().inapppackageinfo.items()) {
        if (row->productname != sku) continue;
        m_lblProductName->set_text(row->packagename);
        break;
    }

    kind_ = ResultKind(*reply);
    const BigInteger chips = ChipsOf(*reply).value_or(BigInteger());
    const BigInteger gems(reply->m_iAddGem);
    switch (kind_) {
        case TYPE_CHIP_AND_GEM:
            SHOW[SHOW_TYPE_ONE]->SetActive(false);
            SHOW[SHOW_TYPE_TWO]->SetActive(true);
            TOW_LABEL[0]->set_text("[b]" +
                                   Utils::GetMoneyStringWithColor(nullptr, chips, INCREASETYPE::CHIP_LONG));
            TOW_LABEL[1]->set_text("[b]" +
                                   Utils::GetMoneyStringWithColor(nullptr, gems, INCREASETYPE::GEM_SHORT));
            break;
        case TYPE_GEM:
        case TYPE_CHIP:
            SHOW[SHOW_TYPE_ONE]->SetActive(true);
            SHOW[SHOW_TYPE_TWO]->SetActive(false);
            ONE_LABEL->set_text("[b]" + Utils::GetMoneyStringWithColor(ONE_LABEL,
                                                                       kind_ == TYPE_GEM ? gems : chips,
                                                                       INCREASETYPE::CHIP_LONG));
            ONE_ICO[0]->SetActive(kind_ == TYPE_CHIP);
            ONE_ICO[1]->SetActive(kind_ == TYPE_GEM);
            break;
        default: break;
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}

// The exchange lets only the first tap through, so the amounts fly once. A purchase granted
// earlier skips the effects and with them the credit, but still closes through Finish.
void WINDOW_SuccessBuy::OnButtonDown_Close() {
    if (std::exchange(_isBtnClick, true)) return;
    _callBack();
    if (!m_isAlreadyPurchase) {
        picture_->set_enabled(true);
        picture_->Play("SuccessBuy");
        if (kind_ == TYPE_CHIP || kind_ == TYPE_CHIP_AND_GEM) FlyChips();
        if (kind_ == TYPE_GEM || kind_ == TYPE_CHIP_AND_GEM) FlyGems();
    }
    Utils::WaitCall(kCloseDelay, {this, &WINDOW_SuccessBuy::Finish});
}

// The chips are the account's as they set off, so that a window closed meanwhile loses none.
void WINDOW_SuccessBuy::FlyChips() {
    const BigInteger chips = ChipsOf(*CURRENT_ACK).value_or(BigInteger());
    // The effect receives the final balance, not the difference: with 1000 held and 500 bought,
    // the target is 1500, and the start callback writes exactly that.
    const BigInteger target = DB::Account().balance.value() + chips;
    Job::Make(EffectManager::instance()->AddChipEffect(
        okButton_, endNode_, SortingLayerName, chips, target, endLabel_,
        {.startCallback = {NoOwner, [target] { DB::Account().balance.set_value(target); }},
         .increaseType = INCREASETYPE::CHIP_TOPBAR,
         .during = 1.0f}));
}

void WINDOW_SuccessBuy::FlyGems() {
    const BigInteger gems(CURRENT_ACK->m_iAddGem);
    const BigInteger target = DB::Account().gem.value() + gems;
    Job::Make(EffectManager::instance()->AddGemEffect(
        okButton_, nullptr, SortingLayerName, gems, target, nullptr,
        {.startCallback = {NoOwner, [target] { DB::Account().gem.set_value(target); }},
         .increaseType = INCREASETYPE::GEM_SHORT,
         .during = 1.0f}));
}

// Listeners run while the window is still open, so IAPPMgr can open the gift window before this
// one closes. _isBtnClick is already true here, which stops CloseWindow from raising the event a
// second time.
void WINDOW_SuccessBuy::Finish() {
    if (!onSuccessBuyItem().empty()) onSuccessBuyItem().Raise();
    GUIController::instance()->CloseWindow(key());
}
