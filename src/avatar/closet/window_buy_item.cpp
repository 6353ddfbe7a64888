/*
 * Buys one item and books it, even if the window has gone when the lobby answers. OnClickBuy sends
 * a purchase or, in the tutorial, a lesson, and AwaitAnswer ends a wait that takes too long. An
 * answer in time passes Answered and goes on to ChipEffect; one the window gave up on is noted by
 * LetGoOfAnswer and goes to RecordLate. Both ways end in PushInven, which changes inventory, gems
 * and tier and raises onBuy, while the chip reward is added before it.
 */
#include "avatar/closet/window_buy_item.h"

#include <deque>

#include "avatar/character_renderer.h"
#include "avatar/closet/item_offer.h"
#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/money.h"
#include "framework/utils/tiers.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "net/records/mission_codes.h"
#include "platform/core/immortal.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

constexpr float kPointerDelay = 0.5f;
constexpr float kAutoBuySeconds = 15;
constexpr int kWindowBuyItemSecondsPerDay = 86400;
constexpr int kPurchaseStage = 2;  // of the silver tier's tutorial

// Not the same tutorial as the one in DB::Lobby().itemBuyTutoStage, which the purchase answer
// moves on. This one hides the close button and can buy by timer.
bool IsTutorial() {
    return DB::Game().isItemBuyTuto.value();
}

// An empty text counts as 0 and is kept away from the parser.
BigInteger AmountOf(const std::string& text) {
    return text.empty() ? 0 : BigInteger::Parse(text);
}

// A purchase whose answer no window waits for any more.
struct OwedItemAnswer {
    int index = 0;
    Ref<CLLSLoginAck> login;  // of the connection that owes the answer
};

// Kept apart from the window, which goes with its scene while the lobby may still answer.
struct OwedItemAnswers {
    // In the order in which they were given up. Answers are matched by this order, not by an item
    // index.
    std::deque<OwedItemAnswer> buys;
    std::optional<OwedItemAnswer> lesson;
};

OwedItemAnswers& OwedItems() {
    return Immortal<OwedItemAnswers>();
}

// A new login's inventory and balances are the server's own, and what the old connection owed is void.
bool IsOfThisLogin(const OwedItemAnswer& owed) {
    return owed.login == DB::Packet().cllsLoginAck.value();
}

// The oldest purchase given up on, which the next answer answers.
std::optional<int> TakeOwedBuy() {
    // Entries of an earlier login have to go first, or one of them would swallow an answer meant
    // for this login. With A from the old login and B from this one, A is dropped and B is
    // returned.
    std::deque<OwedItemAnswer>& buys = OwedItems().buys;
    std::erase_if(buys, [](const OwedItemAnswer& owed) { return !IsOfThisLogin(owed); });
    if (buys.empty()) return std::nullopt;
    const int index = buys.front().index;
    buys.pop_front();
    return index;
}

std::optional<int> TakeOwedLesson() {
    // Taken out even if it turns out to be void, so it cannot catch a later answer.
    const std::optional<OwedItemAnswer> owed = std::exchange(OwedItems().lesson, std::nullopt);
    if (!owed || !IsOfThisLogin(*owed)) return std::nullopt;
    return owed->index;
}

}  // namespace

Handle<WINDOW_BuyItem> WINDOW_BuyItem::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_BuyItem>("ui/windows/window_closet",
                                                                   "WINDOW_BuyItem", WINDOW_KEY::buyitem);
}

// Carries the item's index, whether to put it on, and whether the purchase raised the tier.
// RecordLate also reads from an empty list that no selling window is open.
ActionList<int, bool, bool>& WINDOW_BuyItem::onBuy() {
    static ActionList<int, bool, bool> event;
    return event;
}

