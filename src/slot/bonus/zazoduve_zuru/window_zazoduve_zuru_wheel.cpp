/*
 * Plays the bonus wheel from a result that is already settled. SetBonusGameData stores the result,
 * the bet and the symbols' multiplier, and must come before OpenWindow, which starts the opening
 * and the spins side by side. Spin holds back until the centre pin has opened, then runs SpinOnce
 * for each prize and once more for a closing spin onto a covered segment. ShowPrize adds the prize
 * to the total and covers its segments, noting them in failIndexes. BonusGamePlaying waits on
 * isPlaying, and ResetWheel restores the wheel on closing.
 */
#include "slot/bonus/zazoduve_zuru/window_zazoduve_zuru_wheel.h"

#include <algorithm>

#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "model/define/slot_enums.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/shared/bonus_tables.h"
#include "slot/bonus/shared/wheel_spin.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/room/window_slot_win.h"
#include "ui/gui_controller.h"

namespace {

// Taken off a jackpot's key to get its JACKPOT_WIN_ANIMATION_TYPE: key 92 gives 2.
constexpr int kFirstJackpotSegment = 90;
constexpr uint8_t kGame = static_cast<uint8_t>(SLOT_GAME_ID::ZAZODUVE_ZURU);

// In seconds.
constexpr float kShowToMove = 0.8f;
constexpr float kMoveToPin = 0.7f;
constexpr float kWindUp = 0.5f;
constexpr float kTurn = 5.95f;
constexpr float kSettle = 0.6f;
constexpr float kSettleWait = 0.5f;

constexpr float kWindUpDegrees = 6;
constexpr float kWholeTurns = 7 * 360;
constexpr float kHalfSegment = 7.5f;

// From a multiplier to the position of its pin under CenterPins, so 10 uses child 6. CenterPin
// falls back on the entry for 1, which must therefore stay.
const std::map<int, int> kPinChildren = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {10, 6}};

constexpr std::string_view kMusic = "B_Slot_ZazoduveZuru_bonus";

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

// A node keeps one tween of each type, so a second call on the same node takes over the first
// one's tween. Every setting is written again, the empty default curve included, so that nothing
// carries over from the last use.
template <class Tween, class T>
Handle<Tween> PlayTween(Handle<Node> node, float seconds, T from, T to, Curve curve = {},
                        UxTween::Style style = UxTween::Style::Once) {
    const Handle<Tween> tween = node->GetOrAddComponent<Tween>();
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->curve = std::move(curve);
    tween->style = style;
    tween->Replay();
    return tween;
}

}  // namespace

Handle<WINDOW_ZazoduveZuru_Wheel> WINDOW_ZazoduveZuru_Wheel::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_ZazoduveZuru_Wheel>(
        "slot/zazoduvezuru/blueprints", "WINDOW_ZazoduveZuru_Bonus", WINDOW_KEY::zazoduve_zuru_wheel);
}

void WINDOW_ZazoduveZuru_Wheel::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    isPlaying = false;
    wheelValues = BonusTables::WheelValues("ZazoduveZuru");
    // A jackpot entry of the result carries the prize's value, while the wheel marks its segment
    // with the key. These maps lead from the value to the segment and to the banner.
    for (const BonusTables::Prize& jackpot : BonusTables::WheelJackpots()) {
        valueToJackpotType[jackpot.value] = jackpot.key;
        valueToAnimType[jackpot.value] =
            static_cast<JACKPOT_WIN_ANIMATION_TYPE>(jackpot.key - kFirstJackpotSegment);
    }

    animator = node()->GetComponent<Animator>();
    tweenRotation = node()->Get<UxTweenRotation>("ZazoduveZuru_BONUS_wheel/Wheel");
    for (const auto& [multiplier, child] : kPinChildren)
        centerPins[multiplier] = node()->Get("CenterPins")->children().at(child);
    failCovers = node()->Get("ZazoduveZuru_BONUS_wheel/Wheel/FailCovers")->children();
    winLight = node()->Get("ZazoduveZuru_BONUS_WINlight");
    coinEffect = node()->Get("money/Win_fx_02");
    currentWinMoney = node()->Get<UxLabel>("money/panel/Money");
    totalWinMoney = node()->Get<UxLabel>("totalwin/Money");
    radialMask = node()->Get<Ux2DSprite>("ZazoduveZuru_BONUS_wheel/BlackMask");
    waveEffect = node()->Get("Fx_spin/fx_spintwin4");
    originCurve = node()->Get<UxTweenRotation>("curves/origin")->curve;
    reboundCurve = node()->Get<UxTweenRotation>("curves/rebound")->curve;
    // The loop curve starts and ends at 0, so a repeated pulse joins up without a jump. The wave
    // curve starts and ends at 1, which is the pin's full size.
    openBoundCurve = Curve::Through({{0, 0}, {0.8f, 1.5f}, {1, 1}});
    waveBoundCurve = Curve::Through({{0, 1}, {0.2f, 0}, {0.5f, 5}, {0.8f, 0}, {1, 1}});
    loopBoundCurve = Curve::Through({{0, 0}, {0.8f, 0.6f}, {1, 0}});

    const auto gui = GUIController::instance();
    WINDOW_Slot_Win::Regist();
    jackpotWin = WINDOW_Slot_Jackpot_Win::Regist();
    // Taken before any spin. ResetWheel returns to this angle together with currentPieceIndex 0,
    // and the two must go on matching.
    initialLocalAngle = tweenRotation->node()->localEulerAngles();
}

