/*
 * Runs a double wheel bonus from opening to slide-out as a state machine: OnFrame advances the
 * wheels and the clock, and Step acts on the current mode. The wheels stop one after the other,
 * the win counts up from its share before the multipliers to the full sum, and the window closes
 * itself. m_WheelBonusResut must be set before OpenWindow, which derives the starting sum from it.
 * BonusGamePlaying ends when mode reaches kDone.
 */
#include "slot/bonus/dodar_izira/window_piggy_bank_wheel.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "hud/prizes/proc_wheel.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/shared/bonus_tables.h"
#include "slot/room/bonus_rules.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kFirstDegree = 17.5f;
constexpr float kSegmentDegrees = 36;

// Degrees a second, and a second squared.
constexpr float kHighSpeed = 360;
constexpr float kLowSpeed = 100;
constexpr float kSpeedChange = 200;

// In seconds.
constexpr float kTurning = 4;
constexpr float kBetweenStops = 2;
constexpr float kBeforeCount = 0.4f;
constexpr float kCount = 2;
constexpr float kShown = 2;
constexpr float kLeaving = 0.5f;
constexpr float kSlideSpeed = 1400;  // pixels a second, downwards

constexpr std::string_view kSpinSound = "E_Slot_DodarIzira_Wheelspin";

template <size_t N>
std::array<int, N> Row(std::string_view wheel) {
    const std::vector<int> values = BonusTables::WheelValues(wheel);
    std::array<int, N> row{};
    // A table shorter than N leaves zeros at the end, and a longer one is cut off.
    std::copy_n(values.begin(), std::min(values.size(), N), row.begin());
    return row;
}

}  // namespace

void WINDOW_PiggyBank_Wheel::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    // Segment 0 stops at 17.5 degrees, segment 1 at 53.5, and so on up to 341.5 for segment 9.
    for (size_t i = 0; i < case_degree.size(); ++i)
        case_degree[i] = kFirstDegree + kSegmentDegrees * static_cast<float>(i);
    scale_wheel_small = Row<10>("DodarIzira_Small");
    scale_wheel_big = Row<10>("DodarIzira_Big");

    tf_wheel_1 = node()->Get("WHEEL/Wheels_spin");
    tf_wheel_2 = node()->Get("WHEEL/Wheels_spin_02");
    go_spin_stop = node()->Get("WHEEL/PRIZE_Big");
    go_spin_start = node()->Get("WHEEL/wheel_box");
    ulg_win = node()->Get<UxLabel>("Score_popup/Text_Money");
    go_numend = node()->Get("Score_popup/Popup_numend");
    m_aniWinMoney = go_numend->GetComponent<Animator>();
    m_aniOpening = node()->GetComponent<Animator>();
    black = node()->Get<UxTexture>("Black");
    // Held still until OpenWindow enables it and starts the opening clip.
    m_aniOpening->set_enabled(false);
    go_numend->SetActive(false);
}

void WINDOW_PiggyBank_Wheel::OpenWindow() {
    WINDOWBase::OpenWindow();
    black->set_alpha(0);
    node()->set_localPosition({0, 0, 0});
    // A multiplier of 0 would leave no share of the bet: the whole win shows from the start.
    const int small = Multiplier(0), big = Multiplier(1);
    // A win of 6000 with multipliers 2 and 5 starts from 600. Whole-number division may drop a
    // remainder, which is why the count ends by setting the full win instead of multiplying back.
    original = small > 0 && big > 0 ? WholeWin() / small / big : WholeWin();
    cur = original;
    go_spin_start->SetActive(false);
    go_spin_stop->SetActive(false);

    ProcWheel::Init();
    // Step addresses the wheels by number: this one, with the big values, is 0 and the next, with
    // the small values, is 1. Swapping the two calls would send each stop to the wrong wheel.
    ProcWheel::InsertWheel(true, kHighSpeed, kSpeedChange, kLowSpeed, kSpeedChange, tf_wheel_1);
    ProcWheel::InsertWheel(false, kHighSpeed, kSpeedChange, kLowSpeed, kSpeedChange, tf_wheel_2);
    ulg_win->set_text(Utils::GetMoneyCommaString(original));

    m_aniOpening->set_enabled(true);
    m_aniOpening->Play("WINDOW_PiggyBank_Wheel_openani");
    go_numend->SetActive(false);
    SetMode(0);
    const auto sound = SoundController::instance();
    sound->PlayBGM("B_Slot_DodarIzira_Wheel", true, 1);
    sound->PlaySFX("E_Slot_DodarIzira_Wheelshow");
}

void WINDOW_PiggyBank_Wheel::CloseWindow() {
    // Matches the ProcWheel::Init in OpenWindow.
    ProcWheel::Close();
    WINDOWBase::CloseWindow();
}

Routine WINDOW_PiggyBank_Wheel::BonusGamePlaying(bool /*isSkip*/) {
    WINDOWBase::OpenWindow();
    OpenWindow();
    // OpenWindow has just set mode 0, so a kDone left from an earlier run cannot end this wait
    // early.
    co_yield WaitUntil([this] { return mode == kDone; });
}

