/*
 * Lays a table's hands out on the grids of the marker road, the big road and the three roads
 * derived from it. A full pass goes through the whole list, an incremental one (bMarkOnec) takes
 * only its last record. Both resume from the road's stored end point, so InitData has to reset a
 * road before it is built anew. Continue and StartColumn hold the placing rule that the big road,
 * through BigRoadCursor, shares with the derived roads. The grids hold the records of the given
 * list themselves, and the flags written into them tell the cells what to draw.
 */
#include "tables/baccarat/roads/marker_helper.h"

#include <algorithm>
#include <optional>

#include "framework/log/debug.h"

namespace {

constexpr auto kPlayer = static_cast<int32_t>(BACCARAT_RESULT_TYPE::PLAYER_WIN);
constexpr auto kBanker = static_cast<int32_t>(BACCARAT_RESULT_TYPE::BANKER_WIN);
constexpr auto kTie = static_cast<int32_t>(BACCARAT_RESULT_TYPE::TIE);
constexpr auto kEnd = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
constexpr auto kRed = static_cast<int32_t>(BACCARAT_3ROADTYPE::RED_MARK);
constexpr auto kBlue = static_cast<int32_t>(BACCARAT_3ROADTYPE::BLUE_MARK);

constexpr std::string_view kOverflow = "X Value is Over, U need to Reset";

using Record = Ref<BaccaratEachWinInfo>;

// False when the size cannot hold a cell.
bool Allocate(Ref<BaccaratRoadGrid>& grid, int width, int height) {
    // A grid is made once: later calls ignore width and height, and the first size stays.
    if (grid) return true;
    if (width < 1 || height < 1) return false;
    grid =
        New<BaccaratRoadGrid>(static_cast<size_t>(width), std::vector<Record>(static_cast<size_t>(height)));
    return true;
}

void Empty(const Ref<BaccaratRoadGrid>& grid) {
    if (!grid) return;
    for (std::vector<Record>& column : *grid) std::ranges::fill(column, nullptr);
}

int Width(const BaccaratRoadGrid& grid) {
    return static_cast<int>(grid.size());
}

int Height(const BaccaratRoadGrid& grid) {
    return static_cast<int>(grid.front().size());
}

// A bad index throws through at(), so a wrong cursor cannot write past the grid.
Record& Cell(BaccaratRoadGrid& grid, int x, int y) {
    return grid.at(static_cast<size_t>(x)).at(static_cast<size_t>(y));
}

// The next record of the same run, or mark of the same colour: below the cursor, or to its right where the
// column is full, blocked, or has turned already.
bool Continue(BaccaratRoadGrid& grid, int& x, int& y, const Record& record) {
    Record& cursor = Cell(grid, x, y);
    // A run that has turned stays in its row. If it turned into column 1, row 3, the cell below
    // may be free, yet the link flag sends the next record to column 2, row 3. The height test
    // must come before the look at y + 1, which would throw on the bottom row.
    const bool turns = (cursor && cursor->bLinked()) || y + 1 >= Height(grid) || Cell(grid, x, y + 1);
    if (!turns) {
        Cell(grid, x, ++y) = record;
        return true;
    }
    if (x + 1 >= Width(grid)) {
        Debug::LogError(kOverflow);
        return false;
    }
    if (cursor) {
        // The cell before the turn is linked too, and may already have been drawn without its
        // line, so it is drawn again.
        cursor->set_bLinked(true);
        cursor->bDrawAgain = true;
    }
    record->set_bLinked(true);
    Cell(grid, ++x, y) = record;
    return true;
}

// A new run starts at the first column whose top is free. False, silently, when there is none.
bool StartColumn(BaccaratRoadGrid& grid, int& x, int& y, const Record& record) {
    for (int column = 0; column < Width(grid); ++column) {
        // The search begins at column 0, not at x. With six rows, a first run of eight ends in
        // column 2, row 5, yet the next run opens in column 1, whose top the tail left free.
        if (Cell(grid, column, 0)) continue;
        Cell(grid, column, 0) = record;
        x = column;
        y = 0;
        return true;
    }
    return false;
}

void CountTie(Record& cell) {
    // The int argument selects the constructor that leaves the result type at -1; a uint8_t would
    // be decoded as a score byte.
    if (!cell) cell = New<BaccaratEachWinInfo>(0);
    cell->set_bTie(true);
    cell->set_tieCount(cell->tieCount() + 1);
    cell->bDrawAgain = true;
}

// The big road's cursor while a pass runs.
struct BigRoadCursor {
    int x = 0;
    int y = 0;
    // The type of the run under way. Once a side has been seen, ties leave it alone: Banker, Tie,
    // Banker is one column of two, with a tie count of 1 on the first cell.
    int32_t current = kEnd;
    bool first = false;

