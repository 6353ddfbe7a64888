/*
 * Two timed state machines, one for burning reels and one for the opening of the free game.
 * BurningProcess adds frame time to time_burning and, when a stage has lasted long enough, stops a
 * reel or lights an effect and moves on through BurningSetMode. line_burning, the number of
 * burning reels, picks the branch at each stop. From three reels up the path ends in Result, after
 * which WatchCelebration waits for the win window to come and go and EndBurningResult puts the
 * reels back. FreeGameProcess waits for the free spin window, then FreeGameStep lights fires and
 * changes symbols on a fixed beat.
 */
#include <array>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_burning_seven_freespin.h"
#include "slot/bonus/shared/free_game_stage.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_info.h"
#include "slot/machines/slot_burning_seven.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"

namespace {

using SYMBOL_ANIMATION_TYPE::PAYLINE;

// In seconds, each counted from the entry into its stage. With two burning reels the stops fall at
// about 0.1, 0.4, 3.7, 4.0 and 4.3, because one burn and one tension lie before the third.
constexpr float TIME_ROLL = 0.1f;
constexpr float TIME_REEL_STOP = 0.3f;
constexpr float TIME_REEL_BURN = 1.0f;
constexpr float TIME_REEL_TENSION = 2.0f;
constexpr float kFreeGameStep = 0.2f;
constexpr float kFreeGameFinish = 1;
// Counts the steps that light fires and also the steps that change a reel, so FreeGameStep needs
// at least this many reels.
constexpr int kFireSteps = 5;
constexpr std::string_view kTensionSound = "E_Slot_Com_Bonustension";

}  // namespace

// The burning of the reels, stopped by the machine one by one, and the start of the free game.

void SlotBurningSeven::BurningSetMode(int mode) {
    // Each change of stage restarts the clock, so time beyond a limit is dropped and a long frame
    // cannot skip a stage.
    mode_burning = mode;
    time_burning = 0;
    if (mode != MODE_BURNING_RESULT) return;
    // WatchCelebration must begin by waiting for the window to appear, whatever phase the last
    // result ended in.
    phase = 0;
    HideReelLine(line_burning);
}

// Lights the first count reels and hides their symbols behind the fire. The fires are fetched with
// at(), which throws if the blueprint holds fewer than count, while the hiding stops at the last
// reel.
void SlotBurningSeven::Burning(int count) {
    for (int i = 0; i < count; ++i) go_burings.at(i)->SetActive(true);
    HideReelLine(count);
}

void SlotBurningSeven::HideReelLine(int count) {
    for (int r = 0; r < count && r < std::ssize(reels); ++r) {
        for (const Ref<SymbolBase>& cell : reels[r]->symbols) cell->HideAll();
    }
}

// Undoes HideReelLine. Every path that hides symbols has to come here with the same count, or
// those reels stay empty.
void SlotBurningSeven::ShowReelLine(int count) {
    for (int r = 0; r < count && r < std::ssize(reels); ++r) {
        for (const Ref<SymbolBase>& cell : reels[r]->symbols) cell->ShowAll();
    }
}

// Pair each call with EndTension, which stops the sound by the same name and hides go_tension.
void SlotBurningSeven::Tension(int reel) {
    SoundController::instance()->PlaySFX(kTensionSound, true);
    PlayTensionEffect(reel, true);
}

void SlotBurningSeven::EndTension() {
    SoundController::instance()->Stop(kTensionSound);
    SetActive(go_tension, false);
}

// Lights one box and puts out the others. The index is the number of burning reels less three, so
// four reels light box 1.
void SlotBurningSeven::FireBox(int index) {
    for (int i = 0; i < std::ssize(go_fire_boxs); ++i) go_fire_boxs[i]->SetActive(i == index);
}

void SlotBurningSeven::UpFire(int index) {
    for (int i = 0; i < std::ssize(go_upbox_fires); ++i) go_upbox_fires[i]->SetActive(i == index);
}

void SlotBurningSeven::Result() {
    SetBoxCongratulation();
    BurningSetMode(MODE_BURNING_RESULT);
}

