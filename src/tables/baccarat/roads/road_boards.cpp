/*
 * Turns the hands of three tables into rows of cloned marks: one strip per table, and two larger
 * roads with result counts for the table in focus. A hand enters through DrawNewMarker, is stored
 * in the histories, goes through the road model for an incremental pass, and ends as a new or
 * redrawn cell. The model and the cell views hold state side by side, so both have to be reset
 * before a full pass, which is the order RedrawStrip and ShowFocusTable follow. The zoomed board
 * shares the model and the counts, and is told of changes from here.
 */
#include "tables/baccarat/roads/road_boards.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"

REGISTER_COMPONENT(BaccaratRoadBoards);

namespace {

constexpr std::string_view kPack = "patch/baccarat/window_baccarat";

// Local places of column 0, row 0 on each board. Columns go right from there and rows go down.
constexpr Vector2 kMarkRoadStartPosition{-157, 63};
constexpr Vector2 kBigRoadStartPosition{-296, 48};
constexpr Vector2 kOtherTableRoadStartPosition{-164, 43};
constexpr float kMarkStep = 25;
constexpr float kBigStep = 19;
constexpr float kLiteStep = 17;
// Columns that a board shows before it scrolls.
constexpr int kMarkShown = 14;
constexpr int kBigShown = 19;
constexpr int kLiteShown = 15;
// The first scroll of the big road and the strips lines their columns up with the right edge.
constexpr float kEdge = 4;

// Node names under "Count". Their order has to match the counts array in RefreshMarkCount, because
// labels and numbers are paired by index alone.
constexpr std::array<std::string_view, 5> kCounts{"Banker", "Player", "Tie", "BankerPair", "PlayerPair"};

// Columns come first, then rows, as in the road grids, so one pair of indices addresses a record
// and its view. Each handle starts null, which the draw passes read as "not drawn yet".
template <class Cell>
std::vector<std::vector<Handle<Cell>>> EmptyGrid(int width) {
    return std::vector<std::vector<Handle<Cell>>>(width,
                                                  std::vector<Handle<Cell>>(BaccaratRoadBoards::kHeight));
}

template <class Cell>
void DestroyViews(std::vector<std::vector<Handle<Cell>>>& grid) {
    // The grid keeps its size and only the handles are nulled. A handle left in place would make
    // the next pass take the cell as drawn and skip it.
    for (auto& column : grid) {
        for (Handle<Cell>& view : column) {
            if (view) view->SetDot(nullptr, true, false);
            view = nullptr;
        }
    }
}

// The highest column that holds a record.
int LastColumn(const BaccaratRoadGrid& grid) {
    // An empty grid gives 0, the same as a grid with marks in its first column only; neither makes
    // a board scroll.
    int last = 0;
    for (int x = 0; x < std::ssize(grid); ++x)
        if (std::ranges::any_of(grid[x], [](const auto& cell) { return bool(cell); })) last = x;
    return last;
}

}  // namespace

// The steps depend on each other: the model has to exist before SetZoomTable asks for it, the
// count labels before InitTableMarkCountInfo writes to them, and the cell templates before the
// first pass clones them.
void BaccaratRoadBoards::InitWholeMarker(Handle<Node> background, Handle<Node> zoom) {
    _mainTable_Info_Number = 1;
    _baccaratMarkHelper = New<BaccaratMarkerHelper>();
    const Handle<Node> parent = background->Get("Table_Parent");
    const Handle<Node> main = parent->Get("Table_Main");
    _mainTieObj = main->Get("BigRoad/Table/Tie");
    UI::Button::Attach(main->Get("Bg"), {this, [this] { onClickMainTable.Raise(); }});
    for (int table = 1; table <= kTables; ++table) {
        const Handle<Node> strip = parent->Get(Format("Table_{0}", table));
        UI::Button::Attach(strip->Get("Bg"), {this, [this, table] { onClickStrip.Raise(table); }});
        _otherTableTrans[table - 1] = strip->Get("BigRoad/Table");
    }
    _markRoadTrans = main->Get("MarkerRoad/Table");
    _bigRoadTrans = main->Get("BigRoad/Table");
    const auto boardOf = [](Handle<Node> node) {
        return Board{node, node->localPosition(), node->GetComponent<UxPanel>()->clipOffset()};
    };
    // Taken while the boards are still unscrolled, since Scroll works out each later position from
    // these values.
    markBoard_ = boardOf(_markRoadTrans);
    bigBoard_ = boardOf(_bigRoadTrans);
    for (int i = 0; i < kTables; ++i) stripBoards_[i] = boardOf(_otherTableTrans[i]);
    for (int i = 0; i < std::ssize(kCounts); ++i)
        countLabels_[i] = main->Get<UxLabel>(Format("Count/{0}/Label_Num", kCounts[i]));

    mainHistoryList.clear();
    for (BaccaratHistoryList& history : tableArray) history.clear();
    MakeMarkMarking();
    MakeBigMarking();
    MakeLiteMarking();
    _mainTieObj->SetActive(false);
    InitTableMarkCountInfo();

    _zoomInTable = zoom->AddComponent<Baccarat_ZoomTable>();
    // The callback runs when the zoomed board has finished closing. Until then bTableZoomIn holds
    // and ZoomIn ignores further calls.
    _zoomInTable->SetZoomTable(Handle<BaccaratRoadBoards>(this), {this, [this] { bTableZoomIn = false; }});
    zoom->SetActive(false);
}

