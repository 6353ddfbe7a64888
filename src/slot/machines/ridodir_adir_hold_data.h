#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "slot/engine/match_box_info.h"

class SlotRidodirAdir;
struct PayLineInfo;

// The board over the cabaret machine's reels: the jewels held through a respin series, and the wilds of a
// win, drawn whole over their cells. It keeps an instance of each look for every place, hidden until used.
//
// A place counts the window reel by reel, from the top of each.
class RidodirAdir_HoldData final : public Component {
public:
    static constexpr std::string_view kBucksRed = "RidodirAdir_ScatterBucksR";
    static constexpr std::string_view kBucksGold = "RidodirAdir_ScatterBucksY";
    static constexpr std::string_view kWild = "RidodirAdir_wild";
    static constexpr std::string_view kWildOfTwo = "RidodirAdir_wildex_p2";
    static constexpr std::string_view kWildOfThree = "RidodirAdir_wildex_p3";

    void Describe(Fields& fields) override;
    void OnTeardown() override { Destroy(); }

    void Init(Handle<SlotRidodirAdir> machine);
    // Holds every jewel of the keys that is not held yet, with the value that its cell shows, then plays the
    // jackpot banner of each new one worth 10 bets or more, one after another.
    Routine ShowHoldSymbol(std::vector<uint8_t> keys);
    int GetHoldSymbolCount() const { return static_cast<int>(hold_Pos_List.size()); }
    bool IsHeld(int place) const;
    // Forgets the places; what is shown stays.
    void HoldListClear() { hold_Pos_List.clear(); }
    Routine ShowRespinResultAnimation();
    void ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions);
    void ShowWinAnimation(const PayLineInfo& line);
    // DEFAULT, PAYLINE, APPEAR or EFFECT, on everything shown.
    void ActiveSymbolPlayAnimation(std::string_view type);
    void AllHide();
    void Destroy();

    Vector2 Symbol_Size;
    Vector2 Left_Top_Pos;
    bool Is_Jackpot_Win_Playing = false;

private:
    struct HoldPos {
        int index = 0;
        Handle<Node> node;
    };
    // A wild overlay of a win, and the cells that it covers.
    struct WildWin {
        int reel = 0;
        std::vector<int> rows;  // from 1
        Handle<Node> node;
    };

    std::vector<Handle<Node>> MakePool(std::string_view blueprint, int count, bool perPlace);
    Handle<Node> ReelColumn(int reel) const;
    void Place(Handle<Node> instance, int reel, float rowFromTop) const;
    Routine PlayJackpots(std::vector<int32_t> values);
    static void PlayAnimation(Handle<Node> instance, std::string_view type, bool isMerged);

    Handle<SlotRidodirAdir> slot;
    int row = 0;     // reels
    int column = 0;  // rows of a reel
    std::vector<HoldPos> hold_Pos_List;
    std::vector<Handle<Node>> poolRed;
    std::vector<Handle<Node>> poolGold;
    std::vector<Handle<Node>> poolWild;
    std::vector<Handle<Node>> poolWildOfTwo;
    std::vector<Handle<Node>> poolWildOfThree;
    std::vector<WildWin> winData;
    std::vector<int32_t> jackpotValues;
};
