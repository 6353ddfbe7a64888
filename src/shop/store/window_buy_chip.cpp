/*
 * Builds the store's tabs and twelve product rows, keeps their amounts and prices current, and
 * carries a purchase from the press to its result. Init builds all of it once. UPDATE_UI then
 * refreshes it on opening, on a switch between chips and gems, when the tier card arrives and
 * after a purchase. It first settles which table rows the chips tab shows in _productInfo, then
 * writes the figures through _productsLabels, so the rows must be current before the labels.
 * _bFinishPurchase is the lock on buying: while it is down, a second purchase and the close button
 * are refused, and TearDown raises it again however the window closes.
 */
#include "shop/store/window_buy_chip.h"

#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/numbers.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "framework/utils/wait_call.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/lobby/store.h"
#include "platform/core/text.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "shop/vip/window_vip_benefit.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/window_base_package.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_buy";
constexpr std::string_view kTabNames[] = {"TabChips", "TabGems", "TabHotSale"};
constexpr std::string_view kListNames[] = {"Chips", "Gems"};
// The chips tab shows six rows starting at 0, 1 or 2, so it reaches row 7 at most and never runs
// into the gem rows, 8 to 13.
constexpr int kFirstGemRow = 8;
constexpr int kRichCashPoint = 299999;
constexpr int kCashPointOfMiddle = 150000;
constexpr float kHelpSeconds = 5;
constexpr float kCloseAllDelay = 0.3f;

void Play(std::string_view sound) {
    SoundController::instance()->PlaySFX(sound);
}

// The type must be 0 or 1, and rows count from zero here but from one in the scene: type 1, row 0
// gives Bg/Buy/Gems/Row1.
std::string RowPath(int type, int row) {
    return Format("Bg/Buy/{0}/Row{1}", kListNames[type], row + 1);
}

}  // namespace

Handle<WINDOW_BuyChip> WINDOW_BuyChip::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_BuyChip>(kPack, "WINDOW_Buy", WINDOW_KEY::buy);
}

void WINDOW_BuyChip::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    const Handle<Node> vip = node()->Get("Bg/Buy/Chips/VIP");
    // If the card is delivered before the window is built, OnTierCard still stores it, and the
    // isBuilt_ check in UPDATE_UI holds back the refresh until the labels exist.
    Utils::SetCardblueprint(vip->Get("Card"), {this, &WINDOW_BuyChip::OnTierCard});
    vip->Get<UxLabel>("Help/Bubble/Label")
        ->set_text(Utils::GetTableText(Localize::BUTTON_PAYMENT_VIPBENEFIT_MARK));
    helpBubble_ = vip->Get("Help/Bubble");
    helpBubble_->SetActive(false);
    UI::Button::Attach(vip->Get("Help"), {this, &WINDOW_BuyChip::OnHelp}, {.colliderSize = {40, 40, 0}});
    vipArea_ = vip;
    benefitLabel_ = vip->Get<UxLabel>("Label_Benefit");

    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    isDestroy = false;
    black_ = node()->Get("Black");
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_BuyChip::OnButtonDown_Close});
    UI::Button::Attach(black_, {this, &WINDOW_BuyChip::OnButtonDown_Close}, {.addScaleAni = false});

    BuildTabs();
    // InitBonuses looks its nodes up under this one, so it has to be set before that call.
    buyContent_ = node()->Get("Bg/Buy");
    _contents = {buyContent_->Get("Chips"), buyContent_->Get("Gems")};
    _tapContent = {_contents[0], _contents[1], node()->Get("Bg/HotSale")};
    // The rows come before their labels: initProductsLabel reads each row's deals to choose its
    // badge.
    initProductInfo();
    initProductsLabel(0);
    initProductsLabel(1);
    InitHotSale();
    InitBonuses();
    mascot_->SetActive(false);
    _bFinishPurchase = true;
    // Raised before SelectIndex, whose UPDATE_UI would otherwise return at once and leave the rows
    // without amounts and prices.
    isBuilt_ = true;

    buyContent_->Get<UxLabel>("Heading")->set_text(ToUpper(Utils::GetTableText(Localize::TITLE_PRICE)));
    vip->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::TITLE_VIPBENEFIT));
    _contents[0]->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::BUY_TITLE_GET_CHIPS));
    _contents[1]->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::BUY_TITLE_GET_GEMS));
    SelectIndex(TAP_CHIPS);
}

