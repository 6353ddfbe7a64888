/*
 * Runs the free-bonus choice as a small state machine driven frame by frame. OpenWindow starts a
 * run: StartRun settles at once whether the major set applies, and OnFrame then adds the frame's
 * time and lets Step move from mode to mode. A click does nothing but write select, which Step
 * reads while the boxes can be chosen; a countdown window and an automatic pick take over from an
 * idle player. The last step puts the boxes back, closes the window and then hands the set to the
 * machine.
 */
#include "slot/bonus/lampof_ginie/window_lampof_genie_multigame.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/room/window_count_down.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kBoxes = 3;
constexpr uint8_t kMajorFreeSpinIndex = 2;

// In seconds.
constexpr float kAppear = 2;
// Counted, like TIME_CHOOSE_LIMIT, from the moment the boxes can be chosen: the countdown opens at
// 30 seconds and has ten to run before this.
constexpr float kAutomaticPick = 40;
constexpr float kClickEffect = 0.3f;
constexpr float kOpen = 0.1f;
constexpr float kShown = 3;
constexpr float kClosing = 3;

// In the multiplier pictures.
constexpr size_t kSmallPicked = 0;
constexpr size_t kSmallUnpicked = 1;
constexpr size_t kBigPicked = 2;
constexpr size_t kBigUnpicked = 3;

constexpr std::string_view kSelectMusic = "B_Slot_Genie_Freespinselect";
constexpr std::string_view kChestMusic = "E_Slot_Genie_Chestopen";

}  // namespace

REGISTER_COMPONENT(WINDOW_LampofGenie_multigame);

// The blueprint binds its nodes and clicks by these names, so a name changed here has to change
// there too.
void WINDOW_LampofGenie_multigame::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    fields.Add("go_eff_click", go_eff_click);
    fields.Add("anim_open_box", anim_open_box);
    fields.Add("go_box", go_box);
    fields.Add("go_box_ok", go_box_ok);
    fields.Add("go_box_off", go_box_off);
    fields.Add("spr_box_ok", spr_box_ok);
    fields.Add("spr_box_off", spr_box_off);
    fields.Add("go_str_choose", go_str_choose);
    fields.Add("go_str_7x", go_str_7x);
    fields.Add("spr_scales", spr_scales);
    fields.Method("OnClick1", this, &WINDOW_LampofGenie_multigame::OnClick1);
    fields.Method("OnClick2", this, &WINDOW_LampofGenie_multigame::OnClick2);
    fields.Method("OnClick3", this, &WINDOW_LampofGenie_multigame::OnClick3);
}

void WINDOW_LampofGenie_multigame::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view /*sortingLayerName*/) {
    WINDOWBase::Init(key, parent, "");
    m_windowCountDown = nullptr;
    animator = node()->GetComponent<Animator>();
}

void WINDOW_LampofGenie_multigame::OpenWindow() {
    WINDOWBase::OpenWindow();
    StartRun();
}

// Also ends a countdown that is still on screen when the window closes before a box was picked.
void WINDOW_LampofGenie_multigame::CloseWindow() {
    WINDOWBase::CloseWindow();
    OnCountDownEnd();
}

void WINDOW_LampofGenie_multigame::DestroyWindow() {
    animator = nullptr;
    WINDOWBase::DestroyWindow();
}

void WINDOW_LampofGenie_multigame::SetDepth(int depth) {
    SetDepthOrderFree(depth);
}

// Restarts both clocks, so a wait in Step is measured from the start of its own mode.
void WINDOW_LampofGenie_multigame::SetMode(int mode) {
    this->mode = mode;
    time = 0;
    time_choose = 0;
}

// The server's choice: the free-spin index of the spin that won the free spins, or else of the result with
// which the room was entered. Only with neither is it left to chance.
bool WINDOW_LampofGenie_multigame::IsMajorSet() {
    // The range is split at 1, so both sets are equally likely; a packet found below overwrites
    // the draw.
    bool isMajor = Random::Range(0.f, 2.f) < 1;
    const auto& packet = DB::Packet();
    if (const auto spin = packet.spin_reel_ack.value())
        isMajor = spin->m_ResultSlotReel.m_byFreeSpinIndex == kMajorFreeSpinIndex;
    else if (const auto entry = packet.enterSlotRoomAck.value())
        isMajor = entry->m_ResultSlotReel.m_byFreeSpinIndex == kMajorFreeSpinIndex;
    return isMajor;
}

void WINDOW_LampofGenie_multigame::StartRun() {
    is_counter = false;
    go_str_choose->SetActive(true);
    go_str_7x->SetActive(false);
    // Fixed before a box can be chosen, so OpenBoxes has to arrange the pictures to suit the set
    // and not the other way round.
    is_major = IsMajorSet();
    Debug::LogFormat("is_major - {0}", is_major);
    SetMode(MODE_APPEAR);
    animator->Play("Lamp_multi_open");
    const auto sound = SoundController::instance();
    sound->PlayBGM(kSelectMusic, true, 1);
    sound->PlaySFX("E_Slot_Genie_Freespinstart");
}

void WINDOW_LampofGenie_multigame::OnFrame() {
    UpdateMe();
    time += Clock::deltaTime();
    Step();
}