    bool Add(BaccaratRoadGrid& grid, const Record& record) {
        const int32_t type = BaccaratMarkerHelper::GetWinResultType(record->resultType());
        if (!first) {
            first = true;
            x = y = 0;
            current = type;
            Record& origin = Cell(grid, 0, 0);
            if (!origin) origin = record;
            // A leading tie takes the origin and counts itself, so Tie, Tie, Player ends as a
            // single Player cell with a tie count of 2.
            if (type == kTie) CountTie(origin);
            return true;
        }
        if (type == kTie) {
            CountTie(Cell(grid, x, y));
            return true;
        }
        const bool isSide = type == kPlayer || type == kBanker;
        if (isSide && (current == kTie || current == kEnd)) {
            // The first result after the leading ties, or after a hand that could not be read, takes its
            // cell.
            Record& cell = Cell(grid, x, y);
            if (!cell) cell = New<BaccaratEachWinInfo>(0);
            // The fields are copied into the cell instead of the record replacing it, so the tie
            // count gathered there survives.
            cell->set_resultType(record->resultType());
            cell->set_winnerType(record->winnerType());
            if (current == kTie) {
                cell->set_bTie(false);
                cell->set_bFirstTie(true);
            }
            cell->bDrawAgain = true;
            current = type;
            return true;
        }
        const bool placed = type == current ? Continue(grid, x, y, record) : StartColumn(grid, x, y, record);
        // A failed placement leaves x, y and current as they were.
        if (placed) current = type;
        return placed;
    }
};

int32_t OtherSide(int32_t type) {
    return type == kPlayer ? kBanker : kPlayer;
}

}  // namespace

void BaccaratMarkerHelper::RoadEndPoint::Set(int32_t x, int32_t y, int32_t linkCount, int32_t resultType,
                                             bool first, bool beforeRed, bool exception) {
    End_X_ = x;
    End_Y_ = y;
    curresultLinkCount_ = linkCount;
    curResultType_ = resultType;
    firstInput_ = first;
    bBeforeRed_ = beforeRed;
    bException_ = exception;
}

void BaccaratMarkerHelper::InitData(int table_num, bool bReset) {
    switch (table_num) {
        case 0:
            InitData_MainTable(bReset);
            InitData_Table_Top(bReset);
            InitData_Table_Center(bReset);
            InitData_Table_Bottom(bReset);
            // Of these cases only 0 comes here, and it empties the derived roads whatever bReset
            // says.
            InitZoomTable();
            break;
        case kMainTable: InitData_MainTable(bReset); break;
        case 1: InitData_Table_Top(bReset); break;
        case 2: InitData_Table_Center(bReset); break;
        case 3: InitData_Table_Bottom(bReset); break;
        default: break;
    }
}

void BaccaratMarkerHelper::InitData_MainTable(bool bReset) {
    _markRoadEndPoint = {};
    _bigMarkRoadEndPoint = {};
    _bigEyeRecommendWinType = _smallRecommendWinType = _cockroachRecommendWinType = kEnd;
    _enableBigEyeRecommend = _enableSmallRecommend = _enableCockroachRecommend = false;
    // Without bReset the marks stay in their cells, though the end points and recommendations have
    // already been reset.
    if (!bReset) return;
    Empty(_markerRoadTable);
    Empty(_bigMarkRoadTable);
}

void BaccaratMarkerHelper::InitData_Table_Top(bool bReset) {
    _bigMarkRoadEndPointLiteTop = {};
    if (bReset) Empty(_bigMarkRoadTableLiteTop);
}

void BaccaratMarkerHelper::InitData_Table_Center(bool bReset) {
    _bigMarkRoadEndPointLiteCenter = {};
    if (bReset) Empty(_bigMarkRoadTableLiteCenter);
}

void BaccaratMarkerHelper::InitData_Table_Bottom(bool bReset) {
    _bigMarkRoadEndPointLiteBottom = {};
    if (bReset) Empty(_bigMarkRoadTableLiteBottom);
}

void BaccaratMarkerHelper::InitZoomTable() {
    _zoomBigEyeRoadEndPoint = {};
    _zoomSmallRoadEndPoint = {};
    _zoomCockroachRoadEndPoint = {};
    bigEyeRuns_ = smallRuns_ = cockroachRuns_ = {};
    for (DerivedRuns* runs : {&bigEyeRuns_, &smallRuns_, &cockroachRuns_}) {
        runs->beforeType.fill(kEnd);
        // Length 0 stands for a column that does not exist yet; SetDerivedTableHistory gives no
        // mark while the length it compares with is 0.
        runs->beforeLinkCount.fill(0);
    }
    Empty(_zoomBigEyeRoadTable);
    Empty(_zomSmallRoadTable);
    Empty(_zoomCockroachRoadTable);
}

