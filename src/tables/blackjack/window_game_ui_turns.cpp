/*
 * Drives the parts of a seat that change during a round, on the PlayerInfo handles that BindSeat
 * stored. For the timer, SetTimer sets the starting fill and time stamp, OnFrame advances them,
 * and WarningGlow comes on when this player's time runs short and goes off again in SetTimer or
 * CloseTimer. For surrender, the slider's change event leads to OnChangeSurrender, which sends the
 * request once the bar is far enough. The bet amounts and badges are simple switches, and
 * Update3DUI places them over the table as the camera sees it.
 */
#include <algorithm>
#include <utility>

#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "model/db/account.h"
#include "net/connections/game_server.h"
#include "net/game/blackjack_play.h"
#include "platform/core/clock.h"
#include "platform/render/camera.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_slider.h"
#include "social/invite/window_invite_list.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

// What the seats show through a round: the bets laid and their limits, insurance and surrender, and the
// turn's timer with its last-seconds warning.

namespace {

// The share of the slider's travel that counts as a decision: 0.79 does nothing, 0.8 sends the
// request.
constexpr float kSurrenderAt = 0.8f;
constexpr float kWarningSeconds = 5;
constexpr float kCountDownFrom = 0.5f;

// Tests the widget's own switch and not its parents', so a timer inside a hidden plate still
// counts as shown and keeps running.
template <class T>
bool IsShown(const Handle<T>& widget) {
    return widget && widget->node()->activeSelf();
}

// Yellow for the first half of the turn, then through orange to red.
Color TimerColor(float f) {
    if (f < 0.5f) return {0.968f, 0.956f, 0.125f, 1};
    if (f < 0.6f) {
        // Stretches the band from 0.5 to 0.6 onto 0 to 1. At f = 0.55, t is 0.5, which gives red
        // 0.984 and green 0.705.
        const float t = std::clamp((f - 0.5f) * 10, 0.f, 1.f);
        return {0.968f + 0.032f * t, 0.956f - 0.502f * t, 0.125f + 0.137f * t, 1};
    }
    if (f < 0.7f) {
        // By the end of this band green and blue have both reached 0.235, the values of the final
        // red, so the colour does not jump at 0.7.
        const float t = std::clamp((f - 0.6f) * 10, 0.f, 1.f);
        return {1, 0.454f - 0.219f * t, 0.125f + 0.11f * t, 1};
    }
    return {1, 0.235f, 0.235f, 1};
}
}  // namespace

void WINDOW_BlackJackGameUI::SetAmountBet(int holeIndex, const BigInteger& betMoney) {
    if (!IsSeat(holeIndex)) return;
    const Handle<UxLabel>& label = playerInfos[holeIndex].amountBetLabel;
    if (label) label->set_text(Utils::GetMoneyStringWithColor(label, betMoney, INCREASETYPE::CHIP_SHORT));
}

void WINDOW_BlackJackGameUI::SetAmountBetOther(int holeIndex, const BigInteger& betMoney) {
    if (!IsSeat(holeIndex)) return;
    const Handle<UxLabel>& label = playerInfos[holeIndex].amountBetOtherLabel;
    if (label) label->set_text(Utils::GetMoneyStringWithColor(label, betMoney, INCREASETYPE::CHIP_SHORT));
}

void WINDOW_BlackJackGameUI::AmountBetLabelActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex) || !playerInfos[holeIndex].amountBetLabel) return;
    // Switches the label's parent, so the whole box goes and not just the text.
    Utils::SetActiveIfAny(playerInfos[holeIndex].amountBetLabel->node()->parent(), value);
}

void WINDOW_BlackJackGameUI::AmountBetOtherActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex) || !playerInfos[holeIndex].amountBetOtherLabel) return;
    Utils::SetActiveIfAny(playerInfos[holeIndex].amountBetOtherLabel->node()->parent(), value);
}

void WINDOW_BlackJackGameUI::AmountBetActive(int holeIndex, bool value, bool /*isCloseBut*/) {
    AmountBetLabelActive(holeIndex, value);
    AmountBetOtherActive(holeIndex, value);
}

// The cancel button sits in the same box as the bet label, so it can be seen only while
// AmountBetLabelActive has that box on.
void WINDOW_BlackJackGameUI::AmountCancleButActive(int holeIndex, bool value) {
    if (IsSeat(holeIndex)) Utils::SetActiveIfAny(playerInfos[holeIndex].amountCancleBut, value);
}

void WINDOW_BlackJackGameUI::BetLimitActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex) || !playerInfos[holeIndex].betLimit) return;
    const Handle<Node> badge = playerInfos[holeIndex].betLimit->node();
    if (!value) return badge->SetActive(false);
    const auto tweens = badge->GetComponents<UxTween>();
    // The pop that is still playing is not started again.
    if (badge->activeInHierarchy() &&
        std::ranges::any_of(tweens, [](const Handle<UxTween>& tween) { return tween->enabled(); }))
        return;
    // The tweens are rewound before the badge is switched on, so it does not first appear in the
    // end state of its last run.
    for (const Handle<UxTween>& tween : tweens) {
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
    badge->SetActive(true);
}