void WINDOW_BuyChip::BuildTabs() {
    const Localize titles[] = {Localize::BUY_TITLE_BUYCHIPS, Localize::BUY_TITLE_BUYGEMS,
                               Localize::TITILE_HOT_SALE};
    for (int i = 0; i < 3; ++i) {
        TABS_BTNS[i] = node()->Get("Bg/Tabs/" + std::string(kTabNames[i]));
        TABS_ON[i] = TABS_BTNS[i]->Get("On");
        TABS_OFF[i] = TABS_BTNS[i]->Get("Off");
        TABS_OFF[i]->Get<UxLabel>("Label")->set_text(Utils::GetTableText(titles[i]));
        // The lit hot-sale tab has no label of its own; its two looks, 1 and 2, each carry one and
        // are filled after the loop.
        if (i < 2) TABS_ON[i]->Get<UxLabel>("Label")->set_text(Utils::GetTableText(titles[i]));
        UI::Button::Attach(TABS_BTNS[i], {this, [this, i] { SelectIndex(i); }}, {.addScaleAni = false});
    }
    TAP_3_Animator = TABS_ON[TAP_HOT_SALE]->GetComponent<Animator>();
    for (const char* look : {"1", "2"})
        TABS_ON[TAP_HOT_SALE]
            ->Get<UxLabel>(std::string(look) + "/Label")
            ->set_text(Utils::GetTableText(Localize::TITILE_HOT_SALE));
    // The hot-sale tab keeps its On node showing from here on. SelectIndex changes only its
    // animator and its two looks, so the tab can animate while another one is selected.
    ShowTab(TAP_HOT_SALE, true);
    TAP_3_Animator->set_enabled(true);
}

void WINDOW_BuyChip::ShowTab(int index, bool isOn) {
    TABS_ON[index]->SetActive(isOn);
    TABS_OFF[index]->SetActive(!isOn);
}

void WINDOW_BuyChip::SetChipInfo(Handle<Node> chipsTrans, Handle<UxLabel> chipsLabel) {
    _chips_trans = chipsTrans;
    _chipsLabel = chipsLabel;
}

// The card needs both a click handler and the player's tier, and the tier reaches it through
// UPDATE_UI.
void WINDOW_BuyChip::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    UI::Button::Attach(card->node(), {this, &WINDOW_BuyChip::OnTierCardClick});
    UPDATE_UI();
}

void WINDOW_BuyChip::OnTierCardClick() {
    Play(UI::kButtonSound);
    WINDOW_VIPBenefit::Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::vip_benefit);
}

void WINDOW_BuyChip::OnHelp() {
    Play(UI::kButtonSound);
    // Keeps one wait running at a time. Without it, presses at seconds 0 and 4 would start waits
    // ending at 5 and 9, and a bubble reopened at 6 would vanish after three seconds.
    if (helpBubble_->activeSelf()) return;
    helpBubble_->SetActive(true);
    CallAfter(kHelpSeconds, {this, [this] { helpBubble_->SetActive(false); }});
}

void WINDOW_BuyChip::SelectIndex(int index) {
    // Recorded before the early returns below, because CheckDailyGem and currentTab read it.
    CURRENT_TAP_INDES = index;
    const Handle<Node> hotSale = _tapContent[TAP_HOT_SALE];
    if (index == TAP_HOT_SALE) {
        if (hotSale->activeSelf()) return;
        ShowTab(TAP_CHIPS, false);
        ShowTab(TAP_GEMS, false);
        TAP_3_Animator->Play("Blink");
        TAP_3_Animator->set_enabled(false);
        TABS_ON[TAP_HOT_SALE]->Get("1")->SetActive(true);
        TABS_ON[TAP_HOT_SALE]->Get("2")->SetActive(false);
        buyContent_->SetActive(false);
        hotSale->SetActive(true);
        UPDATE_TAP3();
    } else if (index == TAP_CHIPS || index == TAP_GEMS) {
        buyContent_->SetActive(true);
        hotSale->SetActive(false);
        // Chips are 0 and gems are 1, so 1 - index is the other of the two.
        const int other = 1 - index;
        // Both are tested because the hot-sale tab hides only the parent of the contents. On
        // return from it the content still counts as active while its tab is off, and the tab has
        // to be lit again.
        if (_contents[index]->activeSelf() && TABS_ON[index]->activeSelf()) return;
        ShowTab(index, true);
        ShowTab(other, false);
        TAP_3_Animator->set_enabled(true);
        _contents[index]->SetActive(true);
        _contents[other]->SetActive(false);
        UPDATE_UI();
    }
    CheckDailyGem();
}