int32_t BaccaratMarkerHelper::GetWinResultType(int32_t type) {
    if (type >= 1 && type <= 4) return kPlayer;
    if (type >= 5 && type <= 8) return kBanker;
    if (type >= 9 && type <= 12) return kTie;
    return kEnd;
}

Ref<BaccaratRoadGrid> BaccaratMarkerHelper::SetMarkerTableHistory(const BaccaratHistoryList& historyList,
                                                                  int width, int height, bool bMarkOnec) {
    if (historyList.empty() || !Allocate(_markerRoadTable, width, height)) return _markerRoadTable;
    BaccaratRoadGrid& grid = *_markerRoadTable;
    int x = _markRoadEndPoint.End_X();
    int y = _markRoadEndPoint.End_Y();
    Cell(grid, 0, 0) = historyList.front();

    const size_t count = historyList.size();
    if (bMarkOnec && count == 1) {
        Cell(grid, x, y) = historyList.front();
    } else {
        // This road takes ties as well, down each column in turn. From column 0, row 0 of a grid
        // with six rows, records 1 to 5 fill the rows below and record 6 opens column 1. Record 0
        // was placed above.
        for (size_t i = bMarkOnec ? count - 1 : 1; i < count; ++i) {
            if (++y >= Height(grid)) {
                y = 0;
                ++x;
            }
            if (x >= Width(grid)) {
                // Returning before Set leaves the end point of the pass before.
                Debug::LogError(kOverflow);
                return _markerRoadTable;
            }
            Cell(grid, x, y) = historyList[i];
        }
    }
    _markRoadEndPoint.Set(x, y, 0, kEnd, true, false, false);
    return _markerRoadTable;
}

Ref<BaccaratRoadGrid> BaccaratMarkerHelper::SetBigMarkedTableHistory(const BaccaratHistoryList& historyList,
                                                                     int width, int height, bool bMarkOnec,
                                                                     bool bMarkingOnlyOne, int tableType) {
    if (historyList.empty()) return nullptr;
    // With bMarkingOnlyOne the pass works on a grid and end point of its own, so the stored road
    // is untouched and tableType is not read.
    Ref<BaccaratRoadGrid> ownGrid;
    RoadEndPoint ownEnd;
    Ref<BaccaratRoadGrid>* grid = &ownGrid;
    RoadEndPoint* end = &ownEnd;
    if (!bMarkingOnlyOne) {
        switch (tableType) {
            case kMainTable: grid = &_bigMarkRoadTable, end = &_bigMarkRoadEndPoint; break;
            case 1: grid = &_bigMarkRoadTableLiteTop, end = &_bigMarkRoadEndPointLiteTop; break;
            case 2: grid = &_bigMarkRoadTableLiteCenter, end = &_bigMarkRoadEndPointLiteCenter; break;
            case 3: grid = &_bigMarkRoadTableLiteBottom, end = &_bigMarkRoadEndPointLiteBottom; break;
            default: return nullptr;
        }
    }
    if (!Allocate(*grid, width, height)) return nullptr;

    // Restoring the run's type along with its cell lets a single new record extend a column that
    // an earlier pass began.
    BigRoadCursor cursor{
        .x = end->End_X(), .y = end->End_Y(), .current = end->curResultType(), .first = end->firstInput()};
    for (size_t i = bMarkOnec ? historyList.size() - 1 : 0; i < historyList.size(); ++i) {
        // A pass that runs out of room keeps what it placed, and the end point of the pass before.
        if (!cursor.Add(**grid, historyList[i])) return *grid;
    }
    end->Set(cursor.x, cursor.y, 0, cursor.current, true, true, false);
    return *grid;
}

Ref<BaccaratRoadGrid> BaccaratMarkerHelper::SetBigEyeMarkedTableHistory(const BaccaratHistoryInfo& info,
                                                                        int width, int height,
                                                                        bool bMarkOnec) {
    // The first argument is how many columns back the road compares: 1 here, 2 for the small road,
    // 3 for the cockroach road.
    SetDerivedTableHistory(1, _zoomBigEyeRoadTable, _zoomBigEyeRoadEndPoint, bigEyeRuns_,
                           _bigEyeRecommendWinType, _enableBigEyeRecommend, info.historyList, width, height,
                           bMarkOnec);
    return _zoomBigEyeRoadTable;
}

Ref<BaccaratRoadGrid> BaccaratMarkerHelper::SetSmallMarkedTableHistory(const BaccaratHistoryInfo& info,
                                                                       int width, int height,
                                                                       bool bMarkOnec) {
    SetDerivedTableHistory(2, _zomSmallRoadTable, _zoomSmallRoadEndPoint, smallRuns_, _smallRecommendWinType,
                           _enableSmallRecommend, info.historyList, width, height, bMarkOnec);
    return _zomSmallRoadTable;
}

