/*
 * Runs the daily bonus from request to payout. Opening the window sends the request, and Accept
 * decides whether the reply can be shown, fills in the result and notes the winning sector. The
 * spin then turns the wheel to that sector, and Collect spends the bonus and leads to the closing
 * routine; a reply that is not accepted goes straight to that routine. The amounts shown come from
 * the server and from the gesture counts in the account, which therefore have to stay untouched
 * until Collect. TakeLateSpin does the account's part alone, without a window.
 */
#include "lobby/daily/window_wheel.h"

#include <algorithm>
#include <array>

#include "flow/hidden_notices.h"
#include "flow/info/game_info_control.h"
#include "framework/jobs/job.h"
#include "framework/notifications/push_mgr.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/chip_effects.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "lobby/daily/wheel_flapper.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "model/tables/progress_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/rewards.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"

using Utils::GetMoneyCommaString;
using Utils::GetTableText;

namespace {

// Twelve sectors of 30 degrees make the full turn. The code takes only the length of the table, to
// check the sector number; the prize itself is read from the reply.
constexpr int PRIZECOUNT = 12;
// The faces of sectors 1 to 12, as the wheel's art shows them.
constexpr std::array<int64_t, PRIZECOUNT> WINMONEYTYPE{10'000'000, 200'000,   1'000'000, 5'000'000,
                                                       800'000,    2'000'000, 400'000,   1'000'000,
                                                       5'000'000,  800'000,   2'000'000, 1'000'000};
// Chips for one gesture. With the cap of 100 gestures, a line of the result comes to 100,000 at
// most.
constexpr int REWARD_MULTIPLY_VALUE = 1000;
constexpr int kMostRewardedGestures = 100;
// In seconds, and added to the time that is left until the next bonus: with 24 hours to go, the
// reminder is set for 40 hours from now.
constexpr int kReminderDelay = 16 * 3600;

constexpr float kSectorDegrees = 30;
constexpr float kSectorZeroDegrees = 165;
constexpr float kRunUpDegrees = 3603.3f;
constexpr int kStartAngles = 364;
constexpr int kLeastJitter = -15;
constexpr int kMostJitter = 12;

constexpr float kPauseBeforeSpin = 2;
constexpr float kSpinSeconds = 4;
constexpr float kSlowSeconds = 1;
constexpr float kFineTimeStep = 0.001f;
constexpr float kPauseBeforeCheer = 0.5f;
constexpr float kWheelPauseBeforeClose = 2;

// A line of the result for what other players have sent.
struct Extra {
    std::string_view group;
    Localize title;
    // A pointer to the member, so that the same table serves to read the counts in WriteResult and
    // to clear them once the bonus is spent.
    SubjectValue<int> AccountSection::* count;
};

constexpr Extra kExtras[]{{"Luck", Localize::LIKE_RESULT_BONUS, &AccountSection::likeCount},
                          {"Drink", Localize::DRINK_RESULT_BONUS, &AccountSection::drinkCount},
                          {"Emoticon", Localize::EMOTICON_RESULT_BONUS, &AccountSection::emoticonCount}};

// Reads the account's time for the next bonus as it stands at the call. If that time has already
// passed, the difference is negative and shortens the delay.
void RemindOfTheNextSpin() {
    const int untilNext = DB::Account().nextDailyBonusTime.value() - UTCTimer::instance().serverTime();
    PushMgr::instance()->SetAndroidNotification(PUSH_ID::DAILYBONUS, untilNext + kReminderDelay);
}

// The wheel's angle when the middle of that sector is at the top.
float AngleOf(int sector) {
    return static_cast<float>(sector) * kSectorDegrees + kSectorZeroDegrees;
}

void Write(Handle<Node> parent, std::string_view path, std::string text) {
    parent->Get<UxLabel>(path)->set_text(std::move(text));
}

void Play(std::string_view sound) {
    SoundController::instance()->PlaySFX(sound);
}

}  // namespace

void WINDOW_Wheel::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    _whole_ani = node()->GetComponent<Animator>();
    // Held back until the server has accepted the spin; GetSpinResult switches it on.
    _whole_ani->set_enabled(false);
    _wheel_stopper = node()->Get<WheelFlapper>("WHEEL/Stopper");
    _wheel_fakestopper = node()->Get<UxTweenRotation>("WHEEL/Stopper_fake");
    _rotationAnim = node()->Get<UxTweenRotation>("WHEEL/Wheel");
    _bigPrize = node()->Get("WHEEL/Wheel/PRIZE_Big");
    _trans_result = node()->Get("RESULT");
    _trans_ResultLastAni = _trans_result->Get("TotalAni/Total");
    Utils::SetCardblueprint(_trans_ResultLastAni->Get("Top/Tier/TierCard_Top/TierCard"),
                            [](Handle<TierCardInfo> card) { card->SetData(Utils::getMyTierIndex(), false); });
    WINDOWBase::Init(key, parent, sortingLayerName);