// SelectIndex leaves a hot-sale page that is already active alone. Hiding it here makes the next
// selection of that tab run in full, UPDATE_TAP3 included.
void WINDOW_BuyChip::HotSaleTabEffectOff() {
    _tapContent[TAP_HOT_SALE]->SetActive(false);
}

// The more the player has paid, the earlier the first row. 300000 gives 0, 150000 to 299999 gives
// 1, and 149999 gives 2, which puts rows 2 to 7 on the chips tab.
int WINDOW_BuyChip::getMoveChipsIndex() {
    const int cashPoint = DB::Account().cashPoint.value();
    if (cashPoint > kRichCashPoint) return 0;
    if (cashPoint < kCashPointOfMiddle) return 2;
    return 1;
}

// Appends to both lists without clearing them, so it is for a single call from Init; later shifts
// of the chip rows go through UPDATE_INAPP_INFO_LIST. The table must reach row 13.
void WINDOW_BuyChip::initProductInfo() {
    CURRENT_MOVE_INDEX = getMoveChipsIndex();
    const auto& rows = DB::Table().inapppackageinfo;
    for (int i = 0; i < PRODUCTCOUNT; ++i) {
        _productInfo[0].push_back(rows[CURRENT_MOVE_INDEX + i]);
        _productInfo[1].push_back(rows[kFirstGemRow + i]);
    }
}

// Does nothing until the player's payments cross a threshold. Gem rows stay fixed, so only list 0
// is refilled.
void WINDOW_BuyChip::UPDATE_INAPP_INFO_LIST() {
    const int index = getMoveChipsIndex();
    if (index == CURRENT_MOVE_INDEX) return;
    CURRENT_MOVE_INDEX = index;
    _productInfo[0].clear();
    for (int i = 0; i < PRODUCTCOUNT; ++i) _productInfo[0].push_back(DB::Table().inapppackageinfo[index + i]);
    // The new rows may have other deals, so the badges are chosen again. The prices follow here
    // because UPDATE_NATION writes them only once.
    initProductsLabel(0);
    for (int i = 0; i < PRODUCTCOUNT; ++i) {
        const Ref<InAppPackageInfo>& row = _productInfo[0][i];
        setPrices(0, i, findGoogleItem(0, i, row->productname, getNationCode()));
    }
}

void WINDOW_BuyChip::initProductsLabel(int type) {
    for (int i = 0; i < PRODUCTCOUNT; ++i) {
        const Handle<Node> row = node()->Get(RowPath(type, i));
        const Ref<InAppPackageInfo>& info = _productInfo[type][i];
        auto& labels = _productsLabels[type][i];
        labels[LABLE_TOTAL_MONEY] = row->Get<UxLabel>("Label_Total");
        labels[LABLE_PRICES] = row->Get<UxLabel>("BtnBuy/Label");
        const Handle<Node> eventBadge = row->Get("Event");
        const Handle<Node> extraBadge = row->Get("Extra");
        // An event deal of 2 or more shows the event badge, which holds both multipliers; 0 or 1
        // shows the extra badge, which holds only the hot deal. LABLE_HOT_DEAL points into
        // whichever badge is showing, and LABLE_EVENT_DEAL is set only for an event row.
        if (info->eventDeal > 1) {
            eventBadge->SetActive(true);
            extraBadge->SetActive(false);
            labels[LABLE_EVENT_DEAL] = eventBadge->Get<UxLabel>("Label2");
            labels[LABLE_EVENT_DEAL]->set_text(Format("x{0}", info->eventDeal));
            labels[LABLE_HOT_DEAL] = eventBadge->Get<UxLabel>("Label");
        } else {
            extraBadge->SetActive(true);
            eventBadge->SetActive(false);
            labels[LABLE_HOT_DEAL] = extraBadge->Get<UxLabel>("Label");
        }
        labels[LABLE_HOT_DEAL]->set_text(Format("x {0}", info->hotdeal));
        labels[LABLE_BASE_CHIP] = row->Get<UxLabel>("Label_Base");
        // The row is read at the press: a shift of the chip rows re-attaches nothing.
        UI::Button::Attach(row->Get("BtnBuy"), {this, [this, type, i] { OnButtonDown_Purchase(type, i); }});
    }
}

