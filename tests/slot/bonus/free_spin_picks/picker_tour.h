#pragma once

#include <string>

#include "slot/room/window_count_down.h"
#include "support/tables.h"
#include "support/ui_tour.h"

// A window of the machine in `folder` that picks free spins, on its own with the count-down that it starts.
class PickerTour : public UiTour {
protected:
    void LoadPicker(const std::string& folder) {
        LoadRealTables();
        LoadPacks({"tables", "resources/common", "ui/windows/window_countdown",
                   "slot/" + folder + "/blueprints", "resources/sound/slot/" + folder});
        gui->RegistWindow<WINDOW_CountDown>("ui/windows/window_countdown", "WINDOW_CountDown",
                                            WINDOW_KEY::slot_countdown);
    }
};
