#pragma once

#include <array>

#include "platform/core/action_list.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "tables/baccarat/roads/item_baccarat_dot.h"
#include "tables/baccarat/roads/marker_helper.h"
#include "tables/baccarat/roads/zoom_table.h"

class UxLabel;

// The road boards of the baccarat room's screen: for the table in focus a marker road, a big road and the
// counts of its results, and for each of the three tables a strip with its big road. It sits on the screen's
// node; the boards are under "Table_Parent" of the screen's background. Tables are numbered 1 (top) to 3.
class BaccaratRoadBoards final : public Component {
public:
    // Which roads an operation is for.
    enum class BACCARAT_TABLE_INFO_NUM : int {
        MAIN = -1,
        ALL = 0,
        TABLE_TOP_INFO = 1,
        TABLE_CENTER_INFO = 2,
        TABLE_BOTTOM_INFO = 3
    };

    static constexpr int kTables = 3;

    // The grids of the roads, here and on the zoomed board: columns of the bead road and of the others, and
    // rows of all.
    static constexpr int kMarkWidth = 17;
    static constexpr int kBigWidth = 100;
    static constexpr int kHeight = 6;

    // Builds the boards, once. `background` holds "Table_Parent"; the cell templates come from the room's
    // pack. The zoomed board goes on `zoom`, which is hidden until it opens.
    void InitWholeMarker(Handle<Node> background, Handle<Node> zoom);
    // Opens the zoomed board on the focus table, of the room whose letter is `section`.
    void ZoomIn(std::string section, Ref<BaccaratTimer> timer);
    bool bTableZoomIn = false;
    Handle<Baccarat_ZoomTable> zoomTable() const { return _zoomInTable; }

    // One finished hand of table 1..3, as its score byte.
    void DrawNewMarker(uint8_t byResultType, int tableIndex);
    // Full passes: -1 the focus roads, 1..3 that strip, 0 all of them. The boards and the road model are
    // reset before.
    void ReMarkingTable(int table);
    // 0 every board, 1..3 that table's strip and, for the focus table, its roads and counts. With bRemoveData
    // the histories go too.
    void ResetTable(int table, bool bRemoveData);
    void Reset_MainTable(bool bWholeTableInfo);
    void Reset_Table_Top() { ResetStrip(1); }
    void Reset_Table_Center() { ResetStrip(2); }
    void Reset_Table_Bottom() { ResetStrip(3); }
    void RemoveTableData(int tableindex);

    void RefreshMarkCount();
    void InitTableMarkCountInfo();

    // The focus table, 1..3.
    int mainTableNumber() const { return _mainTable_Info_Number; }
    // What a move of the focus asks of the boards: the focus roads and counts of that table, and the strip of
    // the table that had it, drawn anew.
    void ShowFocusTable(int table);
    // Forgets the last hand of table 1..3; the roads and counts of the table in focus are drawn again.
    void TakeBackLast(int table);
    // A hand of table 1..3 that the boards hold without drawing it: the history at entry.
    void AddHistory(int table, uint8_t byResultType);
    // That strip drawn anew from its history.
    void RedrawStrip(int table);
    Handle<Node> lastMarkRoadCell() const { return CellNode(_mainTable_Last_MarkRoad); }
    Handle<Node> lastBigRoadCell() const { return CellNode(_mainTable_Last_BigRoad); }
    Handle<Node> lastStripCell(int table) const { return CellNode(_otherTable_Last_Road.at(table - 1)); }
    // The focus table on the wire, 0..2.
    uint8_t GetMainTableNum() const { return static_cast<uint8_t>(_mainTable_Info_Number - 1); }

    const BaccaratHistoryList& GetMainHistory() const { return mainHistoryList; }
    const BaccaratHistoryList& tableHistory(int table) const { return tableArray.at(table - 1); }
    Handle<Node> strip(int table) const { return _otherTableTrans.at(table - 1)->parent()->parent(); }
    Handle<Node> markRoad() const { return _markRoadTrans; }
    Handle<Node> bigRoad() const { return _bigRoadTrans; }
    Ref<BaccaratMarkerHelper> markHelper() const { return _baccaratMarkHelper; }

    int bankerCount = 0;
    int playerCount = 0;
    int tieCount = 0;
    int bankerPairCount = 0;
    int playerPairCount = 0;

    // Tapped: the focus table's board, and a strip with its table.
    ActionList<> onClickMainTable;
    ActionList<int> onClickStrip;

private:
    template <class Cell>
    using CellGrid = std::vector<std::vector<Handle<Cell>>>;

    // Where a board is drawn: its node, its first cell's place and the step between cells.
    struct Board {
        Handle<Node> node;
        Vector3 start;
        Vector2 clipStart;
    };

    void MakeMarkMarking();
    void MakeBigMarking();
    void MakeLiteMarking();
    Handle<Node> MakeTemplate(std::string_view name, const ComponentType& cell);

    static Handle<Node> CellNode(const Handle<Item_BaccaratDot>& cell) {
        return cell ? cell->node() : nullptr;
    }
    void SetMarkerRoadTable(bool bMarkOnce);
    void SetBigRoadTable(bool bMarkOnce);
    void SetBigRoadLiteTable(bool bMarkOnce, int table);
    void CheckNewMarkSort(const BaccaratEachWinInfo& newinfo);
    void ResetStrip(int table);

    template <class Cell>
    Handle<Cell> MakeCell(Handle<Node> marking, const Board& board, const Ref<BaccaratEachWinInfo>& record,
                          bool bMarkOnce, Vector2 first, float step, int i, int j);
    // Moves the board left by `by`, keeping its clip window where it is.
    static void Scroll(const Board& board, float by);

    Ref<BaccaratMarkerHelper> _baccaratMarkHelper;
    BaccaratHistoryList mainHistoryList;
    std::array<BaccaratHistoryList, kTables> tableArray;
    BaccaratHistoryInfo temphistoryList;

    CellGrid<Item_BaccaratDot_MarkerRoad> _mainMarkRoadMarkerArray;
    CellGrid<Item_BaccaratDot_BigRoad> _mainBigRoadMarkerArray;
    std::array<CellGrid<Item_BaccaratDot_BigRoad_Lite>, kTables> _otherMarkerArray;
    Handle<Node> _markMarking, _bigMarking, _bigMarking_Lite;

    Handle<Node> _markRoadTrans, _bigRoadTrans;
    std::array<Handle<Node>, kTables> _otherTableTrans;
    Board markBoard_, bigBoard_;
    std::array<Board, kTables> stripBoards_;
    Handle<Node> _mainTieObj;
    Handle<Item_BaccaratDot> _mainTable_Last_MarkRoad, _mainTable_Last_BigRoad;
    std::array<Handle<Item_BaccaratDot>, kTables> _otherTable_Last_Road;

    Handle<Baccarat_ZoomTable> _zoomInTable;
    int _mainTable_Info_Number = 1;
    std::array<Handle<UxLabel>, 5> countLabels_;  // Banker, Player, Tie, Banker pair, Player pair
};
