#pragma once

#include "ui/gui_controller.h"

class UxLabel;
class UxWidget;

// What the reward effects, the daily gem and the back key know of the top bar, which derives from this.
class TopBarBase : public WINDOWBase {
public:
    // Empty unless the top bar is open.
    static Handle<TopBarBase> Find() {
        return GUIController::instance()->GetWindow<TopBarBase>(WINDOW_KEY::topbar);
    }

    virtual void TurnOnGemEffect() = 0;
    // Shows today's gem if its place is one of the bar's buttons.
    virtual void CheckDailyGem() = 0;
    // Leaves for the lobby, or reserves that for the end of the round.
    virtual void OnExit() = 0;
    virtual void OnCancleExit() = 0;

    Handle<UxLabel> money;
    Handle<UxLabel> comp;
    Handle<UxLabel> gem_label;
    Handle<UxWidget> gemIco;
    Handle<Node> chips_trans;
    Handle<Node> level_trans;
};