void WINDOW_BuyItem::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _btnBuy = node()->Get("Bg/BtnConfirm");
    putOnMark_ = node()->Get("Bg/PutOn/Toggle/Checkmark");
    putOnMark_->SetActive(DB::Window().itemAutoPutOn.value());

    UI::Button::Attach(_btnBuy, {this, &WINDOW_BuyItem::OnClickBuy});
    UI::Button::Attach(putOnMark_->parent(), {this, &WINDOW_BuyItem::OnPutOn}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_BuyItem::CloseUnbought}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_BuyItem::CloseBlack}, {.addScaleAni = false});
    // A static function and not a method of this window, so an answer is still booked after the
    // window has gone.
    LobbyServer::instance()->AddPacketEvent<CLLSCharacterItemBuyAck>(&WINDOW_BuyItem::OnPurchaseAnswer);
}

// To be called before the window opens, as it sets the item that OnClickBuy buys. For an unknown
// index it returns false and leaves the earlier item in place.
bool WINDOW_BuyItem::BuyItem(int index) {
    const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(index);
    if (!item) return false;
    _buyItemIndex = item->itemIndex;
    ShowItemOffer(node()->Get("Bg/Item"), item);

    _btnBuy->Get("ChipBubble")->SetActive(item->rewardChip != 0);
    const auto bonus = _btnBuy->Get<UxLabel>("ChipBubble/Label");
    bonus->set_text(
        Utils::GetMoneyStringWithColor(bonus, item->rewardChip, INCREASETYPE::CHIP_SHORT, false, "+"));
    return true;
}

void WINDOW_BuyItem::OpenWindow() {
    WINDOWBase::OpenWindow();
    CharacterRenderer::instance()->SetCameraPosition(0, 0, 0);
    // Reset on each opening; otherwise a tutorial purchase would block the button for good.
    isTutoBuy = false;
    node()->Get("Bg/BtnClose")->SetActive(!IsTutorial());
    if (!IsTutorial()) return;
    pointer_ = StartRoutine(PointAtBuyButton());
    autoBuy_ = StartRoutine(ItemBuyTutoTimer());
}

Routine WINDOW_BuyItem::PointAtBuyButton() {
    SystemUIManager::instance()->WindowBlock(true);
    co_yield Seconds(kPointerDelay);
    // A box that opened the window lifts the block as it closes, so buy may have been pressed meanwhile: the
    // purchase keeps its own block, and there is nothing left to point at.
    if (isTutoBuy || !DB::Window().buyitemPossible.value()) co_return;
    SystemUIManager::instance()->WindowBlock(false);
    WINDOW_ToolTipController::ToolTipOpen(_btnBuy, false);
    // Remembers that the tooltip is this window's, so EndPointer closes it once and leaves a
    // tooltip opened elsewhere alone.
    isPointing_ = true;
}

void WINDOW_BuyItem::EndPointer() {
    pointer_.Stop();
    if (std::exchange(isPointing_, false)) WINDOW_ToolTipController::ToolTipClose();
}

// Presses buy for a player who does not. If a purchase is already running, OnClickBuy ignores the
// call.
Routine WINDOW_BuyItem::ItemBuyTutoTimer() {
    co_yield Seconds(kAutoBuySeconds);
    OnClickBuy();
}

void WINDOW_BuyItem::CloseWindow() {
    // However it closes, by the back key or by its opener too, the tutorial goes with it: else the pointer
    // stays over the screen, and the timer can still buy while the window closes. Until the pointer shows, it
    // holds the input block.
    if (pointer_.isRunning()) SystemUIManager::instance()->WindowBlock(false);
    EndPointer();
    autoBuy_.Stop();
    // Does nothing if the answer has come or AwaitAnswer has already noted it, so one purchase is
    // not owed twice.
    LetGoOfAnswer();
    waiting_.Stop();
    WINDOWBase::CloseWindow();
    // OnClickBuy closed this gate; without opening it again here, no later window could buy.
    DB::Window().buyitemPossible.set_value(true);
}

// PushInven reads this setting when the purchase is booked, so a change made after pressing buy
// still counts.
void WINDOW_BuyItem::OnPutOn() {
    auto& putsOn = DB::Window().itemAutoPutOn;
    putsOn.set_value(!putsOn.value());
    putOnMark_->SetActive(putsOn.value());
}