void WINDOW_ZazoduveZuru_Wheel::SetBonusGameData(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney) {
    wheelResult = std::move(result);
    this->betMoney = std::move(betMoney);
    const auto& packet = DB::Packet();
    std::vector<uint8_t> symbols;
    // The room's entry reply serves a bonus resumed on entering. A spin reply, where there is one,
    // replaces its symbols, so the order of these two lines matters.
    if (const auto entry = packet.enterSlotRoomAck.value()) symbols = entry->m_ResultSlotReel.m_SymbolList;
    if (const auto spin = packet.spin_reel_ack.value()) symbols = spin->m_ResultSlotReel.m_SymbolList;
    bonusMultiplier = MultiplierOf(symbols);
}

// Key 7 counts 2, key 8 counts 3, key 9 counts 5 and anything else 1. A 7 in cell 1 and a 9 in
// cell 4 give 2 * 5 = 10. A cell beyond the list counts 1, so an empty list gives 1.
int WINDOW_ZazoduveZuru_Wheel::MultiplierOf(const std::vector<uint8_t>& symbols) {
    int multiplier = 1;
    for (const size_t cell : {1, 4}) {
        const int key = cell < symbols.size() ? symbols[cell] : 0;
        multiplier *= key == 7 ? 2 : key == 8 ? 3 : key == 9 ? 5 : 1;
    }
    return multiplier;
}

void WINDOW_ZazoduveZuru_Wheel::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Set before the routines start, so that BonusGamePlaying, called after the opening, does not
    // return at once.
    isPlaying = true;
    StartRoutine(Opening());
    StartRoutine(Spin());
}

void WINDOW_ZazoduveZuru_Wheel::CloseWindow() {
    ResetWheel();
    WINDOWBase::CloseWindow();
}

void WINDOW_ZazoduveZuru_Wheel::DestroyWindow() {
    wheelResult = nullptr;
    centerPins.clear();
    failCovers.clear();
    failIndexes.clear();
    WINDOWBase::DestroyWindow();
}

// Returns when Spin has finished or when ResetWheel clears the flag, so closing the window early
// releases the waiting game too.
Routine WINDOW_ZazoduveZuru_Wheel::BonusGamePlaying() {
    co_yield WaitWhile([this] { return isPlaying; });
}

Routine WINDOW_ZazoduveZuru_Wheel::Opening() {
    animator->set_enabled(true);
    animator->Play("ZazoduveZuru_Bonus_open");
    // Started as an effect rather than as background music, which is why Spin ends it with
    // StopSFX.
    SoundController::instance()->PlaySFX(kMusic, true);
    PlaySFX("E_Slot_ZazoduveZuru_wheelshow");
    co_yield Seconds(kShowToMove);
    PlaySFX("E_Slot_ZazoduveZuru_wildmove");
    co_yield Seconds(kMoveToPin);
    // Comes 0.8 + 0.7 = 1.5 seconds after opening. The pin then grows for 0.8 seconds, and its end
    // is what lets Spin begin.
    OpenCenterPin();
    animator->Play("ZazoduveZuru_Bonus_spin");
}