    _wheel_fakestopper->set_enabled(false);
    _trans_ResultLastAni->SetActive(false);
    // The spin starts from this angle, so the wheel does not stand the same way in each new
    // window.
    _defaultdegree = static_cast<float>(Random::Range(0, kStartAngles));
    _wheel_stopper->collides = true;

    _collectBtn = UI::Button::Attach(_trans_ResultLastAni->Get("BtnCollect"),
                                     {this, &WINDOW_Wheel::OnButtonDown_Collect}, UI::kCommonButton);
    Write(_collectBtn->node(), "Label", GetTableText(Localize::BUTTON_COLLECT));
    for (const Extra& extra : kExtras)
        Write(_trans_result->Get(extra.group), "Label", GetTableText(extra.title));
    Write(_trans_result, "Wheel/Label", GetTableText(Localize::WHELL_RESULT_BONUS));
}

void WINDOW_Wheel::OpenWindow() {
    WINDOWBase::OpenWindow();
    StartRoutine(GetSpinResult());
}

void WINDOW_Wheel::CloseWindow() {
    WINDOWBase::CloseWindow();
    _wheel_stopper->collides = false;
}

// Nothing moves until the reply is in. The request is sent once per opening, and the routine waits
// here for its outcome.
Routine WINDOW_Wheel::GetSpinResult() {
    const auto reply = New<CLLSGetDailyBonusAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetDailyBonusReq>(), reply);
    if (!Accept(*reply)) {
        // Accept stores the total only after its last check, so none of this reply's chips reach
        // the ending. The bonus flag and the gesture counts also keep their values on this path.
        co_yield Final_RewardAni();
        co_return;
    }

    Play("E_Lobby_Com_Dailywheelshow");
    _whole_ani->set_enabled(true);
    // Keeps the wheel still through the pause, until StartSpin has set the angles and replays the
    // tween.
    _rotationAnim->set_enabled(false);
    co_yield Seconds(kPauseBeforeSpin);
    co_yield StartSpin();
}

// Says whether there is a bonus to show.
bool WINDOW_Wheel::Accept(const CLLSGetDailyBonusAck& reply) {
    if (!reply.answered() || reply.m_Result != CLLSGetDailyBonusAck::ResultType::SUCCESS) return false;
    // Comes before the checks below: the server has granted the spin, so the reminder is due even
    // if the amounts turn out to be unreadable.
    RemindOfTheNextSpin();

    _win_number = reply.m_sWheelRewardNo;
    const auto prize = BigInteger::TryParse(reply.m_iAddWheelReward);
    const auto total = BigInteger::TryParse(reply.m_iAddTotalWheelReward);
    // A sector outside 1 to 12 would still give an angle, but that of another sector: 13 gives 555
    // degrees, which is sector 1's 195 a turn later.
    if (_win_number < 1 || _win_number > std::ssize(WINMONEYTYPE) || !prize || !total) return false;

    // Has to precede WriteResult, which prints this total.
    _totalAddMoney = *total;
    WriteResult(*prize);
    BeginTheDay();
    return true;
}

void WINDOW_Wheel::BeginTheDay() {
    GameInfoControl::initOfferPlayerPrefs();
    HiddenNotices::BeginDay();
}

