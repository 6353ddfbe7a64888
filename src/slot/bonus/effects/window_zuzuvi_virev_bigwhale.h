#pragma once

#include "ui/window_base.h"

// The big whale that swims over Killer Whale's reels as its free spins begin. While it is shown the screen
// takes no touch.
class WINDOW_SlotZuzuviVirev_Bigwhale final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;

    void EnableWhale();
    void DisableWhale();
};
