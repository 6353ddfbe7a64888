#pragma once

#include <optional>

#include "slot/engine/slot_base.h"

// A machine whose free spins begin with a notice of the lucky symbol, after which others turn into it, reel
// by reel.
class SymbolChangeMachine : public SlotBase {
public:
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;

protected:
    struct SymbolChange {
        SymbolKeys keys;
        std::string startSound;
        std::string changeSound;
        std::optional<uint8_t> into{};  // if not the lucky symbol
    };

    // Once the base has been set up. Gives the nodes that it moved.
    std::vector<Handle<Node>> MoveNoticeToScatterLayer();

    SymbolChange symbolChange;

private:
    Routine ShowNotice();
    Routine ChangeSymbols();
};