// Makes at most one change of stage per call and relies on being called once a frame, since it
// adds the frame's time itself.
void SlotBurningSeven::BurningProcess() {
    if (mode_burning == MODE_BURNING_NONE) return;
    time_burning += Clock::deltaTime();
    const auto after = [this](float seconds) { return time_burning >= seconds; };
    switch (mode_burning) {
        case MODE_BURNING_ROLL:
            if (!after(TIME_ROLL)) return;
            ReelStop(0, 0);
            return BurningSetMode(MODE_BURNING_STOP_1);
        case MODE_BURNING_STOP_1:
            if (!after(TIME_REEL_STOP)) return;
            ReelStop(1, 0);
            return BurningSetMode(MODE_BURNING_STOP_2);
        case MODE_BURNING_STOP_2:
            if (!after(TIME_REEL_STOP)) return;
            Burning(2);
            Flame();
            return BurningSetMode(MODE_BURNING_BURN_2);
        case MODE_BURNING_BURN_2:
            if (!after(TIME_REEL_BURN)) return;
            Tension(2);
            return BurningSetMode(MODE_BURNING_TENSION_3);
        case MODE_BURNING_TENSION_3:
            if (!after(TIME_REEL_TENSION)) return;
            EndTension();
            ReelStop(2, 0);
            return BurningSetMode(MODE_BURNING_STOP_3);
        case MODE_BURNING_STOP_3:
            if (!after(TIME_REEL_STOP)) return;
            // Only two reels burn, so the third has broken the run and the fourth stops with no
            // fire or tension before it.
            if (line_burning == 2) {
                ReelStop(3, 0);
                return BurningSetMode(MODE_BURNING_STOP_4);
            }
            Flame();
            Burning(3);
            UpFire(0);
            return BurningSetMode(MODE_BURNING_BURN_3);
        case MODE_BURNING_BURN_3:
            if (!after(TIME_REEL_BURN)) return;
            Tension(3);
            return BurningSetMode(MODE_BURNING_TENSION_4);
        case MODE_BURNING_TENSION_4:
            if (!after(TIME_REEL_TENSION)) return;
            EndTension();
            ReelStop(3, 0);
            return BurningSetMode(MODE_BURNING_STOP_4);
        case MODE_BURNING_STOP_4:
            if (!after(TIME_REEL_STOP)) return;
            // With three burning reels the run ended on the fourth, so the fifth stops at once.
            // With four or five it gets its own tension first.
            if (line_burning >= 4) {
                Flame();
                Burning(4);
                UpFire(1);
                return BurningSetMode(MODE_BURNING_BURN_4);
            }
            ReelStop(4, 0);
            return BurningSetMode(MODE_BURNING_STOP_5);
        case MODE_BURNING_BURN_4:
            if (!after(TIME_REEL_BURN)) return;
            Tension(4);
            return BurningSetMode(MODE_BURNING_TENSION_5);
        case MODE_BURNING_TENSION_5:
            if (!after(TIME_REEL_TENSION)) return;
            EndTension();
            ReelStop(4, 0);
            return BurningSetMode(MODE_BURNING_STOP_5);
        case MODE_BURNING_STOP_5:
            if (!after(TIME_REEL_STOP)) return;
            // Two burning reels earn no result stage: the fires go out, the symbols return and the
            // machine is idle again, with the select boxes untouched.
            if (line_burning == 2) {
                for (const Handle<Node>& burning : go_burings) burning->SetActive(false);
                ShowReelLine(2);
                return BurningSetMode(MODE_BURNING_NONE);
            }
            Flame();
            if (line_burning == 3) {
                FireBox(0);
                return Result();
            }
            if (line_burning == 4) {
                FireBox(1);
                return Result();
            }
            // All five reels burn. The last fire is lit alone here, and its symbols stay until
            // Burning(5) hides them one stage later.
            go_burings.at(4)->SetActive(true);
            UpFire(2);
            return BurningSetMode(MODE_BURNING_BURN_5);
        case MODE_BURNING_BURN_5:
            if (!after(TIME_REEL_BURN)) return;
            Flame();
            Burning(5);
            FireBox(2);
            return Result();
        case MODE_BURNING_RESULT: return WatchCelebration();
        default: return;
    }
}

