#pragma once

#include "platform/scene/node.h"

class UxPanel;

// Makes a cell of a sideways list the larger, the nearer it is to the middle of the view. The cell has a 2D
// sprite, and lies two levels below the list's panel.
class FishEyeView : public Component {
public:
    void OnStarted() override;
    void OnFixedStep() override;

private:
    Handle<UxPanel> _myPanel;
    float _cellOriginWidth = 0;
};