void WINDOW_BuyItem::CloseBlack() {
    if (!IsTutorial()) CloseUnbought();
}

// The way out when nothing was bought. The callback is taken out before it runs, so it runs once,
// and only after the window has closed.
void WINDOW_BuyItem::CloseUnbought() {
    Close();
    std::exchange(_endCallback, nullptr)();
}

void WINDOW_BuyItem::Close() {
    SystemUIManager::instance()->WindowBlock(false);
    CloseSelf();
}

// Two guards against a second purchase: buyitemPossible is false from the sending until the window
// closes, and isTutoBuy allows one press per opening in the tutorial.
void WINDOW_BuyItem::OnClickBuy() {
    if (!DB::Window().buyitemPossible.value() || isTutoBuy) return;
    isTutoBuy = IsTutorial();
    // An item already owned is not sent to the lobby again.
    if (Utils::OwnsItem(_buyItemIndex)) {
        Debug::LogFormat("이미 산 아이템이에요!!!!!!!!!!!!!!! - {0}", _buyItemIndex);
        return CloseUnbought();
    }

    DB::Window().buyitemPossible.set_value(false);
    Debug::LogFormat("아이템 눌렀다!!!!!!!!!!!!!!! - {0}", _buyItemIndex);
    SystemUIManager::instance()->WindowBlock(true);
    const int stage = DB::Packet().cllsLoginAck.value()->m_byLevelItemTutorialCompletedStage;
    // In the tutorial the item comes through a lesson, not a purchase request, as long as stages
    // are left. With stage 0 completed, stage 1 is sent. Once the maximum is reached, the normal
    // request is used.
    const bool isLesson = IsTutorial() && stage < Common::TUTORIAL_MAX_STAGE_LEVELITEM;
    // Three states: true waits for a lesson, false for a purchase, and empty for nothing. It is
    // set before the request goes out, so the answer finds it.
    awaited_ = isLesson;
    waiting_ = StartRoutine(AwaitAnswer());
    if (isLesson) {
        EndPointer();
        GameAccessControl::instance()->sendStartTutorial(Common::TUTORIAL_TYPE_LEVELITEM,
                                                         &WINDOW_BuyItem::OnLessonAnswer, stage + 1);
    } else {
        LobbyServer::instance()->Send(New<CLLSCharacterItemBuyReq>(std::vector{_buyItemIndex}));
    }
}

// The condition is never true, so the lines after the wait are reached only when the wait gives up
// by itself. An answer in time stops the routine through Answered.
Routine WINDOW_BuyItem::AwaitAnswer() {
    // Round the button, clear of the item's name and price in the window's middle.
    co_yield LoadingCircleShown::Until([] { return false; }, _btnBuy);
    Debug::LogFormat("No answer came for the purchase of item {0}", _buyItemIndex);
    LetGoOfAnswer();
    CloseUnbought();
}

// Turns a running wait into an owed answer, tied to the current login. Emptying awaited_ first
// makes a second call harmless.
void WINDOW_BuyItem::LetGoOfAnswer() {
    const std::optional<bool> awaited = std::exchange(awaited_, std::nullopt);
    if (!awaited) return;
    const OwedItemAnswer owed{_buyItemIndex, DB::Packet().cllsLoginAck.value()};
    if (*awaited) {
        OwedItems().lesson = owed;
    } else {
        OwedItems().buys.push_back(owed);
    }
}

// An empty awaited_ differs from both true and false, so an answer is refused when nothing is
// awaited as well as when it is of the other kind.
bool WINDOW_BuyItem::Answered(bool isLesson) {
    if (awaited_ != isLesson) return false;
    awaited_.reset();
    waiting_.Stop();
    // Input stays blocked while the chips fly; Close lifts the block.
    SystemUIManager::instance()->WindowBlock(true);
    return true;
}