// Works in two phases, since the window is normally not up yet when the result begins. Phase 0
// waits until it is shown with an active child, and phase 1 waits until that no longer holds. With
// a single test for a closed window the result would end on its first frame.
void SlotBurningSeven::WatchCelebration() {
    const Handle<WINDOWBase> window = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_win);
    const auto anyChildShown = [&] {
        if (!window) return false;
        for (int i = 0; i < window->node()->childCount(); ++i) {
            if (window->node()->Child(i)->activeSelf()) return true;
        }
        return false;
    };
    if (phase == 0) {
        if (window && window->isActive() && window->enabled() && anyChildShown()) {
            phase = 1;
            Debug::LogError("phase 1");
        }
    } else if (!window || !window->isActive() || !anyChildShown()) {
        Debug::LogError("end result");
        EndBurningResult();
    }
}

void SlotBurningSeven::EndBurningResult() {
    // Needs line_burning as it was when the reels were hidden, so it must not change before this
    // point.
    ShowReelLine(line_burning);
    isFreeSpin() ? SetBoxFreespin() : SetBoxBurning7();
    for (const auto* nodes : {&go_burings, &go_fire_boxs, &go_upbox_fires}) {
        for (const Handle<Node>& node : *nodes) node->SetActive(false);
    }
    mode_burning = MODE_BURNING_NONE;
    time_burning = 0;
}

void SlotBurningSeven::ShowBox(const Handle<Node>& shown) {
    // The box is picked by comparing handles, so showing one also hides the other two.
    for (const Handle<Node>& box :
         {go_select_box_burningseven, go_select_box_freespin, go_select_box_congratulation})
        SetActive(box, box == shown);
}

void SlotBurningSeven::FreeGameSetMode(int mode) {
    mode_freegame = mode;
    time_freegame = 0;
    cnt_freegame = 0;
}

void SlotBurningSeven::FreeGameProcess() {
    switch (mode_freegame) {
        case MODE_FREEGAME_BURN:
            // Also keeps waiting while there is no window.
            if (!window_freespin || !window_freespin->IsEnd()) return;
            FreeGameSetMode(MODE_FREEGAME_CHANGE_SYMBOL);
            FreeGameSwitch(true);
            return;
        case MODE_FREEGAME_CHANGE_SYMBOL:
            time_freegame += Clock::deltaTime();
            // A long frame runs several steps and keeps the rest: 0.5 seconds gives two steps and
            // leaves about 0.1. The mode is tested again each time because the last step leaves
            // this mode, and no step may follow it.
            while (time_freegame >= kFreeGameStep && mode_freegame == MODE_FREEGAME_CHANGE_SYMBOL) {
                time_freegame -= kFreeGameStep;
                FreeGameStep(++cnt_freegame);
            }
            return;
        case MODE_FREEGAME_WAIT_FINISH:
            time_freegame += Clock::deltaTime();
            if (time_freegame <= kFreeGameFinish) return;
            // Ends the animations that FreeGameStep started on the changed symbols.
            for (const Ref<ReelBase>& reel : reels) reel->StopAllAnimation();
            for (const Handle<Node>& fire : go_fires) fire->SetActive(false);
            // From here FreeGameEndEffect() returns true.
            FreeGameSetMode(MODE_FREEGAME_NONE);
            return;
        default: return;
    }
}

// Steps count from 1. Steps 1 to 5 light three fires each, so step 2 lights 3, 4 and 5; steps 6 to
// 10 change reels 0 to 4; step 11 starts the final wait.
void SlotBurningSeven::FreeGameStep(int step) {
    if (step <= kFireSteps) {
        for (int i = 3 * (step - 1); i < 3 * step && i < std::ssize(go_fires); ++i)
            go_fires[i]->SetActive(true);
        return;
    }
    if (step <= 2 * kFireSteps) {
        const Ref<ReelBase>& reel = reels.at(step - kFireSteps - 1);
        bool hasChanged = false;
        for (int i = 0; i < reel->symbolCount(); ++i) {
            // The cell at topIndex() keeps its symbol.
            if (i == reel->topIndex()) continue;
            const Ref<SymbolBase>& cell = reel->symbols[i];
            // Cells already showing a burning symbol are left alone, and a reel with nothing to
            // change makes no sound.
            if (!IsNormalSymbol(cell->keyOfCurrentView())) continue;
            reel->SetSymbolKey(cell, static_cast<uint8_t>(GetSymbolBurning(cell->keyOfCurrentView())),
                               PAYLINE);
            hasChanged = true;
        }
        if (hasChanged) SoundController::instance()->PlaySFX("E_Slot_BurningSeven_Symbolchange");
        return;
    }
    FreeGameSetMode(MODE_FREEGAME_WAIT_FINISH);
}
