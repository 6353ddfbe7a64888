#pragma once

#include <string>
#include <vector>

#include "slot/room/window_slot_game.h"

// The golden knight's machine window. What its walk finds after "FreespinPanel" (the knights' bonus
// animations) keeps its own orders, and each restack after the first lifts them by the depth of that panel
// once more.
class WINDOW_Slot_Game_DerevuRereru final : public WINDOW_Slot_Game {
public:
    void SetDepth(int depth) override;
    void DestroyWindow() override;

    std::string exceptionPanelName = "FreespinPanel";
    std::vector<Handle<Node>> sortExceptionChilds;

protected:
    void FindSortChild(Handle<Node> parent) override;
    void AddSortChild(Handle<Node> node) override;

private:
    bool isExceptionChild = false;
    bool isSecondCall = false;
};