void BaccaratRoadBoards::ZoomIn(std::string section, Ref<BaccaratTimer> timer) {
    if (bTableZoomIn) return;
    bTableZoomIn = true;
    // The node has to be active before the timer is handed over, because SetGameTimer starts its
    // display only on an active node.
    _zoomInTable->node()->SetActive(true);
    _zoomInTable->SetGameTimer(std::move(timer));
    _zoomInTable->StartRoutine(_zoomInTable->SetActive(true, _mainTable_Info_Number, std::move(section)));
}

Handle<Node> BaccaratRoadBoards::MakeTemplate(std::string_view name, const ComponentType& cell) {
    const Handle<Node> made = ContentPackManager::LoadAsset<Blueprint>(kPack, name)->Instantiate(node());
    made->name = std::string(name);
    // The cell component is put on the template so that each clone carries it; MakeCell fetches it
    // from the clone.
    made->AddComponent(cell);
    // The template stays in the scene at zero scale and far from the boards. MakeCell therefore
    // has to give each clone its scale and position back.
    made->set_localScale(Vector3::All(0));
    made->set_localPosition(Vector3::All(10000));
    return made;
}

void BaccaratRoadBoards::MakeMarkMarking() {
    _mainMarkRoadMarkerArray = EmptyGrid<Item_BaccaratDot_MarkerRoad>(kMarkWidth);
    _markMarking = MakeTemplate("MarkerMarking", ComponentType::Of<Item_BaccaratDot_MarkerRoad>());
}

void BaccaratRoadBoards::MakeBigMarking() {
    _mainBigRoadMarkerArray = EmptyGrid<Item_BaccaratDot_BigRoad>(kBigWidth);
    _bigMarking = MakeTemplate("BigMarking", ComponentType::Of<Item_BaccaratDot_BigRoad>());
}

void BaccaratRoadBoards::MakeLiteMarking() {
    for (auto& grid : _otherMarkerArray) grid = EmptyGrid<Item_BaccaratDot_BigRoad_Lite>(kBigWidth);
    _bigMarking_Lite = MakeTemplate("BigMarking_Lite", ComponentType::Of<Item_BaccaratDot_BigRoad_Lite>());
}

template <class Cell>
Handle<Cell> BaccaratRoadBoards::MakeCell(Handle<Node> marking, const Board& board,
                                          const Ref<BaccaratEachWinInfo>& record, bool bMarkOnce,
                                          Vector2 first, float step, int i, int j) {
    const Handle<Node> made = marking->Clone(board.node);
    const Handle<Cell> cell = made->GetComponent<Cell>();
    cell->InitUI(made);
    made->set_localScale(Vector3::All(1));
    cell->SetDot(record, false, bMarkOnce);
    // Rows go down, so y shrinks with j. On the big road, column 2 and row 3 lie at x = -296 + 2 *
    // 19 = -258 and y = 48 - 3 * 19 = -9.
    made->set_localPosition({first.x + step * i, first.y - step * j, 0});
    return cell;
}