// The order matters: UPDATE_INAPP_INFO_LIST may replace the chip rows, and UPDATE_CHIPS computes
// from whatever rows are in place.
void WINDOW_BuyChip::UPDATE_UI() {
    if (!isBuilt_) return;
    const int tier = Utils::getMyTierIndex();
    if (tier != INDEX_CURRENT_TIER_LVEL) {
        INDEX_CURRENT_TIER_LVEL = tier;
        if (_tierCardInfo) {
            _tierCardInfo->SetData(tier, false);
            if (const Handle<Node> line = _tierCardInfo->node()->Find("Glint")) line->SetActive(tier != 0);
        }
    }
    UPDATE_INAPP_INFO_LIST();
    UPDATE_CHIPS(0, tier);
    UPDATE_CHIPS(1, tier);
    UPDATE_NATION();
}

float WINDOW_BuyChip::GetCashPointIncress() {
    return Utils::GetMyCashPoint();
}

float WINDOW_BuyChip::GetTierIncress() {
    return Utils::getTierTable(Utils::getMyTierIndex())->FloatBuyChips();
}

BigInteger WINDOW_BuyChip::RateMultiplication(const BigInteger& base, float rate) {
    return WINDOWBase_Package::RateMultiplication(base, rate);
}

// An event deal below 2 does not multiply, so 0 cannot wipe out the total. A base of 1000 with a
// hot deal of 3 gives 3000, and an event deal of 2 on top gives 6000.
BigInteger WINDOW_BuyChip::getTotalMoney(const BigInteger& base, int hotDeal, int eventDeal) {
    BigInteger total = base * BigInteger(hotDeal);
    if (eventDeal >= 2) total *= BigInteger(eventDeal);
    return total;
}

// Only chips grow with the player's payments and tier; gems keep the base of the table. The tier
// passed in picks the benefit text alone, as GetTierIncress reads the player's tier itself.
void WINDOW_BuyChip::UPDATE_CHIPS(int type, int tier) {
    float cashRate = 1;
    float tierRate = 1;
    if (type == 0) {
        cashRate = GetCashPointIncress();
        tierRate = GetTierIncress();
    }
    benefitLabel_->set_text(Utils::getTierTable(tier)->buyChips());
    for (int i = 0; i < PRODUCTCOUNT; ++i) {
        const Ref<InAppPackageInfo>& row = _productInfo[type][i];
        BigInteger base = row->basechips;
        if (type == 0) base = RateMultiplication(RateMultiplication(base, cashRate), tierRate);
        const auto& labels = _productsLabels[type][i];
        const std::string baseText =
            Utils::GetMoneyStringWithColor(labels[LABLE_BASE_CHIP], base, INCREASETYPE::CHIP_SHORT);
        // MathTruncate works on the decimal text, so the total goes out as a string and is parsed
        // back for the money formatter.
        const BigInteger total = BigInteger::Parse(
            Utils::MathTruncate(getTotalMoney(base, row->hotdeal, row->eventDeal).ToString(), 4));
        setChips(type, i, baseText,
                 Utils::GetMoneyStringWithColor(labels[LABLE_TOTAL_MONEY], total, INCREASETYPE::CHIP_LONG));
    }
}

void WINDOW_BuyChip::setChips(int type, int index, const std::string& baseText,
                              const std::string& totalText) {
    _productsLabels[type][index][LABLE_BASE_CHIP]->set_text(baseText);
    _productsLabels[type][index][LABLE_TOTAL_MONEY]->set_text(totalText);
}

void WINDOW_BuyChip::setPrices(int type, int index, const std::string& text) {
    _productsLabels[type][index][LABLE_PRICES]->set_text(text);
}

// Builds the price from the row now in _productInfo and ignores the product name, so the list must
// be refilled first. With the nation "$ " and a priceusd of 4.99 it gives "$ 4.99".
std::string WINDOW_BuyChip::findGoogleItem(int type, int index, std::string_view,
                                           std::string_view nation) const {
    return Format("{0}{1}", nation, _productInfo[type][index]->priceusd);
}

