#pragma once

#include "ui/window_base.h"

class UxWidget;

// The scenery behind a machine.
class WINDOW_Slot_Background : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

    // The scenery of the free spins, active and transparent, for the machine to fade.
    Handle<UxWidget> InitBackgroundFree();
};
