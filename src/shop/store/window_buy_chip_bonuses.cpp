/*
 * Runs the free rewards beside the products: the timed chip bonus, the ads button, the daily gem
 * icon and the guide to the first bonus. TimeBonusTimer compares freeStoreBonusNextTime with the
 * server's time on each tick, shows the countdown, and takes itself off the timer once the bonus
 * is due. Collecting it asks the lobby server, stores the next time and puts the tick back. In
 * time or late, a successful reply goes through SettleTimeBonus, but the chips are credited by
 * separate paths. _bTimeBonusOn says that the bonus is on offer, and _bTimeBonusClicked that a
 * request is under way.
 */
#include "chat/bubbles/text_bubbles.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/notifications/push_mgr.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "hud/freebonus/window_freebonus_tutorial.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/define/guide_enums.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "platform/core/text.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "shop/store/window_buy_chip.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/effects/pop_gem.h"
#include "ui/gui_controller.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

constexpr std::string_view kCommonPack = "resources/common";
constexpr std::string_view kNoAds = "Have No Ads";
constexpr int kFreeStorePushSeconds = 7200;
constexpr Vector3 kFlipped{90, 0, 0};
constexpr float kChipFlightSeconds = 1;

// What a collected free bonus settles beside its chips: when the next one is due, the reminders of it and the
// guide to it. Returns the chips.
BigInteger SettleTimeBonus(const CLLSGetFreeStoreBonusAck& reply) {
    // Until this is stored, TimeBonusTimer would still see the old time as passed and keep the
    // bonus on offer.
    DB::Account().freeStoreBonusNextTime.set_value(reply.m_NextTime);
    if (const auto bar = WINDOW_TopBar::Find()) bar->RegisterBuyNewIconTimer();
    // The reminder is set a fixed 7200 seconds, two hours, ahead; it is not worked out from
    // m_NextTime.
    PushMgr::instance()->SetAndroidNotification(PUSH_ID::FREE_STORE, kFreeStorePushSeconds);
    // A missing or unreadable amount counts as zero, and the rest is settled all the same.
    const BigInteger added = BigInteger::TryParse(reply.m_iAddMoney).value_or(BigInteger());
    auto& review = DB::Game().reviewBalanceCheck;
    // Only a value above zero moves with the bonus: 5000 with 200 added becomes 5200, while zero
    // stays zero.
    if (review.value() > 0) review.set_value(review.value() + added);
    DB::Account().showBuyTutorial.set_value(false);
    // Marks the login reply held in memory, which checkFreeBonusTutorial reads, so the guide does
    // not start again at the next opening.
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_bFreeStoreBonusTutorialCompleted = true;
    return added;
}

void PlayBonus(std::string_view sound) {
    SoundController::instance()->PlaySFX(sound);
}

void ReplayTween(Handle<Node> node) {
    if (const auto tween = node->GetComponent<UxTween>()) tween->Replay();
}

void SetCollider(Handle<Node> node, bool enabled) {
    if (const auto collider = node->GetComponent<BoxCollider>()) collider->set_enabled(enabled);
}

// Rounds down, so a width of 85 gives 42. A button without a sprite gives 0, which leaves the
// bubble with the caller's fixed offset alone.
int HalfWidth(Handle<Node> button) {
    const auto sprite = button->GetComponent<Ux2DSprite>();
    return sprite ? static_cast<int>(sprite->width() / 2) : 0;
}

// At the button, with the offset given.
void OpenBubble(WINDOW_KEY key, Handle<Node> button, Vector3 offset) {
    // Both bubbles are the same blueprint under different keys, and OnButtonDown_Close closes them
    // by those keys.
    const auto gui = GUIController::instance();
    const auto bubble = gui->RegistWindow<BubbleManager>(kCommonPack, "BubbleW", key);
    if (!bubble) return;
    gui->OpenWindow(key);
    bubble->OpenBubble(button->position(), offset, Utils::GetTableText(Localize::TRY_AGAIN_TEXT));
}

}  // namespace

