#pragma once

#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "slot/machines/hold_board.h"

class SlotJungleKing;

// The board over the jungle machine's reels: the Tarzans held through a respin series, the first reel as one
// Tarzan, and runs of matched Tarzans drawn as one long Tarzan. Every object is made once, by Init.
class JungleKing_HoldData final : public Component {
public:
    static constexpr std::array<std::string_view, 4> symbol_Blueprint_Names = {
        "JungleKing_Tajan", "JungleKing_Tazan_p2_ex", "JungleKing_Tazan_p3_ex", "JungleKing_Tazan_ex"};
    static constexpr int Start_Correct_Sort = 200;

    void Describe(Fields& fields) override;
    void OnTeardown() override;

    void Init(Handle<SlotJungleKing> machine);
    // Holds every Tarzan of the keys that is not held yet: each appears, and half a second later glows.
    Routine ShowHoldSymbol(std::vector<uint8_t> symbolList);
    // The single Tarzan of a place, placed and shown; none when the place is held already.
    Handle<Node> AddHoldSymbol(int index);
    // The whole first reel as one Tarzan, which holds all its cells.
    Routine ShowFirstReel();
    void ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions);
    void ShowWinAnimation(const PayLineInfo& payLineInfo);
    void PlaySymbolAnimation(Handle<Node> node, std::string_view aniType) const;
    // On every object, shown or not.
    void ActiveSymbolPlayAnimation(std::string_view aniType);
    // Hides what is shown; the held places stay held.
    void AllHide();

    const std::vector<int>& held() const { return holdPosList; }
    const std::vector<HoldBoard::WinData>& winData() const { return winDatas; }
    const HoldGrid& grid() const { return grid_; }
    // The objects of a name of `symbol_Blueprint_Names`.
    const std::vector<Handle<Node>>& Objects(std::string_view name) const;

    Vector2 SymbolSize;
    Vector2 LeftTopPos;

private:
    Handle<Node> Single(int reel, int cell) const;

    Handle<SlotJungleKing> slot;
    HoldGrid grid_;
    std::vector<int> holdPosList;
    HoldBoard::ObjectSets dicSymbolList;
    std::vector<HoldBoard::WinData> winDatas;
};
