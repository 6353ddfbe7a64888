/*
 * Runs the top bar's timed hints. BuyNewIconTimer, registered with UTCTimer, sets the free-bonus
 * badge and decides when the mascot's bubble may open. Opening a bubble takes that callback off,
 * and CloseBuyNalia puts it back when the bubble goes. The gem and the bonus share badge_, so the
 * callback also stays off while the gem waits there. CheckExp works apart from all this and keeps
 * the boost countdown up to date.
 */
#include "hud/top_bar/reminders.h"

#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/notifications/push_mgr.h"
#include "framework/utc_timer.h"
#include "framework/utils/animation.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "platform/scene/input.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Where today's gem can wait on the bar; its other places are in the lobby.
enum GemPlace { kOnVipButton = 1, kOnChipButton, kOnGemButton };
// Indexed by place minus 1, so the order has to follow GemPlace: kOnChipButton is 2 and takes
// entry 1. That entry lies inside Chip_Notice, the node that is also the bonus badge.
constexpr std::string_view kGemMarkers[] = {
    "Animation/Group/VIP_Notice", "Animation/Group/Chip_Notice/IcoJem", "Animation/Group/Gem_Notice"};

constexpr int kReserveRewardsPerDay = 3;
constexpr int kReserveRewardGapSeconds = 1800;
// Sixteen hours, counted from the next daily bonus.
constexpr int kPushAfterDailyBonusSeconds = 57600;

constexpr float kNaliaSeconds = 15;
constexpr Vector2 kNaliaAtComps{205, 320};
constexpr Vector2 kNaliaInSlotRoom{-480, 292};
constexpr float kWideBubble = 576;
constexpr float kNarrowBubble = 400;

bool DailyGemWaitsAt(int place) {
    return DB::Account().isDailyGemReward.value() && DB::Account().dailyGemRewardIndex.value() == place;
}

bool IsPastSlotTutorial() {
    const Ref<CLLSLoginAck>& login = DB::Packet().cllsLoginAck.value();
    return login && login->m_bySlotTutorialCompletedStage >= Common::TUTORIAL_MAX_STAGE_SLOTS;
}

// The enabled flag is set after Replay, so with isPlaying false the tween ends up restarted but
// disabled.
void RewindTween(Handle<Node> node, bool isPlaying) {
    const auto tween = node->GetComponent<UxTween>();
    tween->Replay();
    tween->set_enabled(isPlaying);
}

bool IsPopupOpen() {
    const auto top = GUIController::instance()->GetFinalWindow();
    return top && top->key() != WINDOW_KEY::lobby;
}

// A pop-up that dims the bar, such as a notice that no back key closes, would hide the bubble.
bool IsBarCovered() {
    const auto gui = GUIController::instance();
    const auto bar = gui->GetWindow(WINDOW_KEY::topbar);
    return bar && std::ranges::any_of(gui->openWindows(), [&](const Handle<WINDOWBase>& window) {
               return window->IsBackground() && window->currDepth() > bar->currDepth() &&
                      window->node()->activeSelf();
           });
}

}  // namespace