Handle<Node> WINDOW_ZazoduveZuru_Wheel::CenterPin() const {
    const auto pin = centerPins.find(bonusMultiplier);
    return pin != centerPins.end() ? pin->second : centerPins.at(1);
}

void WINDOW_ZazoduveZuru_Wheel::OpenCenterPin() {
    const Handle<Node> pin = CenterPin();
    pin->SetActive(true);
    pin->set_localScale({0.4f, 0.4f, 1});
    centerPinScale =
        PlayTween<UxTweenScale>(pin, 0.8f, Vector3{0.4f, 0.4f, 1}, Vector3{1, 1, 1}, openBoundCurve);
    // Added for one call only, since the same tween is played again as an endless pulse.
    centerPinScale->onFinished.AddOnce({this, &WINDOW_ZazoduveZuru_Wheel::OnCenterPinOpened});
}

void WINDOW_ZazoduveZuru_Wheel::OnCenterPinOpened() {
    ready = true;
    const Handle<Node> pin = CenterPin();
    centerPinScale = PlayTween<UxTweenScale>(pin, 0.8f, Vector3{1, 1, 1}, Vector3{1.2f, 1.2f, 1},
                                             loopBoundCurve, UxTween::Style::Loop);
    centerPinRotation =
        PlayTween<UxTweenRotation>(pin, 3, Vector3{0, 0, -4}, Vector3{0, 0, 4}, {}, UxTween::Style::PingPong);
}

Routine WINDOW_ZazoduveZuru_Wheel::Spin() {
    // The flag is cleared in ResetWheel, so each opening waits for its own pin.
    co_yield WaitUntil([this] { return ready; });
    animator->Play("ZazoduveZuru_Bonus_spin");
    totalWin = 0;
    const auto& entries = wheelResult->m_BonusResultList;
    // One turn more than there are prizes: with two entries, turns 0 and 1 show them and turn 2 is
    // the closing spin.
    for (size_t k = 0; k <= entries.size(); ++k) {
        const bool isMiss = k == entries.size();
        // Nothing is covered when no prize was on the wheel, and so the closing spin has no goal.
        if (isMiss && failIndexes.empty()) break;
        co_yield SpinOnce(isMiss ? 0 : entries[k].m_byType, isMiss ? 0 : entries[k].m_nValue, isMiss);
        if (isMiss) break;
    }
    co_yield Seconds(0.5f);
    SoundController::instance()->StopSFX(kMusic);
    isPlaying = false;
}

Routine WINDOW_ZazoduveZuru_Wheel::SpinOnce(int type, int value, bool isMiss) {
    // For a multiple of the bet, the value is also the segment's mark. A jackpot's value has to be
    // translated to its key, and the closing spin takes the mark of a random covered segment.
    int segment = value;
    if (isMiss) {
        // SetWheel picks again among all segments with this value. ShowPrize covers every segment
        // of a value together, so whichever it picks is covered.
        segment = wheelValues.at(static_cast<size_t>(
            failIndexes.at(static_cast<size_t>(Random::Range(0, static_cast<int>(failIndexes.size()))))));
    } else if (type == 1) {
        const auto jackpot = valueToJackpotType.find(value);
        segment = jackpot != valueToJackpotType.end() ? jackpot->second : 0;
    }

    waveEffect->SetActive(true);
    PlaySFX("E_Slot_ZazoduveZuru_wildmove");
    co_yield WindUp(kWindUp, kWindUpDegrees);

    waveEffect->SetActive(false);
    const int direction = Random::Range(0, 2);
    const float target = SetWheel(segment, direction, kWindUpDegrees);
    // The settle of the spin before left the rebound curve on this tween.
    tweenRotation->curve = originCurve;
    tweenRotation->Replay();
    PlaySFX("E_Slot_ZazoduveZuru_wheelstart");
    co_yield Seconds(spinDuration);

    // Read back from the wheel, so that the settle starts exactly where the turn left it.
    const float stoppedAt = tweenRotation->node()->localEulerAngles().z;
    // Must match the half that SetWheel chose for the same direction: 1 stops 7.5 degrees past the
    // middle and turns back, 0 stops short and goes on.
    const float settle = direction == 1 ? kHalfSegment : -kHalfSegment;
    PlayTween<UxTweenRotation>(tweenRotation->node(), kSettle, Vector3{0, 0, stoppedAt},
                               Vector3{0, 0, stoppedAt + settle}, reboundCurve);
    co_yield Seconds(kSettleWait);

    winLight->SetActive(true);
    PlaySFX("E_Slot_ZazoduveZuru_wheelend");
    co_yield Seconds(0.1f);
    // The waits of 0.5 and 0.1 seconds add up to the settle's 0.6. The tween is switched off
    // before the exact angle is set, so that it cannot write over it and no error builds up over
    // the spins.
    tweenRotation->set_enabled(false);
    tweenRotation->node()->set_localEulerAngles({0, 0, target});

    if (isMiss) {
        // The pin's pulse and sway run without end, so they are stopped before its angle and scale
        // are put straight.
        if (centerPinScale) centerPinScale->set_enabled(false);
        if (centerPinRotation) centerPinRotation->set_enabled(false);
        CenterPin()->set_localEulerAngles({0, 0, 0});
        CenterPin()->set_localScale({1, 1, 1});
        co_yield Seconds(0.5f);
        co_return;
    }
    co_yield Seconds(0.5f);
    co_yield ShowPrize(type, value, segment);
}

