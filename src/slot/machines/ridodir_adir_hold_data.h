#pragma once

#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "slot/machines/hold_board.h"

class SlotRidodirAdir;

// The board over the cabaret machine's reels: the jewels held through a respin series with their values, the
// jackpots of those worth ten bets and more, and the wilds of a win, a run of them drawn whole over its
// cells. Every object is made once, by Init.
class RidodirAdir_HoldData final : public Component {
public:
    static constexpr std::array<std::string_view, 5> symbol_Blueprint_Names = {
        "RidodirAdir_ScatterBucksR", "RidodirAdir_ScatterBucksY", "RidodirAdir_wild", "RidodirAdir_wildex_p2",
        "RidodirAdir_wildex_p3"};
    static constexpr std::string_view kBucksRed = symbol_Blueprint_Names[0];
    static constexpr std::string_view kBucksGold = symbol_Blueprint_Names[1];
    static constexpr std::string_view kWild = symbol_Blueprint_Names[2];
    // Objects whose root carries a sorting group are drawn from this order up, in the order made.
    static constexpr int kSortStart = 260;
    static constexpr int kSortStep = 5;

    void Describe(Fields& fields) override;
    void OnTeardown() override { Destroy(); }

    void Init(Handle<SlotRidodirAdir> machine);
    // Holds every jewel of the keys that is not held yet, with the value that its cell shows, then starts the
    // jackpot banner of each new one worth 10 bets or more, one after another, while
    // `Is_Jackpot_Win_Playing`.
    Routine ShowHoldSymbol(std::vector<uint8_t> symbolList);
    // The jewel of a place, placed, valued and shown; none when the place is held already.
    Handle<Node> AddHoldSymbol(int index, uint8_t symbolKey);
    int GetHoldSymbolCount() const { return static_cast<int>(hold_Pos_List.size()); }
    bool IsHeld(int place) const;
    // Forgets the places; what is shown stays.
    void HoldListClear() { hold_Pos_List.clear(); }
    Routine ShowRespinResultAnimation();
    void ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions);
    void ShowWinAnimation(const PayLineInfo& payLineInfo);
    void PlaySymbolAnimation(Handle<Node> node, std::string_view aniType) const;
    // On every object visible in the scene tree.
    void ActiveSymbolPlayAnimation(std::string_view aniType);
    // Hides what is shown; the held places stay held.
    void AllHide();
    // Lets go of the machine and of every list; the objects go with the board's node.
    void Destroy();

    // 0 the mini, 1 the minor, 2 the major, for a jewel worth 10 bets or more.
    static int GetJackpotType(int32_t multi);

    const HoldGrid& grid() const { return grid_; }
    const std::vector<HoldBoard::WinData>& winData() const { return winDatas; }
    // The objects of a name of `symbol_Blueprint_Names`.
    const std::vector<Handle<Node>>& Objects(std::string_view name) const;

    Vector2 Symbol_Size;
    Vector2 Left_Top_Pos;
    bool Is_Jackpot_Win_Playing = false;

private:
    struct HoldInfo {
        int index = 0;
        Handle<Node> tf;
    };

    void SetHoldBucksLabel(Handle<Node> node, int32_t multi) const;
    Routine RelayJackpotWin();

    Handle<SlotRidodirAdir> slot;
    HoldGrid grid_;
    std::vector<HoldInfo> hold_Pos_List;
    HoldBoard::ObjectSets dicSymbolList;
    std::vector<HoldBoard::WinData> winDatas;
    std::vector<int32_t> bucks_Jackpot_Multi_List;
};
