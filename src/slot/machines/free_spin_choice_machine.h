#pragma once

#include <string>

#include "slot/bonus/shared/free_spin_list_picker.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/slot_base.h"
#include "ui/gui_controller.h"

// A machine whose free spins begin with the player's pick in a list of figures. The option picked is the
// symbol into which the others of its range turn, reel by reel, and, through the machine's count row, the
// number of free spins.
class FreeSpinChoiceMachine : public SlotBase {
public:
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    void OnTeardown() override;

protected:
    struct Choice {
        uint8_t firstKey = 1;  // the range that turns into the pick
        uint8_t lastKey = 1;
        std::string changeSound;
    };

    template <class Picker>
    Handle<Picker> RegistPicker(std::string_view asset) {
        const Handle<Picker> picker = GUIController::instance()->RegistWindow<Picker>(
            ContentPackNames::Blueprint(GAME_ID), asset, WINDOW_KEY::slot_selectFreespin);
        _window_slot_selectFreeSpin = picker;
        return picker;
    }

    // Until the window has reported the pick.
    virtual Routine WaitForChoice();
    // As the pick is made, and after the pause before the symbols change.
    virtual void OnChoiceMade() {}
    virtual void BeforeSymbolChange() {}
    // The machine's own end of the start, also on entering in the middle of free spins.
    virtual Routine Finish(bool isSkip, uint8_t changeSymbolNo) = 0;

    Choice choice;
    Handle<FreeSpinListPicker> _window_slot_selectFreeSpin;

private:
    Routine Pick();
    Routine ChangeSymbols();
};