void WINDOW_BuyItem::OnLessonAnswer(const Ref<CLLSTutorialCompleteAck>& ack) {
    // An owed lesson comes before the open window. The answer is used up by it even if it reports
    // a failure. The price is 0, as a lesson costs no gems.
    if (const std::optional<int> index = TakeOwedLesson()) {
        if (ack->m_Result == CLLSTutorialCompleteAck::ResultType::SUCCESS)
            RecordLate(*index, ack->m_nTierLevel, AmountOf(ack->m_iRewardMoney), 0);
        return;
    }
    if (const auto window = GUIController::instance()->GetWindow<WINDOW_BuyItem>(WINDOW_KEY::buyitem))
        window->OnTutorialItemAck(ack);
}

void WINDOW_BuyItem::OnPurchaseAnswer(const Ref<CLLSCharacterItemBuyAck>& ack) {
    using enum CLLSCharacterItemBuyAck::ResultType;
    // If A was given up and B then bought in a new window, the first answer books A late and the
    // second reaches the window for B. The owed entry is taken on failure too, or the next answers
    // would go to the wrong items.
    if (const std::optional<int> index = TakeOwedBuy()) {
        if (ack->m_Result == SUCCESS)
            RecordLate(*index, ack->m_nTierLevel, AmountOf(ack->m_iRewardMoney), ack->m_iTotalPrice);
        // The lobby knows the item as owned, so only the inventory has to catch up: the tier
        // stays, and nothing is paid or rewarded.
        if (ack->m_Result == RET_CHARACTER_ITEM_BUY_ERR_ALREADY_HAVE_ITEM)
            RecordLate(*index, Utils::getMyTierIndex(), 0, 0);
        return;
    }
    if (const auto window = GUIController::instance()->GetWindow<WINDOW_BuyItem>(WINDOW_KEY::buyitem))
        window->OnCLLSCharacterItemBuyAck(ack);
}

void WINDOW_BuyItem::RecordLate(int index, int tierlevel, const BigInteger& addMoney,
                                const BigInteger& totalPrice) {
    Debug::LogFormat("The purchase of item {0} was answered late", index);
    if (addMoney > 0) {
        auto& balance = DB::Account().balance;
        balance.set_value(balance.value() + addMoney);
        EffectManager::instance()->StartIncreaseEffect(addMoney, balance.value(), INCREASETYPE::CHIP_TOPBAR);
    }
    // A window that sells items, open now, shows the purchase as its own. Without one it is shown where the
    // player is, as in time: the item put on the avatar, the tier's window, and the top bar's tier.
    const bool isShown = !onBuy().empty();
    // Has to be worked out before PushInven, which changes both the inventory and the tier
    // compared here.
    const bool isTierUp = !Utils::OwnsItem(index) && tierlevel != Utils::getMyTierIndex();
    PushInven(index, tierlevel, totalPrice);
    if (isShown) return;
    GameInfoControl::instance()->BuyItemSuccess(
        index, DB::Window().itemAutoPutOn.value(), isTierUp,
        {NoOwner, [] { GameInfoControl::instance()->UpdateTopBarByTierUp(); }});
}

void WINDOW_BuyItem::OnTutorialItemAck(const Ref<CLLSTutorialCompleteAck>& ack) {
    if (!Answered(true)) return;
    if (ack->m_Result == CLLSTutorialCompleteAck::ResultType::SUCCESS)
        return ChipEffect(ack->m_nTierLevel, AmountOf(ack->m_iRewardMoney), 0);
    Debug::LogFormat("CLLSTutorialCompleteAck ERROR - {0}", ack->m_Result);
    CloseUnbought();
}

