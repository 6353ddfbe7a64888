#pragma once

#include <initializer_list>

#include "support/tour.h"
#include "ui/gui_controller.h"

// A tour of windows on their own: a UI root with the registry and a backdrop, and no servers or scenes.
class UiTour : public Tour {
protected:
    UiTour();

    // The game's real packs, straight from the build's output.
    void LoadPacks(std::initializer_list<std::string> names);

    Handle<GUIController> gui;
};