Ref<BaccaratRoadGrid> BaccaratMarkerHelper::SetCockroachMarkedTableHistory(const BaccaratHistoryInfo& info,
                                                                           int width, int height,
                                                                           bool bMarkOnec) {
    SetDerivedTableHistory(3, _zoomCockroachRoadTable, _zoomCockroachRoadEndPoint, cockroachRuns_,
                           _cockroachRecommendWinType, _enableCockroachRecommend, info.historyList, width,
                           height, bMarkOnec);
    return _zoomCockroachRoadTable;
}

// Follows the big road as run lengths, without reading its grid, and turns a hand into a red mark,
// a blue one or none. With k = 1, Player, Player, Banker, Banker, Banker, Player gives nothing for
// the first three, then red (length 1 against 2), blue (2 against 2) and blue (a finished run of 3
// against 2).
void BaccaratMarkerHelper::SetDerivedTableHistory(int k, Ref<BaccaratRoadGrid>& table, RoadEndPoint& endPoint,
                                                  DerivedRuns& runs, int32_t& recommend,
                                                  bool& enableRecommend,
                                                  const BaccaratHistoryList& historyList, int width,
                                                  int height, bool bMarkOnec) {
    if (!Allocate(table, width, height)) return;
    BaccaratRoadGrid& grid = *table;
    int x = endPoint.End_X();
    int y = endPoint.End_Y();
    bool first = endPoint.firstInput();
    bool beforeRed = endPoint.bBeforeRed();
    bool exception = endPoint.bException();
    // The run k columns back, or none yet.
    const auto compared = [&] { return runs.beforeLinkCount.at(static_cast<size_t>(k - 1)); };

    bool failed = false;
    const size_t count = historyList.size();
    // An empty list starts at 0, because count - 1 would wrap round.
    for (size_t i = bMarkOnec && count > 0 ? count - 1 : 0; i < count; ++i) {
        const Record& record = historyList[i];
        const int32_t type = GetWinResultType(record->resultType());
        // A tie neither breaks nor lengthens a run and gets no mark.
        if (type == kTie) continue;
        if (runs.curLength == 0) {
            runs.curType = type;
            runs.curLength = 1;
            continue;
        }
        std::optional<int32_t> mark;
        if (type == runs.curType) {
            // Red unless the run has just become one longer than the one it is compared with.
            if (compared() > 0) mark = compared() == runs.curLength ? kBlue : kRed;
            // Counted after the comparison, which weighs the length before this hand.
            ++runs.curLength;
            exception = compared() > 0 && runs.curLength > compared();
        } else {
            // A new column is red when the two columns before it are as long as each other.
            if (compared() > 0) mark = runs.curLength == compared() ? kRed : kBlue;
            // The shift must follow the mark. Done first, it would make k = 1 compare the finished
            // run with itself, and each new column would be red.
            std::shift_right(runs.beforeType.begin(), runs.beforeType.end(), 1);
            std::shift_right(runs.beforeLinkCount.begin(), runs.beforeLinkCount.end(), 1);
            runs.beforeType.front() = runs.curType;
            runs.beforeLinkCount.front() = runs.curLength;
            runs.curType = type;
            runs.curLength = 1;
            ++runs.columnChanges;
            exception = false;
        }
        if (!mark) continue;

        // The colour goes into the record itself, so each derived road needs its own copy of the
        // list; on a shared one they would overwrite each other's colours and links.
        record->set_winnerType(*mark);
        const bool isRed = *mark == kRed;
        bool placed = true;
        if (!first) {
            Cell(grid, 0, 0) = record;
            x = y = 0;
            first = true;
        } else {
            // Columns here follow the colour, not the winner: red after red continues even when
            // the side has changed.
            placed = isRed == beforeRed ? Continue(grid, x, y, record) : StartColumn(grid, x, y, record);
        }
        // A road that runs out of room keeps what it placed, and where the pass before left it.
        if (!placed) {
            failed = true;
            break;
        }
        beforeRed = isRed;
    }
    if (!failed) endPoint.Set(x, y, runs.curLength, runs.curType, first, beforeRed, exception);

    // It takes k changes of side for a run k columns back to exist. This method never turns the
    // flag off; InitData_MainTable does.
    if (runs.columnChanges >= k) enableRecommend = true;
    // Names the side whose win would bring a red mark. After the six hands traced above, the
    // Player's run of 1 stands against 3, so another Player win is red and the Player is named. At
    // equal lengths another win would be blue and a change of side red, so the other side is
    // named.
    if (enableRecommend && compared() > 0)
        recommend = runs.curLength != compared() ? runs.curType : OtherSide(runs.curType);
}