Routine WINDOW_ZazoduveZuru_Wheel::ShowPrize(int type, int value, int segment) {
    // With a bet of 100, a value of 20 and a multiplier of 6, base is 2000 and win is 12000. The
    // jackpot banner and the label first show base, and only then does the label count up to win.
    const BigInteger base = betMoney * value;
    const BigInteger win = base * bonusMultiplier;
    const auto banner = valueToAnimType.find(value);
    if (type == 1 && banner != valueToAnimType.end() && jackpotWin) {
        jackpotWin->Play(banner->second, base, kGame, nullptr);
        PlaySFX("E_Slot_ZazoduveZuru_jackpotwin");
        // Also stops waiting if the jackpot window goes away in the meantime.
        co_yield WaitWhile([this] { return jackpotWin && jackpotWin->isPlaying; });
    }

    currentWinMoney->set_text(Utils::Get_LongMoneyString(base));
    PlayTween<UxTweenAlpha>(currentWinMoney->node(), 0.6f, 0.f, 1.f);
    co_yield Seconds(1.1f);
    // With a multiplier of 1 both amounts are the same, and there is nothing to count up.
    if (bonusMultiplier >= 2) {
        const Handle<Node> pin = CenterPin();
        Job::Make(Utils::Counter(base, win, 1.6f, currentWinMoney));
        animator->Play("ZazoduveZuru_Bonus_get");
        centerPinScale =
            PlayTween<UxTweenScale>(pin, 1.6f, Vector3{0.75f, 0.75f, 1}, Vector3{1, 1, 1}, waveBoundCurve);
        coinEffect->SetActive(true);
        PlaySFX("E_Slot_ZazoduveZuru_wheelxwin");
        co_yield Seconds(0.7f);
        animator->Play("ZazoduveZuru_Bonus_spin");
        co_yield Seconds(0.9f);
        coinEffect->SetActive(false);
        centerPinScale = PlayTween<UxTweenScale>(pin, 1.5f, Vector3{1, 1, 1}, Vector3{1.1f, 1.1f, 1},
                                                 loopBoundCurve, UxTween::Style::Loop);
        co_yield Seconds(0.7f);
    }

    const Handle<Node> label = currentWinMoney->node();
    PlayTween<UxTweenAlpha>(label, 0.5f, 1.f, 0.f);
    PlaySFX("E_Slot_ZazoduveZuru_wheelwinadd");
    UxTweenPosition::Begin(label, 0.5f, totalWinMoney->node()->position(), true);
    PlayTween<UxTweenScale>(label, 0.5f, Vector3{1, 1, 1}, Vector3{0.2f, 0.2f, 1});
    co_yield Seconds(0.5f);
    // The label is used again for the next prize, so its tweens are stopped before it goes back to
    // its place and size. It stays transparent until the next prize fades it in.
    label->GetComponent<UxTweenPosition>()->set_enabled(false);
    label->set_localPosition({0, 0, 0});
    label->GetComponent<UxTweenScale>()->set_enabled(false);
    label->set_localScale({1, 1, 1});
    // The counter needs the old total as its start, so it is kept before the win is added.
    const BigInteger before = totalWin;
    totalWin += win;
    Job::Make(Utils::Counter(before, totalWin, 0.5f, totalWinMoney));
    co_yield Seconds(0.7f);

    // Goes by the segment's mark and not by the prize's value, which differ for a jackpot. A mark
    // that is not on the wheel covers nothing.
    for (const int index : GetWheelindexes(segment)) {
        failIndexes.push_back(index);
        const Handle<Node> cover = failCovers.at(static_cast<size_t>(index));
        cover->SetActive(true);
        PlayTween<UxTweenAlpha>(cover, 1, 0.f, 1.f);
    }
    winLight->SetActive(false);
    co_yield Seconds(1);
}

