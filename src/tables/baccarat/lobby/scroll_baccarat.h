#pragma once

#include <array>

#include "platform/core/action_list.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "tables/baccarat/roads/marker_helper.h"

class Item_BaccaratDot_BigRoad;
class UxLabel;

// A room of the baccarat lobby's list, named "Section_{index}": its letter, its number of players, and for
// each of its three tables the last 18 columns of the big road. A tap enters the room.
class Scroll_Baccarat final : public Component {
public:
    static constexpr int TABLECOUNT = 3;

    bool bInited() const { return binited; }
    void Init();
    // Fills the row for room `index` of the stored list from its tables' histories, which it may mark.
    void OnUpdateData(int index, const BaccaratHistoryList& table_1, const BaccaratHistoryList& table_2,
                      const BaccaratHistoryList& table_3);
    // Draws the boards again, when the row is shown.
    void OnUpdateData(int index);

    // The 18 columns before the first empty one, or columns 25 to 42 of a road that nearly fills the grid, as
    // copies at the left of a grid of the same size.
    Ref<BaccaratRoadGrid> CutHistoryInfo(const Ref<BaccaratRoadGrid>& tempHistory) const;
    // Draws the board of table 0, 1 or 2, keeping the cells that show what they showed.
    void SetDot(int table);
    void OnButtonDown_EnterGame();

    // With the row's index; the list window subscribes.
    ActionList<int> onClickItem;

    Handle<Node> board(int table) const { return _tabla_trans.at(static_cast<size_t>(table)); }

private:
    using CellViews = std::vector<std::vector<Handle<Item_BaccaratDot_BigRoad>>>;

    Handle<UxLabel> _sectionLabel;
    Handle<UxLabel> _playerCntLabel;
    bool binited = false;
    // Tables 1, 2 and 3.
    std::array<Ref<BaccaratRoadGrid>, TABLECOUNT> _baccaratTableHistory;
    std::array<CellViews, TABLECOUNT> _tableController;
    std::array<Handle<Node>, TABLECOUNT> _tabla_trans;
    std::array<Handle<UxLabel>, TABLECOUNT> _tableName;
    std::array<Handle<Node>, TABLECOUNT> _first_Tie;
    int markWidth = 0;
    int markHeight = 0;
    Vector2 _startPoint;
    Ref<BaccaratMarkerHelper> _baccaratMarkerHelper;
    bool isEnter = false;
};
