#pragma once

#include <string>

#include "platform/scene/node.h"

class UxLabel;
class UxPanel;

// The "+1,000" that pops up at a counter.
class ChipAmountMoveEffect : public Component {
public:
    void Init();

    // Does nothing, and does not call back, while it is running.
    Routine SetAndMove(std::string str, int depth, std::string layerName, Action<> callback = nullptr);
    bool IsRunning() const { return isRunning_; }

private:
    Handle<UxPanel> panel_;
    Handle<UxLabel> label_;
    bool isRunning_ = false;
};