void BaccaratRoadBoards::Scroll(const Board& board, float by) {
    // The node goes left while its clip offset goes right by the same amount, so the visible
    // window stays put and the cells slide under it. Both are counted from the start values, not
    // from the last scroll, so repeated calls do not add up and 0 brings the board back.
    board.node->set_localPosition({board.start.x - by, board.start.y, board.start.z});
    board.node->GetComponent<UxPanel>()->set_clipOffset({board.clipStart.x + by, board.clipStart.y});
}

void BaccaratRoadBoards::SetMarkerRoadTable(bool bMarkOnce) {
    temphistoryList = BaccaratHistoryInfo(mainHistoryList);
    const Ref<BaccaratRoadGrid> grid = _baccaratMarkHelper->SetMarkerTableHistory(
        temphistoryList.historyList, kMarkWidth, kHeight, bMarkOnce);
    if (!grid) return;
    for (int i = 0; i < kMarkWidth; ++i) {
        for (int j = 0; j < kHeight; ++j) {
            const Ref<BaccaratEachWinInfo>& record = (*grid)[i][j];
            Handle<Item_BaccaratDot_MarkerRoad>& view = _mainMarkRoadMarkerArray[i][j];
            // A marker road cell is drawn once; unlike the big road there is no redraw for
            // bDrawAgain here.
            if (!record || view) continue;
            view = MakeCell<Item_BaccaratDot_MarkerRoad>(_markMarking, markBoard_, record, bMarkOnce,
                                                         kMarkRoadStartPosition, kMarkStep, i, j);
            // The scan goes by column and then by row, so after several new cells this ends at the
            // lowest one in the rightmost column. With a single new cell it is that hand's mark.
            _mainTable_Last_MarkRoad = view;
        }
    }
    // With marks up to column 16 the board moves by (16 - 14) * 25 = 50; up to column 14 it stays
    // at its start.
    Scroll(markBoard_, std::max(0, LastColumn(*grid) - kMarkShown) * kMarkStep);
}

void BaccaratRoadBoards::SetBigRoadTable(bool bMarkOnce) {
    temphistoryList = BaccaratHistoryInfo(mainHistoryList);
    const Ref<BaccaratRoadGrid> grid = _baccaratMarkHelper->SetBigMarkedTableHistory(
        temphistoryList.historyList, kBigWidth, kHeight, bMarkOnce, false, BaccaratMarkerHelper::kMainTable);
    if (!grid) return;
    for (int i = 0; i < kBigWidth; ++i) {
        for (int j = 0; j < kHeight; ++j) {
            const Ref<BaccaratEachWinInfo>& record = (*grid)[i][j];
            Handle<Item_BaccaratDot_BigRoad>& view = _mainBigRoadMarkerArray[i][j];
            if (!record) continue;
            if (view) {
                // A hand can change a mark that is already on the board instead of adding a cell,
                // so the view is kept and only set again.
                if (record->bDrawAgain) view->SetDot(record, false, false);
                continue;
            }
            view = MakeCell<Item_BaccaratDot_BigRoad>(_bigMarking, bigBoard_, record, bMarkOnce,
                                                      kBigRoadStartPosition, kBigStep, i, j);
            _mainTable_Last_BigRoad = view;
        }
    }
    const Ref<BaccaratEachWinInfo>& origin = (*grid)[0][0];
    // An empty road has no record in its first cell, which hides the tie mark as well.
    _mainTieObj->SetActive(origin && origin->bFirstTie());
    const int last = LastColumn(*grid);
    // Reaching column 19 moves the board by the edge alone, 0 * 19 + 4 = 4. Column 21 gives 2 * 19
    // + 4 = 42.
    Scroll(bigBoard_, std::max(0, last - kBigShown) * kBigStep + (last >= kBigShown ? kEdge : 0));
}