void WINDOW_LampofGenie_multigame::Step() {
    const auto sound = SoundController::instance();
    switch (mode) {
        case MODE_APPEAR:
            if (time < kAppear) return;
            SetMode(MODE_CHOOSE_BOX);
            // Also drops the pick of an earlier opening, which StartRun leaves in select; without
            // this the first choosing frame would take it.
            select = -1;  // a touch while they appeared
            return;
        case MODE_CHOOSE_BOX:
            time_choose += Clock::deltaTime();
            // is_counter lets the countdown open once. The automatic pick sits in the other branch
            // and so comes in a later frame: at 30 seconds the countdown opens, at 40 with select
            // still -1 a box is picked.
            if (!is_counter && time_choose >= TIME_CHOOSE_LIMIT) {
                is_counter = true;
                OnCountDownStart();
            } else if (is_counter && time_choose >= kAutomaticPick && select < 0) {
                select = std::min(Random::Range(0, 2), 2);
                OnCountDownEnd();
            }
            // From here on a touch and an automatic pick are treated alike.
            if (select < 0) return;
            sound->PlaySFX("E_Slot_Genie_Freespinselect");
            OnCountDownEnd();
            Debug::LogFormat("select - {0}", select);
            go_eff_click.at(static_cast<size_t>(select))->SetActive(true);
            return SetMode(MODE_EFF_CLICK);
        case MODE_EFF_CLICK:
            // From the pick to the report to the machine the waits add up to 6.4 seconds: 0.3 for
            // the click effect, 0.1 for the opening, 3 for the pictures and 3 for the closing.
            if (time < kClickEffect) return;
            anim_open_box.at(static_cast<size_t>(select))->GetComponent<Animator>()->Play(str_box_anim[1]);
            SetMode(MODE_OPEN_BOX);
            sound->PlayBGM(kChestMusic, true, 1);
            return;
        case MODE_OPEN_BOX:
            if (time < kOpen) return;
            OpenBoxes();
            SetMode(MODE_SHOW_SCALES);
            go_str_choose->SetActive(false);
            go_str_7x->SetActive(true);
            sound->PlaySFX("E_Slot_Genie_Picknext");
            return;
        case MODE_SHOW_SCALES:
            if (time < kShown) return;
            animator->Play("Lamp_multi_close");
            SetMode(MODE_BOMB);
            sound->PlaySFX("E_Slot_Genie_Magicbox");
            return;
        case MODE_BOMB:
            // A back key pressed meanwhile closes nothing here: the window closes itself once the boxes are
            // gone.
            if (time < kClosing) return;
            RestoreBoxes();
            GUIController::instance()->CloseWindow(key());
            sound->StopBGM();
            // Told last, with this window closed and its music stopped, because SetFreeBonus
            // brings up the machine's wheel.
            if (ginie) ginie->SetFreeBonus(is_major ? 1 : 0);
            return;
        default: return;
    }
}

// The picked box shows the big multipliers when the major set was decided; else one of the two others does.
void WINDOW_LampofGenie_multigame::OpenBoxes() {
    const int picked = select;
    int big = picked;
    if (!is_major) {
        const int other = Random::Range(0, 2);
        // Adding 1 or 2 to the pick, modulo 3, lands on one of the other boxes and never on the
        // pick itself: picked 2 with other 1 gives (2 + 1 + 1) % 3 = 1.
        big = (picked + 1 + other) % kBoxes;
    }
    for (int i = 0; i < kBoxes; ++i) {
        const auto box = static_cast<size_t>(i);
        const bool isPicked = i == picked;
        // With box 0 picked and big at 2, box 0 shows kSmallPicked, box 1 kSmallUnpicked and box 2
        // kBigUnpicked.
        const size_t scale =
            i == big ? (isPicked ? kBigPicked : kBigUnpicked) : (isPicked ? kSmallPicked : kSmallUnpicked);
        go_box.at(box)->SetActive(false);
        const Handle<Node> shown = (isPicked ? spr_box_ok : spr_box_off).at(box);
        shown->GetComponent<Ux2DSprite>()->set_sprite2D(
            spr_scales.at(scale)->GetComponent<Ux2DSprite>()->sprite2D());
        go_box_ok.at(box)->SetActive(isPicked);
        go_box_off.at(box)->SetActive(!isPicked);
    }
}

// Undoes OpenBoxes and the click effect on all three boxes, whichever was picked, so that the next
// opening starts with shut boxes.
void WINDOW_LampofGenie_multigame::RestoreBoxes() {
    for (size_t box = 0; box < kBoxes; ++box) {
        go_box.at(box)->SetActive(true);
        go_box_ok.at(box)->SetActive(false);
        go_box_off.at(box)->SetActive(false);
        go_eff_click.at(box)->SetActive(false);
        anim_open_box.at(box)->GetComponent<Animator>()->Play(str_box_anim[0]);
    }
}

void WINDOW_LampofGenie_multigame::OnCountDownStart() {
    const auto gui = GUIController::instance();
    m_windowCountDown = WINDOW_CountDown::Regist();
    // Without a countdown window the player just sees no countdown; is_counter is already set, so
    // the automatic pick still comes at 40 seconds.
    if (!m_windowCountDown) return;
    gui->OpenWindow(WINDOW_KEY::slot_countdown);
    m_windowCountDown->node()->GetComponent<UxPanel>()->set_sortingLayerName("POPUP");
    const Handle<Node> event = m_windowCountDown->node()->Get("Event");
    // OnCountDownEnd switches this node off, so a later countdown has to switch it on again.
    if (!event->activeSelf()) event->SetActive(true);
}

void WINDOW_LampofGenie_multigame::OnCountDownEnd() {
    // Reached from a pick and again from CloseWindow, also when no countdown was ever started;
    // then there is nothing to close.
    if (!m_windowCountDown) return;
    m_windowCountDown->node()->Get("Event")->SetActive(false);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
}