void WINDOW_BuyChip::InitBonuses() {
    const Handle<Node> time = buyContent_->Get("TimeBonus");
    timeBonusOff_ = time->Get("Off");
    timeBonusOn_ = time->Get("On");
    timeBonusLight_ = time->Get("Light");
    timeBonusLabel_ = timeBonusOff_->Get<UxLabel>("Label_Time");
    for (const Handle<Node>& button : {timeBonusOff_, timeBonusOn_})
        button->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::BUY_BUTTON_FREE_BONUS));
    // Their handlers click, the second press of the collecting one silently.
    UI::Button::Attach(timeBonusOff_, {this, &WINDOW_BuyChip::OnButtonDown_TimeBonusOffBubble});
    UI::Button::Attach(timeBonusOn_, {this, &WINDOW_BuyChip::OnButtonDown_TimeBonus});

    const Handle<Node> ads = buyContent_->Get("AdsBonus");
    adsOff_ = ads->Get("Off");
    adsOn_ = ads->Get("On");
    adsLabel_ = adsOff_->Get<UxLabel>("Label_Time");
    UI::Button::Attach(adsOff_, {this, &WINDOW_BuyChip::OnButtonDown_EarnBubble}, {.addScaleAni = false});
    UI::Button::Attach(adsOn_, {this, &WINDOW_BuyChip::OnButtonDown_AdsBonus}, UI::kCommonButton);

    mascot_ = buyContent_->Get("FreebonusNalia");
    gemAnchor_ = buyContent_->Get("Gem");
}

void WINDOW_BuyChip::TimeBonusTimer() {
    // Seconds left, which may be negative. With the next time at 1000, a server time of 999 still
    // counts down from 1, and 1000 makes the bonus due.
    const int remaining = DB::Account().freeStoreBonusNextTime.value() - UTCTimer::instance().serverTime();
    if (remaining < 1) {
        // A further run while the bonus is on offer must not replay the tweens.
        if (_bTimeBonusOn) return;
        _bTimeBonusOn = true;
        timeBonusOff_->SetActive(false);
        timeBonusOn_->SetActive(true);
        // Turned edge-on before its tween is replayed.
        timeBonusOn_->set_localEulerAngles(kFlipped);
        timeBonusLight_->SetActive(true);
        for (const Handle<Node>& node : {timeBonusLight_, timeBonusOff_, timeBonusOn_}) ReplayTween(node);
        // Nothing changes while the bonus waits to be taken.
        UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_BuyChip::TimeBonusTimer});
        return;
    }
    // The buttons are swapped only on the first run of a countdown; later runs change just the
    // text.
    if (!timeBonusOff_->activeSelf()) {
        if (const auto tween = timeBonusOn_->GetComponent<UxTween>()) tween->set_enabled(false);
        ReplayTween(timeBonusOff_);
        timeBonusOff_->SetActive(true);
        timeBonusOn_->SetActive(false);
        timeBonusLight_->SetActive(false);
    }
    _bTimeBonusOn = false;
    timeBonusLabel_->set_text(Utils::ToStringFullTime(remaining));
}

void WINDOW_BuyChip::OnButtonDown_TimeBonusOffBubble() {
    PlayBonus(UI::kButtonSound);
    OpenBubble(WINDOW_KEY::bonusbubble, timeBonusOff_,
               {static_cast<float>(HalfWidth(timeBonusOff_) + 1), -14, 0});
}

void WINDOW_BuyChip::OnButtonDown_TimeBonus() {
    if (_bTimeBonusClicked) return;
    // Raised before the job starts, because the routine waits for the server. Each way out of
    // RecieveTimeBonus lowers it again.
    _bTimeBonusClicked = true;
    PlayBonus(UI::kButtonSound);
    Job::Make(RecieveTimeBonus());
}