// Only an answer this window is waiting for gets past Answered, so a second one cannot book the
// item twice.
void WINDOW_BuyItem::OnCLLSCharacterItemBuyAck(const Ref<CLLSCharacterItemBuyAck>& ack) {
    using enum CLLSCharacterItemBuyAck::ResultType;
    if (!Answered(false)) return;
    EndPointer();
    if (ack->m_Result == SUCCESS) {
        auto& stage = DB::Lobby().itemBuyTutoStage;
        // Moving the stage on together with the message keeps a later purchase from reporting the
        // same stage again.
        if (stage.value() == ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_BUY) {
            GameAccessControl::instance()->sendStartTutorial(Common::TUTORIAL_TYPE_SILVERTIER, nullptr,
                                                             kPurchaseStage);
            stage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_NALIA_BENEFIT);
        }
        return ChipEffect(ack->m_nTierLevel, AmountOf(ack->m_iRewardMoney), ack->m_iTotalPrice);
    }

    Debug::LogFormat("CLLSCharacterItemBuyAck ERROR - {0}", ack->m_Result);
    // Other errors end without a purchase. An item the lobby says is owned is booked like a bought
    // one, without price or reward, so the player gets to see it.
    if (ack->m_Result != RET_CHARACTER_ITEM_BUY_ERR_ALREADY_HAVE_ITEM) return CloseUnbought();
    Debug::LogFormat("여기 들어오면 안되는데.. - {0}", _buyItemIndex);
    ChipEffect(Utils::getMyTierIndex(), 0, 0);
}

// Clears the callback for an unbought end, since the purchase has succeeded by now.
void WINDOW_BuyItem::ChipEffect(int tierlevel, const BigInteger& addMoney, const BigInteger& totalPrice) {
    _endCallback = nullptr;
    // The purchase counts even if the window has gone by the time the chips land.
    const auto record = [window = Handle<WINDOW_BuyItem>(this), index = _buyItemIndex, tierlevel, addMoney,
                         totalPrice] {
        // Reads the balance when the chips land and not when they start, so a change in between is
        // kept.
        DB::Account().balance.set_value(DB::Account().balance.value() + addMoney);
        PushInven(index, tierlevel, totalPrice);
        Debug::LogFormat("CLLSCharacterItemBuyAck - {0}", index);
        if (window) window->Close();
    };
    // Without a reward there is nothing to wait for, and the purchase is booked at once. With
    // 1,000 chips and a reward of 500, the effect is given 1,500 as its total.
    if (addMoney == 0) return record();
    Job::Make(EffectManager::instance()->AddChipEffect(_btnBuy, nullptr, {}, addMoney,
                                                       DB::Account().balance.value() + addMoney, nullptr,
                                                       {.endCallback = {NoOwner, record}}));
}

void WINDOW_BuyItem::PushInven(int index, int level, const BigInteger& gem) {
    const bool putsOn = DB::Window().itemAutoPutOn.value();
    // Booking an item twice must not charge for it again or add a second entry. Listeners still
    // hear of it, without a tier rise.
    if (Utils::OwnsItem(index)) return onBuy().Raise(index, putsOn, false);

    const auto missions = AchievementManager::instance();
    // Compared before the account's tier is overwritten below; afterwards the two would no longer
    // differ.
    const bool isTierUp = level != Utils::getMyTierIndex();
    if (isTierUp) missions->AddCount(MISSION_TYPE_1::VIP_GRADE, 0, 0, 0, level, true);
    AccountSection& account = DB::Account();
    account.tierlevel.set_value(Utils::checkTierLevel(level));
    account.gem.set_value(account.gem.value() - gem);
    WINDOW_TopBar::Register()->UpdateGem(account.gem.value());

    const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(index);
    // The end date is the server's time plus the days of use: 7 days add 604,800 seconds. An item
    // without a number of days gets the time of purchase.
    account.inventoryInfos.list()->push_back(New<INVENTORY_INFO>(INVENTORY_INFO{
        .m_nItemIndex = index,
        .m_byIsGift = item->isGift,
        .m_nValidityDate = UTCTimer::instance().serverTime() + item->usetime * kWindowBuyItemSecondsPerDay}));
    missions->AddCount(MISSION_TYPE_1::ITEM, 0, 0,
                       MISSION_CHARACTER_ITEM_FOURTH_TYPE::MISSION_CHARACTER_ITEM_FOURTH_TYPE_BUY, 1, false);
    // Raised last, so listeners find the item, gems and tier already up to date.
    onBuy().Raise(index, putsOn, isTierUp);
}
