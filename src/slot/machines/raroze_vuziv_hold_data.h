#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "slot/machines/hold_board.h"

class SlotRarozeVuziv;

// The board over the queen's tall board: a wild for each cell, which her gaze lays over the wilds of a result
// before the reels stop, and which go once the last reel has stopped. Every object is made once, by Init.
class RarozeVuziv_HoldData final : public Component {
public:
    static constexpr std::string_view kBlueprint = "RarozeVuziv_wild";
    static constexpr int Start_Correct_Sort = 200;
    // Of the objects down a reel, from the top cell's place.
    static constexpr float kTopY = 372;

    void OnTeardown() override;

    // The machine is the room's; the grid is its tall board's.
    void Init();
    // By the machine's wild mode: random wilds strike one by one from the bottom right, reels of wilds
    // appear under their clouds row by row from the bottom. Nothing in any other mode.
    Routine ShowHoldSymbol(std::vector<uint8_t> symbolList);
    Routine SymbolAppear(Handle<Node> node);
    void AllHide();

    const std::vector<Handle<Node>>& objects() const { return ObjSymbolList; }
    int active() const { return activeCount; }
    const HoldGrid& grid() const { return grid_; }

    Vector2 SymbolSize;

private:
    Handle<SlotRarozeVuziv> Machine() const;

    HoldGrid grid_;
    std::vector<Handle<Node>> ObjSymbolList;
    int activeCount = 0;
};