// Works on the account directly, and leaves it alone unless the result is a success. The bonus and
// the gestures are spent before the amount is looked at, so they are gone even when it is zero or
// unreadable.
void WINDOW_Wheel::TakeLateSpin(const CLLSGetDailyBonusAck& reply) {
    if (reply.m_Result != CLLSGetDailyBonusAck::ResultType::SUCCESS) return;
    RemindOfTheNextSpin();
    BeginTheDay();
    AccountSection& account = DB::Account();
    account.dailyBonus.set_value(false);
    for (const Extra& extra : kExtras) (account.*extra.count).set_value(0);
    const BigInteger total = BigInteger::TryParse(reply.m_iAddTotalWheelReward).value_or(BigInteger());
    if (total <= BigInteger(0)) return;
    // The balance is raised first, because the effect is given the new one: 500 chips and a total
    // of 200 make it start with 200 and 700.
    account.balance.set_value(account.balance.value() + total);
    EffectManager::instance()->StartIncreaseEffect(total, account.balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

// Adds the gestures to the wheel's prize for the subtotal. A prize of 200,000 with 12 likes, no
// drinks and 150 emoticons gives 200,000 + 12,000 + 0 + 100,000 = 312,000. The grand total at the
// bottom is the server's own and is not computed from these lines.
void WINDOW_Wheel::WriteResult(const BigInteger& prize) {
    BigInteger sum = prize;
    for (const Extra& extra : kExtras) {
        const int count = std::min((DB::Account().*extra.count).value(), kMostRewardedGestures);
        const BigInteger chips = BigInteger(count) * REWARD_MULTIPLY_VALUE;
        const Handle<Node> line = _trans_result->Get(extra.group);
        Write(line, "BgAmount1/Label", GetMoneyCommaString(chips));
        Write(line, "Num/Label", std::to_string(count));
        // At the cap, which a count of exactly 100 also reaches, the Max label takes the place of
        // the number.
        line->Get("Num/Label")->SetActive(count < kMostRewardedGestures);
        line->Get("Num/Label_Max")->SetActive(count == kMostRewardedGestures);
        sum += chips;
    }
    Write(_trans_result, "Wheel/BgAmount1/Label", GetMoneyCommaString(prize));
    Write(_trans_ResultLastAni, "Top/Label_Wheel", GetMoneyCommaString(sum));
    // An account tier that the table lacks leaves the label as it was.
    if (const Ref<TierTable> tier = DB::Table().tierTable.Find(DB::Account().tierlevel.value()))
        Write(_trans_ResultLastAni, "Top/Label_Tier", tier->dailyBonus());
    Write(_trans_ResultLastAni, "Bottom/Label_Total", GetMoneyCommaString(_totalAddMoney));
}

// Counted from the start, the flapper gets its fine step after 3 seconds, the wheel and the
// substitute flapper stop at 4, and the cheer sounds at 4.5.
Routine WINDOW_Wheel::StartSpin() {
    _wheel_fakestopper->set_enabled(true);
    Play("V_Lobby_Com_Goodluck");
    Play("E_Lobby_Com_Dailywheelspinning_05");

    const auto jitter = static_cast<float>(Random::Range(kLeastJitter, kMostJitter + 1));
    _rotationAnim->duration = kSpinSeconds;
    _rotationAnim->from = {0, 0, _defaultdegree};
    // The run-up is ten full turns and 3.3 degrees. Sector 4 with a jitter of -5 gives 285 - 5 +
    // 3603.3 = 3883.3, so the wheel comes to rest at 283.3.
    _rotationAnim->to = {0, 0, AngleOf(_win_number) + jitter + kRunUpDegrees};
    _rotationAnim->onFinished.Add(this, &WINDOW_Wheel::SpinStop);
    _rotationAnim->Replay();
    _bigPrize->SetActive(false);
    co_yield Seconds(kSpinSeconds - kSlowSeconds);

    // The old step is kept so that it can be put back after the cheer; the fine one is meant for
    // the slow last second.
    const float usualTimeStep = std::exchange(_wheel_stopper->timeStep, kFineTimeStep);
    co_yield Seconds(kSlowSeconds);
    _wheel_fakestopper->set_enabled(false);
    co_yield Seconds(kPauseBeforeCheer);
    Play("V_Lobby_Com_Dailywheelcheer");
    _wheel_stopper->timeStep = usualTimeStep;
}

void WINDOW_Wheel::SpinStop() {
    // The big prize is a child of the wheel and turns with it. The negative angle cancels the
    // wheel's: with sector 4 at the top the wheel stands at 285 and the prize at -285, so it
    // appears upright.
    _bigPrize->set_localEulerAngles({0, 0, -AngleOf(_win_number)});
    _bigPrize->SetActive(true);
}

void WINDOW_Wheel::OnButtonDown_Collect() {
    // Comes first, so that a second tap cannot start the ending and its chips again.
    _collectBtn->SetState(UxButtonColor::State::Disabled);
    DB::Account().dailyBonus.set_value(false);
    for (const Extra& extra : kExtras) (DB::Account().*extra.count).set_value(0);
    StartRoutine(Final_RewardAni());
}

// The common ending, after Collect as well as after a reply that was not accepted. The window
// stays for two seconds after the chips have been sent off to the top bar.
Routine WINDOW_Wheel::Final_RewardAni() {
    const Handle<TopBarBase> bar = TopBarBase::Find();
    Utils::ChipEffect(_collectBtn->node(), bar->chips_trans, bar->money, _totalAddMoney);
    co_yield Seconds(kWheelPauseBeforeClose);
    // Set before the close, since a routine of this window may not run on after it.
    DB::Account().showBuyTutorial.set_value(true);
    CloseSelf();
}