Routine WINDOW_BuyChip::RecieveTimeBonus() {
    // A press that finds no bonus on offer sends nothing and tells the player how long is left.
    if (!_bTimeBonusOn) {
        const int remaining =
            DB::Account().freeStoreBonusNextTime.value() - UTCTimer::instance().serverTime();
        // The time must split into at least three parts, or at() throws. 01:23:45 takes the
        // message with hours, and 00:12:34 the shorter one with 12 and 34.
        const std::vector<std::string> parts = Split(Utils::ToStringFullTime(remaining), ':');
        const std::string message =
            parts.at(0) != "00"
                ? Format(Utils::GetTableText(Localize::TIMEWAIT_HOUR), parts.at(0), parts.at(1), parts.at(2))
                : Format(Utils::GetTableText(Localize::TIMEWAIT_MIN), parts.at(1), parts.at(2));
        MainScene::instance()->ShowMessageBox(message, Utils::GetTableText(Localize::BUTTON_OK));
        _bTimeBonusClicked = false;
        co_return;
    }

    auto reply = New<CLLSGetFreeStoreBonusAck>();
    // No reply is a refusal: nothing is credited.
    reply->m_Result = CLLSGetFreeStoreBonusAck::ResultType::RET_GET_FREE_STORE_BONUS_ERR_INVALID;
    // The routine waits here with _bTimeBonusClicked still raised, so another press cannot send a
    // second request.
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetFreeStoreBonusReq>(), reply);
    if (reply->m_Result == CLLSGetFreeStoreBonusAck::ResultType::SUCCESS) {
        // The countdown starts at once from the next time, which is settled first.
        const BigInteger added = SettleTimeBonus(*reply);
        // The tick took itself off when the bonus came due, so it has to be added again for the
        // new countdown.
        UTCTimer::instance().AddTicTocCheckCallback({this, &WINDOW_BuyChip::TimeBonusTimer});
        ChipEffect(timeBonusOn_, added);
    }
    // Lowered after a refusal too, so the player can ask again.
    _bTimeBonusClicked = false;
}

void WINDOW_BuyChip::TakeLateTimeBonus(const CLLSGetFreeStoreBonusAck& reply) {
    if (reply.m_Result != CLLSGetFreeStoreBonusAck::ResultType::SUCCESS) return;
    // Settled before the amount is looked at, so a reply worth no chips still moves the next time.
    const BigInteger added = SettleTimeBonus(reply);
    // Only an open store needs the tick now; a closed one gets it from OpenWindow.
    if (const auto store = GUIController::instance()->GetWindow<WINDOW_BuyChip>(WINDOW_KEY::buy);
        store && store->isActive())
        UTCTimer::instance().AddTicTocCheckCallback({store.get(), &WINDOW_BuyChip::TimeBonusTimer});
    if (added <= BigInteger(0)) return;
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + added);
    // The balance is already raised here, so it is passed as it stands. ChipEffect runs ahead of
    // its credit and has to add the amount itself: 5000 and 300 give 5300 both ways.
    EffectManager::instance()->StartIncreaseEffect(added, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

void WINDOW_BuyChip::ChipEffect(Handle<Node> start, BigInteger added) {
    // Runs as the effect's start callback. It holds only the amount, nothing of the window, and
    // reads the balance when it runs, so a change made in between is kept.
    const auto credit = [added] {
        auto& balance = DB::Account().balance;
        balance.set_value(added + balance.value());
    };
    Job::Make(EffectManager::instance()->AddChipEffect(start, _chips_trans, SortingLayerName, added,
                                                       DB::Account().balance.value() + added, _chipsLabel,
                                                       {.startCallback = {NoOwner, credit},
                                                        .bShowGainLabel = true,
                                                        .bShowLabelIncrease = true,
                                                        .increaseType = INCREASETYPE::CHIP_TOPBAR,
                                                        .during = kChipFlightSeconds}));
}

// The ads bonus never comes due: each tick puts the Off button back if it was hidden and writes
// the same text.
void WINDOW_BuyChip::AdsTimeUpdate() {
    if (!adsOff_->activeSelf()) {
        adsOff_->SetActive(true);
        adsOn_->SetActive(false);
    }
    _bEarnOn = false;
    adsLabel_->set_text("Never");
}

void WINDOW_BuyChip::OnButtonDown_EarnBubble() {
    PlayBonus(UI::kButtonSound);
    OpenBubble(WINDOW_KEY::earnbubble, adsOff_, {static_cast<float>(HalfWidth(adsOff_) + 31), -11, 0});
}

void WINDOW_BuyChip::OnButtonDown_AdsBonus() {
    MainScene::instance()->ShowMessageBox(std::string(kNoAds), Utils::GetTableText(Localize::BUTTON_OK));
}

// Must name the same pairs that OpenWindow adds, or a closed store would go on being ticked.
void WINDOW_BuyChip::StopTicks() {
    UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_BuyChip::TimeBonusTimer});
    UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_BuyChip::AdsTimeUpdate});
}