void WINDOW_PiggyBank_Wheel::SetMode(int m) {
    mode = m;
    // Each phase measures its time from its own start.
    time = 0;
}

void WINDOW_PiggyBank_Wheel::OnFrame() {
    UpdateMe();
    // Once done, neither the wheels nor the phases are stepped until OpenWindow starts over.
    if (mode == kDone) return;
    ProcWheel::Process();
    time += Clock::deltaTime();
    Step();
}

void WINDOW_PiggyBank_Wheel::Step() {
    const auto sound = SoundController::instance();
    switch (mode) {
        case 0:
            // Fades in over one second, and the clamp holds it at 1 if the opening clip runs
            // longer.
            black->set_alpha(std::min(1.f, black->alpha() + Clock::deltaTime()));
            if (m_aniOpening->normalizedTime() < 0.99f) return;
            m_aniOpening->set_enabled(false);
            ProcWheel::Spin(0);
            ProcWheel::Spin(1);
            // Switched off first, so that the node is activated anew even if it was already on.
            go_spin_start->SetActive(false);
            go_spin_start->SetActive(true);
            sound->PlaySFX(kSpinSound, true);
            return SetMode(1);
        case 1:
            if (time < kTurning) return;
            ProcWheel::Stop(1, StopAngle(scale_wheel_small, Multiplier(0)));
            return SetMode(2);
        case 2:
            // Holds the clock at zero while the inner wheel is still slowing down, so the two
            // seconds count from its standstill and not from the stop request.
            if (!ProcWheel::IsStop(1)) time = 0;
            if (time < kBetweenStops) return;
            sound->StopSFX(kSpinSound);
            ProcWheel::Stop(0, StopAngle(scale_wheel_big, Multiplier(1)));
            return SetMode(3);
        case 3:
            if (!ProcWheel::IsStop(0)) return;
            sound->StopSFX(kSpinSound);
            go_spin_stop->SetActive(true);
            return SetMode(40);
        case 40:
            if (time < kBeforeCount) return;
            sound->PlaySFX("E_Slot_DodarIzira_Wheelmoney");
            // Because SetMode is bypassed, the count begins at about 0.4 seconds, a fifth of the
            // way up, and takes about 1.6 seconds on screen.
            mode = 4;  // the count's clock runs on
            return;
        case 4:
            if (time < kCount) {
                const auto milliseconds = static_cast<int64_t>(time * 1000);
                // Multiplied before dividing, so the whole-number arithmetic keeps its precision.
                // From 600 to 6000 at 0.5 seconds: 600 + 5400 * 500 / 2000 = 1950.
                cur = original + (WholeWin() - original) * milliseconds / static_cast<int64_t>(kCount * 1000);
                ulg_win->set_text(Utils::GetMoneyCommaString(cur));
                return;
            }
            go_numend->SetActive(true);
            m_aniWinMoney->Play("WINDOW_PiggyBank_Wheel_numend");
            cur = WholeWin();
            ulg_win->set_text(Utils::GetMoneyCommaString(cur));
            return SetMode(5);
        case 5:
            if (time >= kShown) SetMode(6);
            return;
        case 6:
            if (time < kLeaving) {
                // Reaches 0 at 0.5 seconds, just as the phase ends, when the window has slid about
                // 700 pixels down. OpenWindow puts the position back.
                black->set_alpha(1 - 2 * time);
                node()->set_localPosition({0, -kSlideSpeed * time, 0});
                return;
            }
            black->set_alpha(0);
            // Set before closing, so that the waiting routine can finish and no further step runs
            // on the closed window.
            SetMode(kDone);
            GUIController::instance()->CloseWindow(key());
            return;
        default: return;
    }
}

BigInteger WINDOW_PiggyBank_Wheel::WholeWin() const {
    // Without a result the win is 0, and the count stays at 0 throughout.
    return m_WheelBonusResut ? BonusRules::WinOf(*m_WheelBonusResut) : 0;
}

int WINDOW_PiggyBank_Wheel::Multiplier(size_t entry) const {
    // A missing result or entry gives 0, which OpenWindow takes as a reason not to divide.
    if (!m_WheelBonusResut || entry >= m_WheelBonusResut->m_BonusResultList.size()) return 0;
    return m_WheelBonusResut->m_BonusResultList[entry].m_nValue;
}

// Of the last segment with the value; 0, between two segments, for one that none has.
float WINDOW_PiggyBank_Wheel::StopAngle(const std::array<int, 10>& wheel, int value) const {
    float angle = 0;
    for (size_t i = 0; i < wheel.size(); ++i) {
        // The loop does not stop at a match, so later ones win: a value on segments 2 and 7 gives
        // 17.5 + 7 * 36 = 269.5.
        if (wheel[i] == value) angle = case_degree[i];
    }
    return angle;
}
