#pragma once

#include "ui/window_base.h"

class UxPanel;
class UxWidget;

// Makes a window of the machine's own node.
class WINDOW_Slot_Game : public WINDOWBase {
public:
    // One or the other.
    struct FreeBackground {
        Handle<UxWidget> widget;
        Handle<UxPanel> panel;
    };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

    // What lies behind the reels in free spins, active and transparent, for the machine to fade.
    FreeBackground InitBackgroundFree();
    // Shows or hides that at once. Does nothing before InitBackgroundFree.
    void ActiveBackgroundFree(bool state);

private:
    FreeBackground freeBackground_;
};