// Unlike BetLimitActive, this restarts the pop on each call, even while it is still playing.
void WINDOW_BlackJackGameUI::BetMaxActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex) || !playerInfos[holeIndex].betMax) return;
    const Handle<Node> badge = playerInfos[holeIndex].betMax->node();
    if (!value) return badge->SetActive(false);
    for (const Handle<UxTween>& tween : badge->GetComponents<UxTween>()) {
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
    badge->SetActive(true);
}

// The table and the interface have separate cameras. A point on the table is turned into a
// viewport position by the table's camera and back into a world position by the interface's, so
// the labels sit over the chips on screen.
void WINDOW_BlackJackGameUI::Update3DUI(int playerIndex, Vector3 target) {
    if (!IsSeat(playerIndex) || !tableCamera) return;
    const Handle<Camera> ui = GUIController::instance()->camera;
    const auto over = [&](Vector3 world) {
        const Vector3 viewport = tableCamera->WorldToViewportPoint(world);
        return ui ? ui->ViewportToWorldPoint({viewport.x, viewport.y, 0}) : viewport;
    };
    // The offsets are added on the table, before projection. For a target at (2, 0, 1), the bet
    // label is placed from (2.76, 0, 1.05), the other players' label from (2.76, 0, 0.7) and the
    // badges from (2, 0, 1.45).
    const PlayerInfo& info = playerInfos[playerIndex];
    if (info.amountBetLabel && info.amountBetLabel->node()->parent())
        info.amountBetLabel->node()->parent()->set_position(over(target + Vector3{0.76f, 0, 0.05f}));
    if (info.amountBetOtherLabel && info.amountBetOtherLabel->node()->parent())
        info.amountBetOtherLabel->node()->parent()->set_position(over(target + Vector3{0.76f, 0, -0.3f}));
    for (const Handle<Ux2DSprite>& badge : {info.betLimit, info.betMax}) {
        if (badge) badge->node()->set_position(over(target + Vector3{0, 0, 0.45f}));
    }
}

void WINDOW_BlackJackGameUI::BettingChipsActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex)) return;
    if (betting4Chips) betting4Chips->SetActive(value);
    // Invite buttons are cleared at all the seats first, so the one at the previous betting seat
    // does not stay when the chips move.
    for (const PlayerInfo& info : playerInfos) Utils::SetActiveIfAny(info.btnInvite, false);
    Utils::SetActiveIfAny(playerInfos[holeIndex].btnInvite, value);
    // There is one set of chips for the whole table, moved to the seat that is betting.
    if (value && betting4Chips && btnChips[holeIndex])
        betting4Chips->node()->set_position(btnChips[holeIndex]->position());
}

void WINDOW_BlackJackGameUI::OnClickInvite() {
    WINDOW_InviteList::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::invitelist);
}

void WINDOW_BlackJackGameUI::InsuraceActive(int holeIndex, bool value) {
    if (IsSeat(holeIndex)) Utils::SetActiveIfAny(playerInfos[holeIndex].butInsurance, value);
}

void WINDOW_BlackJackGameUI::ClosePop(int holeIndex) {
    InsuraceActive(holeIndex, false);
}

void WINDOW_BlackJackGameUI::Surrender(int holeIndex, bool value) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    // The bar starts from zero each time, so an earlier slide cannot count towards this offer.
    // Zero is below kSurrenderAt, so a change event from this line would send nothing.
    if (info.surrenderBar) info.surrenderBar->set_value(0);
    Utils::SetActiveIfAny(info.surrender, value);
}

void WINDOW_BlackJackGameUI::OnChangeSurrender(int holeIndex) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    // The test for a hidden bar also stops later change events of the same slide, once the first
    // has hidden it.
    if (!info.surrender || !info.surrender->activeSelf() || !info.surrenderBar ||
        info.surrenderBar->value() < kSurrenderAt)
        return;
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->Surrender();
    // Hidden before the request, so that one slide sends one.
    info.surrender->SetActive(false);
    info.surrenderBar->set_value(0);
    GameServer::instance()->Send(New<SelectSurrenderBJRoomReq>());
}

// A bar let go before the threshold returns to its start. Those at the other seats are reset as
// well, which costs nothing as they are not being dragged.
void WINDOW_BlackJackGameUI::OnDragFinished() {
    for (const PlayerInfo& info : playerInfos) {
        if (info.surrenderBar) info.surrenderBar->set_value(0);
    }
}