// The account names one place for the daily gem, and the icon shows only on the tab that matches
// it. The hot-sale tab matches none, so going there hides it.
void WINDOW_BuyChip::CheckDailyGem() {
    const AccountSection& account = DB::Account();
    bool show = false;
    if (account.isDailyGemReward.value() &&
        (CURRENT_TAP_INDES == TAP_CHIPS || CURRENT_TAP_INDES == TAP_GEMS)) {
        const WINDOW_GEM place{account.dailyGemRewardIndex.value()};
        show = (place == WINDOW_GEM::topbar_buy_chip && CURRENT_TAP_INDES == TAP_CHIPS) ||
               (place == WINDOW_GEM::topbar_buy_gem && CURRENT_TAP_INDES == TAP_GEMS);
    }
    SHOW_REWARD_GEM(show);
}

void WINDOW_BuyChip::SHOW_REWARD_GEM(bool show) {
    // The icon is made the first time it has to show. If none can be had, rewardGemObj stays null
    // and the next call tries again.
    if (!rewardGemObj) {
        if (!show) return;
        rewardGemObj = EffectManager::instance()->GetRewardGemIcon();
        if (!rewardGemObj) return;
        // An icon that already has a PopGem keeps it and its depth; a new one is set one above the
        // final depth of the moment.
        if (!rewardGemObj->GetComponent<PopGem>())
            rewardGemObj->AddComponent<PopGem>()->Set(GUIController::instance()->GetFinalDepth() + 1);
        PlaceGem(gemAnchor_);
        rewardGemObj->set_localScale(Vector3::All(1));
        rewardGemObj->set_localPosition({});
        rewardGemObj->SetActive(true);
    }
    // The tweens start over each time the icon is shown, and are left alone when it is hidden.
    if (show) UxExtensions::ResetUxTweenAll(rewardGemObj);
    rewardGemObj->SetActive(show);
}

// The button that collects the bonus is left out on purpose: it is the one the guide needs
// pressed.
void WINDOW_BuyChip::SetTutorialColliders(bool enabled) {
    for (const Handle<Node>& button : {adsOff_, adsOn_, timeBonusOff_}) SetCollider(button, enabled);
}

void WINDOW_BuyChip::checkFreeBonusTutorial() {
    const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value();
    // Without a login reply the guide counts as not done yet, and bFreebonusShow alone decides.
    if ((login && login->m_bFreeStoreBonusTutorialCompleted) || !DB::Lobby().bFreebonusShow.value()) {
        mascot_->SetActive(false);
        return;
    }
    // Holds the close button off until FreebonusTutorialEnd lowers it.
    _isTutorial = true;
    // Used up at once, so the guide runs once for each time the flag is raised.
    DB::Lobby().bFreebonusShow.set_value(false);
    SetTutorialColliders(false);
    mascot_->GetOrAddComponent<WINDOW_FreebonusTutorial>()->Init(
        timeBonusOn_, {this, &WINDOW_BuyChip::FreebonusTutorialEnd});
}

// Undoes what checkFreeBonusTutorial set up, so the store can be closed and its other bonus
// buttons pressed again before the popup opens.
void WINDOW_BuyChip::FreebonusTutorialEnd() {
    _isTutorial = false;
    SetTutorialColliders(true);
    mascot_->SetActive(false);
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::FREEBONUS_TUTORIAL_END);
}