void BaccaratRoadBoards::SetBigRoadLiteTable(bool bMarkOnce, int table) {
    // The check comes before the table number is used as an index into the histories and views.
    if (table < 1 || table > kTables) return Debug::LogError("Table number is over");
    temphistoryList = BaccaratHistoryInfo(tableArray[table - 1]);
    const Ref<BaccaratRoadGrid> grid = _baccaratMarkHelper->SetBigMarkedTableHistory(
        temphistoryList.historyList, kBigWidth, kHeight, bMarkOnce, false, table);
    if (!grid) return;
    auto& views = _otherMarkerArray[table - 1];
    for (int i = 0; i < kBigWidth; ++i) {
        for (int j = 0; j < kHeight; ++j) {
            const Ref<BaccaratEachWinInfo>& record = (*grid)[i][j];
            Handle<Item_BaccaratDot_BigRoad_Lite>& view = views[i][j];
            if (!record) continue;
            // A strip redraws a cell that the road changed: a first result after leading ties, or a link.
            if (view) {
                if (record->bDrawAgain) view->SetDot(record, false, false);
                continue;
            }
            view = MakeCell<Item_BaccaratDot_BigRoad_Lite>(_bigMarking_Lite, stripBoards_[table - 1], record,
                                                           bMarkOnce, kOtherTableRoadStartPosition, kLiteStep,
                                                           i, j);
            _otherTable_Last_Road[table - 1] = view;
        }
    }
    const int last = LastColumn(*grid);
    Scroll(stripBoards_[table - 1],
           std::max(0, last - kLiteShown) * kLiteStep + (last >= kLiteShown ? kEdge : 0));
}

// The record goes into its table's own history and, for the focus table, into the main history
// too. The strip of the focus table is not drawn here; ShowFocusTable catches it up when the focus
// moves on. A number outside 1..3 is stored nowhere and ends in the error log of
// SetBigRoadLiteTable.
void BaccaratRoadBoards::DrawNewMarker(uint8_t byResultType, int tableIndex) {
    const auto record = New<BaccaratEachWinInfo>(byResultType);
    if (tableIndex >= 1 && tableIndex <= kTables) tableArray[tableIndex - 1].push_back(record);
    if (tableIndex == _mainTable_Info_Number) {
        mainHistoryList.push_back(record);
        CheckNewMarkSort(*record);
        SetMarkerRoadTable(true);
        SetBigRoadTable(true);
        RefreshMarkCount();
        // This has to follow the two passes above: the zoomed board copies the marker and big road
        // grids they fill, and computes only the derived roads itself.
        if (bTableZoomIn) _zoomInTable->StartRoutine(_zoomInTable->DrawNewMarking(true));
    } else {
        SetBigRoadLiteTable(true, tableIndex);
    }
}

void BaccaratRoadBoards::AddHistory(int table, uint8_t byResultType) {
    if (table < 1 || table > kTables) return Debug::LogError("Table number is over");
    tableArray[table - 1].push_back(New<BaccaratEachWinInfo>(byResultType));
}

void BaccaratRoadBoards::RedrawStrip(int table) {
    if (table < 1 || table > kTables) return Debug::LogError("Table number is over");
    ResetStrip(table);
    // A full pass starts from the road's stored end point, so without this reset the history would
    // be placed behind the marks of the previous pass.
    _baccaratMarkHelper->InitData(table, true);
    ReMarkingTable(table);
}

// This also works for the table that already has the focus, and TakeBackLast uses it that way to
// rebuild both the strip and the focus roads.
void BaccaratRoadBoards::ShowFocusTable(int table) {
    if (table < 1 || table > kTables) return Debug::LogError("Table number is over");
    // The strip of the table that leaves the focus missed its hands meanwhile.
    const int left = std::exchange(_mainTable_Info_Number, table);
    ResetStrip(left);
    _baccaratMarkHelper->InitData(left, true);
    ReMarkingTable(left);
    Reset_MainTable(false);
    _baccaratMarkHelper->InitData(BaccaratMarkerHelper::kMainTable, true);
    // The copy has to come after Reset_MainTable, which clears the main history.
    mainHistoryList = tableArray[table - 1];
    // The counts are rebuilt from zero by replaying the history, so they match it after a hand was
    // taken back as well as after a change of table.
    bankerCount = playerCount = tieCount = bankerPairCount = playerPairCount = 0;
    for (const Ref<BaccaratEachWinInfo>& record : mainHistoryList) CheckNewMarkSort(*record);
    RefreshMarkCount();
    ReMarkingTable(-1);
}