bool Reminders::IsTouchBeginning() {
    return std::ranges::any_of(Input::touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool Reminders::IsNoticeShown() const {
    return node()->Get("PopOpen/TopCenterAnchor")->activeSelf();
}

bool Reminders::IsCompBubbleShown() const {
    return node()->Get("Vorins/Bubble")->activeSelf();
}

void Reminders::OnCreated() {
    badge_ = node()->Get("Animation/Group/Chip_Notice");
    nalia_ = node()->Get("Nalia");
    boost_ = node()->Get("Level/DoubleEX");
    UI::Button::Attach(nalia_->Get("Bg"), {this, &Reminders::NaliaCloseImmediately}, {.addScaleAni = false});
}

void Reminders::OnBarOpened() {
    CheckDailyGem();
    // Allows one check of the comps for each opening of the bar; BuyNewIconTimer uses it up.
    isReserveRewardCheckDue_ = true;
    CheckExp();
}

void Reminders::OnBarClosed() {
    NaliaCloseImmediately();
    isReserveRewardCheckDue_ = false;
}

void Reminders::CheckDailyGem() {
    const bool isAtWheel = DB::Scene().curSceneType.value() == SCENE_NAME::DailyWheelScene;
    const auto isShownAt = [&](int place) { return !isAtWheel && DailyGemWaitsAt(place); };
    for (int place = kOnVipButton; place <= kOnGemButton; ++place)
        node()->Get(kGemMarkers[place - 1])->SetActive(isShownAt(place));

    // The gem takes over the badge. The callback is stopped first, since its next run would set
    // badge_ by the bonus time, and the chip icon makes way for the gem.
    if (isShownAt(kOnChipButton)) {
        StopBuyNewIconTimer();
        RewindTween(badge_, true);
        badge_->SetActive(true);
        badge_->Get("IcoChip")->SetActive(false);
    } else if (!isShownAt(kOnVipButton)) {
        // At the wheel no marker is shown, so this branch runs even if the gem belongs on the chip
        // button; RegisterBuyNewIconTimer then declines by itself.
        RegisterBuyNewIconTimer();
        if (isShownAt(kOnGemButton)) RewindTween(node()->Get(kGemMarkers[kOnGemButton - 1]), true);
    }
}

void Reminders::RegisterBuyNewIconTimer() {
    if (DailyGemWaitsAt(kOnChipButton)) return;
    Debug::Log("Register BuyNewIconTimer Again");
    UTCTimer::instance().AddTicTocCheckCallback({this, &Reminders::BuyNewIconTimer});
}

void Reminders::StopBuyNewIconTimer() {
    UTCTimer::instance().SubTicTocCheckCallback({this, &Reminders::BuyNewIconTimer});
}

void Reminders::BuyNewIconTimer() {
    if (!IsPastSlotTutorial() || MainScene::instance()->IsLoading()) return;
    const std::string scene = DB::Scene().currSceneName();
    if (scene == "CharacterScene") return;

    const bool isInLobby = scene == "LobbyScene";
    // Positive while the bonus is still to come, 0 at the very second, negative afterwards. With
    // the bonus due at 1000, server time 990 gives 10 and hides the badge, 1000 gives 0 and
    // announces the bonus outside the lobby, and 1001 gives -1 and shows the badge.
    const int wait = DB::Account().freeStoreBonusNextTime.value() - UTCTimer::instance().serverTime();
    if (wait == 0 && !isInLobby) return AnnounceFreeBonus();
    UpdateBuyBtn(wait < 0);
    // The bubble would lie across a notice, under a window or under the comps' own bubble, which stands where
    // it stands, so it waits for them to go.
    if (isInLobby && isReserveRewardCheckDue_ && !IsNoticeShown() && !IsBarCovered() &&
        !IsCompBubbleShown()) {
        // Cleared before the check, so a check that finds nothing to say is not repeated until the
        // bar opens again.
        isReserveRewardCheckDue_ = false;
        checkReserveReward();
    }
}

void Reminders::UpdateBuyBtn(bool isShow) {
    const Handle<Node> icon = badge_->Get("IcoChip");
    // BuyNewIconTimer calls this again and again, so the tweens are rewound only when the visible
    // state changes; otherwise they would keep starting over.
    if (isShow != badge_->activeInHierarchy()) {
        RewindTween(icon->Get("Effect"), isShow);
        RewindTween(badge_, isShow);
    }
    badge_->SetActive(isShow);
    icon->SetActive(isShow);
}

// The badge is lit even when the mascot or a notice blocks the rest, and the callback then stays
// on. Otherwise it comes off, and the mascot speaks only in a slot room that has a JackPot node.
void Reminders::AnnounceFreeBonus() {
    UpdateBuyBtn(true);
    if (nalia_->activeSelf() || IsNoticeShown()) return;
    Debug::Log("Sub BuyNewIconTimer");
    StopBuyNewIconTimer();
    const auto room = GUIController::instance()->GetWindow(WINDOW_KEY::slot_game_ui);
    if (room && room->node()->FindDescendant("JackPot"))
        ShowMiniNalia(Localize::FREEBONUS_MINI_NALIA, kNaliaInSlotRoom, kNarrowBubble, false);
}

// Opens the comps bubble if fewer than three have been counted, the player has comps and 1800
// seconds have passed since the last one. After a bubble at 1000, 2799 is too early and 2800 will
// do. Counts 0, 1 and 2 pass; the third bubble stores 3, which holds back the next.
void Reminders::checkReserveReward() {
    if (nalia_->activeSelf()) return;
    const int count = WINDOW_TopBar::GetReserveRewardShowCount();
    Debug::LogFormat("[ReserveRewardShow] Get Count : {0}", count);
    if (count >= kReserveRewardsPerDay) {
        Debug::LogFormat("[ReserveRewardShow] Max 3 = {0}", count);
        return Debug::Log("[ReserveRewardShow] Next Day Show");
    }
    AccountSection& account = DB::Account();
    const int now = UTCTimer::instance().serverTime();
    if (account.comp.value() <= 0 || now - account.SetReserveRewardTime.value() < kReserveRewardGapSeconds)
        return;

    StopBuyNewIconTimer();
    ShowMiniNalia(Localize::RESERVE_REWARD_MINI_NALIA, kNaliaAtComps, kWideBubble, true);
    account.SetReserveRewardTime.set_value(now);
    WINDOW_TopBar::SetReserveRewardShowCount(count + 1);
    Debug::LogFormat("[ReserveRewardShow] Save Count : {0}", count + 1);
}

void Reminders::ShowMiniNalia(Localize text, Vector2 place, float width, bool hasTail) {
    nalia_->set_localPosition({place.x, place.y, nalia_->localPosition().z});
    nalia_->Get<UxWidget>("Bg")->set_width(width);
    nalia_->Get("Bg/Tail")->SetActive(hasTail);
    nalia_->Get<UxLabel>("Label")->set_text(Utils::GetTableText(text));
    Utils::RestartTweenAlphaScale(nalia_);
    // Replaces a watch that is still running, whose earlier deadline would close the new bubble
    // too soon.
    Job::StopAndMake(naliaJob_, WatchMiniNalia());
}

Routine Reminders::WatchMiniNalia() {
    for (const double end = Clock::time() + kNaliaSeconds; Clock::time() < end;) {
        // The wait comes before the touch test, so a touch in the frame that opens the bubble does
        // not close it. Touches under an open pop-up are ignored, and the 15 seconds run on.
        co_yield NextFrame;
        if (IsTouchBeginning() && !IsPopupOpen()) {
            node()->Get("Vorins/Bubble")->SetActive(false);
            break;
        }
    }
    CloseBuyNalia();
}

void Reminders::CloseBuyNalia() {
    // VipCorner calls this on a press whether or not the mascot is there; without the test such a
    // press would register the callback again.
    if (!nalia_->activeSelf()) return;
    NaliaCloseImmediately();
    RegisterBuyNewIconTimer();
}

void Reminders::NaliaCloseImmediately() {
    Job::Stop(naliaJob_);
    nalia_->SetActive(false);
}

void Reminders::MakeLocalPushMsg() {
    if (DB::Account().comp.value() <= 0) return Debug::Log("local Push Msg cancel");
    const double start = Clock::realTime();
    // If the bonus is 3600 seconds away, the delay is 3600 + 57600 = 61200 seconds, or 17 hours.
    const int delay = DB::Account().nextDailyBonusTime.value() - UTCTimer::instance().serverTime() +
                      kPushAfterDailyBonusSeconds;
    PushMgr::instance()->SetAndroidNotification(
        PUSH_ID::REWARD_RESERVE, Utils::GetTableText(Localize::RESERVER_REWARD_TOMORROW_TITLE),
        Utils::GetTableText(Localize::RESERVER_REWARD_TOMORROW_TEXT), delay, true);

    Debug::Log("AndroidNotificationHelper Send");
    Debug::LogFormat("local Push pross sec : {0}", Clock::realTime() - start);
    const DateTime now = Calendar::LocalNow();
    Debug::LogFormat("현재시간 : {0}", now);
    Debug::LogFormat("예약 발송 시간 : {0}", now.AddSeconds(delay));
    Debug::LogFormat("예약 : {0}", Utils::MakeTime(delay));
}

void Reminders::CheckExp() {
    const Ref<CLLSLoginAck>& login = DB::Packet().cllsLoginAck.value();
    // An end of 5000 at time 4940 leaves 60. An end that has passed gives a negative number, which
    // the clamp turns into 0, and its upper bound keeps the cast to int in range.
    const int64_t left = login ? login->m_iBoostExp - Utils::GetUnixTime() : 0;
    const int seconds = static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
    // This runs every frame, so the node and its label are touched only when the number of seconds
    // changes.
    if (std::exchange(shownBoostSeconds_, seconds) == seconds) return;
    boost_->SetActive(seconds > 0);
    boost_->Get<UxLabel>("Label")->set_text(Utils::MakeTime(seconds));
}
