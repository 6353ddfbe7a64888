#pragma once

#include "ui/window_base.h"

// Shows nothing, and takes every touch meant for the windows below it.
class WINDOW_Block : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;

    void Active(bool on);
};