void BaccaratRoadBoards::TakeBackLast(int table) {
    if (table < 1 || table > kTables) return Debug::LogError("Table number is over");
    BaccaratHistoryList& history = tableArray[table - 1];
    if (history.empty()) return;
    // The model has no step backwards, so the roads are computed again from the shortened history.
    // With an empty history nothing is redrawn.
    history.pop_back();
    if (table == _mainTable_Info_Number) {
        ShowFocusTable(table);
    } else {
        RedrawStrip(table);
    }
}

void BaccaratRoadBoards::CheckNewMarkSort(const BaccaratEachWinInfo& newinfo) {
    // Types run in groups of four: 1..4 player, 5..8 banker, 9..12 tie. Within a group, bit 1 is a
    // player pair and bit 2 a banker pair. Type 8 gives winner 7 / 4 = 1 and pairs 7 % 4 = 3, a
    // banker win with both pairs. Types outside 1..12 count as nothing.
    const int type = newinfo.resultType();
    if (type < 1 || type > 12) return;
    const int winner = (type - 1) / 4;
    const int pairs = (type - 1) % 4;
    ++(winner == 0 ? playerCount : winner == 1 ? bankerCount : tieCount);
    if (pairs & 1) ++playerPairCount;
    if (pairs & 2) ++bankerPairCount;
}

void BaccaratRoadBoards::RefreshMarkCount() {
    const std::array counts{bankerCount, playerCount, tieCount, bankerPairCount, playerPairCount};
    for (size_t i = 0; i < counts.size(); ++i) countLabels_[i]->set_text(std::to_string(counts[i]));
    if (bTableZoomIn) _zoomInTable->RefreshMarkCount();
}

void BaccaratRoadBoards::InitTableMarkCountInfo() {
    bankerCount = playerCount = tieCount = bankerPairCount = playerPairCount = 0;
    RefreshMarkCount();
}

void BaccaratRoadBoards::ReMarkingTable(int table) {
    if (table == -1 || table == 0) {
        SetMarkerRoadTable(false);
        SetBigRoadTable(false);
    }
    for (int strip = 1; strip <= kTables; ++strip)
        if (table == strip || table == 0) SetBigRoadLiteTable(false, strip);
}

void BaccaratRoadBoards::Reset_MainTable(bool bWholeTableInfo) {
    // This clears only the focus copy; the table's own history stays in tableArray. The counts and
    // the road model are left to the caller.
    mainHistoryList.clear();
    DestroyViews(_mainMarkRoadMarkerArray);
    DestroyViews(_mainBigRoadMarkerArray);
    _mainTieObj->SetActive(false);
    if (bWholeTableInfo) _zoomInTable->ResetTable();
    Scroll(markBoard_, 0);
    Scroll(bigBoard_, 0);
}

void BaccaratRoadBoards::ResetStrip(int table) {
    DestroyViews(_otherMarkerArray.at(table - 1));
    Scroll(stripBoards_[table - 1], 0);
}

// Clearing the focus table's history empties both the main copy and its own list; 0 empties all of
// them. Other numbers, -1 included, change nothing.
void BaccaratRoadBoards::RemoveTableData(int tableindex) {
    if (tableindex == _mainTable_Info_Number) mainHistoryList.clear();
    if (tableindex == 0) {
        mainHistoryList.clear();
        for (BaccaratHistoryList& history : tableArray) history.clear();
    } else if (tableindex >= 1 && tableindex <= kTables) {
        tableArray[tableindex - 1].clear();
    }
}

void BaccaratRoadBoards::ResetTable(int table, bool bRemoveData) {
    if (table == 0) {
        _baccaratMarkHelper->InitData(0, true);
        Reset_MainTable(true);
        for (int strip = 1; strip <= kTables; ++strip) ResetStrip(strip);
        InitTableMarkCountInfo();
    } else if (table >= 1 && table <= kTables) {
        if (table == _mainTable_Info_Number) {
            Reset_MainTable(false);
            _baccaratMarkHelper->InitData(BaccaratMarkerHelper::kMainTable, true);
            InitTableMarkCountInfo();
            // The zoomed board is reset here only while it is open; SetActive resets it in any
            // case when it opens.
            if (bTableZoomIn) _zoomInTable->ResetTable();
        }
        ResetStrip(table);
        _baccaratMarkHelper->InitData(table, true);
    }
    if (bRemoveData) RemoveTableData(table);
}