Routine WINDOW_ZazoduveZuru_Wheel::WindUp(float seconds, float degrees) {
    co_yield WheelSpin::WindUp(tweenRotation->node(), seconds, degrees);
}

// Seven turns clockwise and the way to the segment, ending half a segment short of it or past it; returns
// the angle of the segment's middle, which the settle reaches.
float WINDOW_ZazoduveZuru_Wheel::SetWheel(int segmentValue, int direction, float windUp) {
    spinDuration = kTurn;
    // The wheel's tween is shared with the settle, so its style is set again for every turn.
    tweenRotation->style = UxTween::Style::Once;
    const int index = GetWheelIndex(segmentValue);
    // Stores the new index while reading the old one, so the next spin is measured from where this
    // one ends.
    const int distance = index - std::exchange(currentPieceIndex, index);
    const float half = direction == 0 ? -kHalfSegment : kHalfSegment;
    // From index 3 to 10 this is 7 segments plus 2520 degrees. From 10 to 3 the distance is -7,
    // which only shortens the seven turns, so the wheel never runs backwards.
    const float turn = kSegmentDegrees * static_cast<float>(distance) + kWholeTurns;
    const float angle = WheelSpin::Aim(tweenRotation, kTurn, half + turn, windUp);
    return angle - turn - windUp;
}

void WINDOW_ZazoduveZuru_Wheel::ResetWheel() {
    tweenRotation->set_enabled(false);
    tweenRotation->node()->set_localEulerAngles(initialLocalAngle);
    currentPieceIndex = 0;
    ready = false;
    isPlaying = false;
    winLight->SetActive(false);
    radialMask->set_fillAmount(1);
    // failIndexes names the covers to undo, so it is cleared only after this loop. A fade still
    // running is stopped first, or it would raise the alpha again.
    for (const int index : failIndexes) {
        const Handle<Node> cover = failCovers.at(static_cast<size_t>(index));
        if (const auto fade = cover->GetComponent<UxTweenAlpha>()) fade->set_enabled(false);
        cover->GetComponent<UxWidget>()->set_alpha(0);
        cover->SetActive(false);
    }
    failIndexes.clear();
    for (const auto& [multiplier, pin] : centerPins) pin->SetActive(false);
    totalWin = 0;
    totalWinMoney->set_text("0");
    currentWinMoney->set_text("");
    const Handle<Node> label = currentWinMoney->node();
    if (const auto fade = label->GetComponent<UxTweenAlpha>()) fade->onFinished.Clear();
    if (const auto scale = label->GetComponent<UxTweenScale>()) scale->onFinished.Clear();
}

int WINDOW_ZazoduveZuru_Wheel::GetWheelIndex(int value) const {
    const std::vector<int> indexes = GetWheelindexes(value);
    if (indexes.empty()) {
        Debug::LogErrorFormat("Can't find the value : {0} in array", value);
        return 0;
    }
    // The upper bound is exclusive, so the list must not be empty here; the check above sees to
    // that.
    return indexes.at(static_cast<size_t>(Random::Range(0, static_cast<int>(indexes.size()))));
}

// Gives the positions of all segments with this value, in wheel order: for 5 in {5, 2, 5} it
// returns 0 and 2.
std::vector<int> WINDOW_ZazoduveZuru_Wheel::GetWheelindexes(int value) const {
    std::vector<int> indexes;
    for (size_t i = 0; i < wheelValues.size(); ++i) {
        if (wheelValues[i] == value) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}
