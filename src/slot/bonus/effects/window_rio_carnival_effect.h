#pragma once

#include "ui/window_base.h"

// Rio Carnival's overlay for the length of its free spins.
class WINDOW_RioCarnival_Effect final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    // Places its own panel, and adds the depth to the order of everything it draws, as it stands: so the
    // orders grow with each open.
    void SetDepth(int depth) override;
};