// Writes all twelve prices on the first refresh and returns on later ones.
void WINDOW_BuyChip::UPDATE_NATION() {
    if (CURRRENT_NATION == USD) return;
    CURRRENT_NATION = USD;
    for (int type = 0; type < PRODUCTTYPE; ++type) {
        for (int i = 0; i < PRODUCTCOUNT; ++i)
            setPrices(type, i, findGoogleItem(type, i, _productInfo[type][i]->productname, getNationCode()));
    }
}

void WINDOW_BuyChip::OnButtonDown_Purchase(int type, int index) {
    if (!_bFinishPurchase) return;
    Play(UI::kButtonSound);
    // A copy of the name, taken from the row that is in the list at the press.
    const std::string productname = _productInfo[type].at(index)->productname;
    _nBuyIndex = 0;
    const bool started = purchase_.Start({this, &WINDOW_BuyChip::OnPurchaseFinished}, productname, 0);
    // A purchase that did not start leaves both flags true, so the player can try again or close
    // the window.
    isClose = _bFinishPurchase = !started;
}

// A failure lifts the lock here. After a success it stays down until SuccessBuy, so the store can
// neither sell nor be closed by its button while the result is showing.
void WINDOW_BuyChip::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply) {
    if (!purchase_.Takes()) return;
    if (success) {
        // Subscribed before the result window opens, so that its OK cannot come first. SuccessBuy
        // or TearDown takes the handler off again, which keeps it to one per purchase.
        WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_BuyChip::SuccessBuy);
        WINDOW_SuccessBuy::Register()->SetBuyResult(_nBuyIndex, reply, _chips_trans, _chipsLabel, nullptr, "",
                                                    false);
        GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
        black_->SetActive(false);
    } else {
        _bFinishPurchase = true;
    }
    isClose = true;
}

void WINDOW_BuyChip::SuccessBuy() {
    _bFinishPurchase = true;
    black_->SetActive(true);
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_BuyChip::SuccessBuy);
    // The purchase may have moved the player over a threshold: from 140000 to 160000 the first
    // chip row goes from 2 to 1, and the tab then shows rows 1 to 6.
    if (getMoveChipsIndex() != CURRENT_MOVE_INDEX) UPDATE_INAPP_INFO_LIST();
    UPDATE_UI();
}

void WINDOW_BuyChip::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    UTCTimer& timer = UTCTimer::instance();
    timer.AddTicTocCheckCallback({this, &WINDOW_BuyChip::AdsTimeUpdate});
    timer.AddTicTocCheckCallback({this, &WINDOW_BuyChip::TimeBonusTimer});
    // Its first run, inside the registration, cannot take it off the list.
    if (_bTimeBonusOn) timer.SubTicTocCheckCallback({this, &WINDOW_BuyChip::TimeBonusTimer});
    // The window outlives its closing, so tier, rows and amounts may be out of date by now. The
    // tutorial check comes after the timer's first run, which decides whether timeBonusOn_, the
    // button the guide is given, is showing.
    UPDATE_UI();
    checkFreeBonusTutorial();
}

void WINDOW_BuyChip::OnButtonDown_Close() {
    if (!_bFinishPurchase || _isTutorial) return;
    Play(UI::kButtonSound);
    StopTicks();
    const auto gui = GUIController::instance();
    gui->CloseWindow(WINDOW_KEY::bonusbubble);
    gui->CloseWindow(WINDOW_KEY::earnbubble);
    // Set before CloseWindow, which leads to TearDown. Otherwise TearDown would run tap3_CloseAll
    // at once, and the delayed call below would run it a second time.
    isCloseAllScheduled_ = true;
    gui->CloseWindow(key());
    Utils::WaitCall(kCloseAllDelay, {this, &WINDOW_BuyChip::tap3_CloseAll});
}

// However it closes: by its button, or by the registry at a big win's close-all or a scene's end.
void WINDOW_BuyChip::CloseWindow() {
    // The base closes first, then TearDown resets the state that the next opening will find.
    WINDOWBase_Gem::CloseWindow();
    TearDown();
}

void WINDOW_BuyChip::TearDown() {
    // The window is kept after closing, so a purchase still open must leave neither its handler
    // nor the hidden backdrop behind.
    if (!_bFinishPurchase) {
        WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_BuyChip::SuccessBuy);
        black_->SetActive(true);
    }
    _bFinishPurchase = true;
    isClose = true;
    // A close by the registry does not pass through OnButtonDown_Close, so the ticks are stopped
    // here as well.
    StopTicks();
    if (!isCloseAllScheduled_) tap3_CloseAll();
}
