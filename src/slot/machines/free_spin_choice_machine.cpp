#include "slot/machines/free_spin_choice_machine.h"

#include <optional>

#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kChangeEffect = "Fx_Pumpkinfarm_freespin";

// In seconds.
constexpr float kBeforePick = 1;
constexpr float kAfterPick = 1;
constexpr float kPauseAfterChange = 0.25f;

}  // namespace

void FreeSpinChoiceMachine::OnTeardown() {
    _window_slot_selectFreeSpin = nullptr;
    SlotBase::OnTeardown();
}

// The pick is the option itself, never mapped through the main-symbol rows. A retrigger only adds spins:
// the room asks for them with no pick, and the server plays the series' first pick on, so the window is not
// offered again and the machine goes on showing the pick that its result names.
Routine FreeSpinChoiceMachine::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    if (isFreeSpin()) isSkip = true;
    _changeSymbolNo = changeSymbolNo;
    std::optional<StagingBlock> block;
    if (!isSkip) {
        co_yield Pick();
        block.emplace();
        SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
        OnChoiceMade();
        co_yield Seconds(kAfterPick);
        BeforeSymbolChange();
        co_yield ChangeSymbols();
    }
    co_yield Finish(isSkip, changeSymbolNo);
}

Routine FreeSpinChoiceMachine::Pick() {
    _selectFreeSpinCount = 0;
    co_yield Seconds(kBeforePick);
    OpenFreeSpinPicker(WINDOW_KEY::slot_selectFreespin, _window_slot_selectFreeSpin);
    co_yield WaitForChoice();
    // The pick is the field that the window set, not the server's index that the start was given.
    CloseFreeSpinPicker(WINDOW_KEY::slot_selectFreespin);
}

Routine FreeSpinChoiceMachine::WaitForChoice() {
    co_yield WaitUntil([this] { return _selectFreeSpinCount != 0; });
}

Routine FreeSpinChoiceMachine::ChangeSymbols() {
    for (const Ref<ReelBase>& reel : std::vector(reels)) {
        for (int key = choice.firstKey; key <= choice.lastKey; ++key) {
            if (key == _changeSymbolNo) continue;
            if (reel->ChangeToSymbol(static_cast<uint8_t>(key), _changeSymbolNo, kFirstRow, kChangeEffect,
                                     choice.changeSound))
                co_yield Seconds(kPauseAfterChange);
        }
    }
}