void WINDOW_BlackJackGameUI::SetTimer(int holeIndex, int myPlayerIndex, float currTime,
                                      float sustainmentTime) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    info.sustainmentTime = sustainmentTime;
    // currTime is the time left. With 12 of 15 seconds left the fill starts at 0.2. A length of
    // zero or less would make the division meaningless, so the fill is set to 1, and OnFrame
    // leaves such a timer alone.
    info.timerFill = sustainmentTime > 0 ? 1 - currTime / sustainmentTime : 1;
    // Set back by one frame, so the first step in OnFrame also counts the length of the current
    // frame.
    info.timerRealTime = Clock::realTime() - Clock::realDeltaTime();
    if (info.playerTimer) {
        Utils::SetActiveIfAny(info.playerTimer, true);
        info.playerTimer->set_fillAmount(info.timerFill);
    }
    GlowEffectActive(holeIndex, false);
    // A new timer on the player's own seat ends the warning of the last one. Timers at other seats
    // leave it running.
    if (holeIndex == myPlayerIndex) WarningGlow(false);
}

void WINDOW_BlackJackGameUI::CloseTimer(int holeIndex, int myPlayerIndex) {
    if (!IsSeat(holeIndex)) return;
    Utils::SetActiveIfAny(playerInfos[holeIndex].playerTimer, false);
    // The glow and the warning belong to this player's own seat, so another seat's timer ending
    // must not touch them.
    if (holeIndex != myPlayerIndex) return;
    GlowEffectActive(holeIndex, true);
    WarningGlow(false);
}

// Hiding does not pause the turn. OnFrame skips a hidden timer without moving its time stamp, so
// the first step after it is shown again adds the whole hidden time at once.
void WINDOW_BlackJackGameUI::PlayerTimerActive(int holeIndex, bool value) {
    if (IsSeat(holeIndex)) Utils::SetActiveIfAny(playerInfos[holeIndex].playerTimer, value);
}

void WINDOW_BlackJackGameUI::GlowEffectActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex)) return;
    for (const Handle<Node>& glow : playerInfos[holeIndex].glowEffects) Utils::SetActiveIfAny(glow, value);
}

void WINDOW_BlackJackGameUI::OnFrame() {
    WINDOWBase::OnFrame();
    const int64_t me = DB::Account().usn.value();
    for (PlayerInfo& info : playerInfos) {
        if (!IsShown(info.playerTimer) || info.sustainmentTime <= 0) continue;
        const double now = Clock::realTime();
        // Adds the share of the turn that has passed since the last step and stores the new time
        // stamp in the same expression. Half a second of a 10 second turn adds 0.05.
        info.timerFill +=
            static_cast<float>((now - std::exchange(info.timerRealTime, now)) / info.sustainmentTime);
        info.playerTimer->set_fillAmount(info.timerFill);
        info.playerTimer->set_color(TimerColor(info.playerTimer->fillAmount()));
        // The left side is the seconds remaining. In a 20 second turn the warning starts at a fill
        // of 0.75, since 0.25 times 20 is 5. It applies to a seat this account holds or one where
        // it is the COMMANDER_USN.
        if ((1 - info.timerFill) * info.sustainmentTime <= kWarningSeconds &&
            (info.COMMANDER_USN == me || info.USN == me))
            WarningGlow(true);
    }
}

void WINDOW_BlackJackGameUI::WarningGlow(bool value) {
    // The glow's own state tells whether a warning is running, so without that widget there is no
    // countdown and no sound either.
    if (!warningGlow) return;
    const Handle<Node> glow = warningGlow->node();
    if (value) {
        // OnFrame calls this on each frame of the last seconds. Without this return the pulse, the
        // countdown and its sound would start over every frame.
        if (glow->activeSelf()) return;
        warningGlow->set_value(0);
        glow->SetActive(true);
        // It pulses from the start of its swing while the warning lasts.
        warningGlow->ResetToBeginning();
        warningGlow->set_enabled(true);
        warningGlow->PlayForward();
        Utils::SetActiveIfAny(countDown, true);
        if (const auto animator = Utils::GetComponent<Animator>(countDown))
            animator->Play("CountDown", kCountDownFrom);
        if (const auto sounds = BlackJackSoundPlayers::instance) sounds->CountDown(true);
        // Decided once, when the warning starts. If the deal button appears later, its glow has to
        // be turned on through WarningButGlowActive.
        if (butDeal && butDeal->activeSelf()) Utils::SetActiveIfAny(warningButGlow, true);
        return;
    }
    // Runs whether or not a warning was on, so callers can end it without checking first.
    Utils::SetActiveIfAny(countDown, false);
    glow->SetActive(false);
    Utils::SetActiveIfAny(warningButGlow, false);
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->CountDown(false);
}

void WINDOW_BlackJackGameUI::WarningButGlowActive(bool value) {
    Utils::SetActiveIfAny(warningButGlow, value);
}
