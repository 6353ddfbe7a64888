#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tables/baccarat/roads/each_win_info.h"

// A road's cells by column, then row (row 0 at the top); an empty Ref is an empty cell.
using BaccaratRoadGrid = std::vector<std::vector<Ref<BaccaratEachWinInfo>>>;

// Computes the roads of a table from its history: the marker road, the big road and the three roads derived
// from it (big eye, small and cockroach road), with a forecast for each derived road. It places the history's
// records into grids and writes their drawing state into them; views draw one cell per occupied grid cell and
// redraw a cell whose record has bDrawAgain. A road is computed by a full pass over a whole history, which
// starts from the road's stored end point (so callers reset it first), or by an incremental pass that adds
// only the newest record. A grid is allocated at its first use, with that call's size, and only emptied
// after.
class BaccaratMarkerHelper {
public:
    // Where a road stands after its last pass.
    class RoadEndPoint {
    public:
        int32_t curResultType() const { return curResultType_; }  // win type of the current run
        bool firstInput() const { return firstInput_; }           // a mark has been placed
        bool bBeforeRed() const { return bBeforeRed_; }           // derived roads: the last mark was red
        bool bException() const { return bException_; }  // the run outgrew the one it is compared with
        int32_t End_X() const { return End_X_; }
        int32_t End_Y() const { return End_Y_; }
        int32_t curresultLinkCount() const { return curresultLinkCount_; }  // derived roads: run length

        void Set(int32_t x, int32_t y, int32_t linkCount, int32_t resultType, bool first, bool beforeRed,
                 bool exception);

    private:
        int32_t curResultType_ = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
        bool firstInput_ = false;
        bool bBeforeRed_ = false;
        bool bException_ = false;
        int32_t End_X_ = 0;
        int32_t End_Y_ = 0;
        int32_t curresultLinkCount_ = 1;
    };

    // Which strip a big road is for; MAIN is the focus table's.
    static constexpr int kMainTable = -1;

    // Not used by any operation; kept for the values it names.
    enum class RECOMMENDTYPE : int32_t { NOTWORKING = 1, KEEP = 2, CHANGE = 3 };

    BaccaratMarkerHelper() { InitData(0, false); }

    // 0 resets every road, 1..3 that strip, -1 the focus roads; other values nothing. With bReset the grids
    // of those roads are emptied too. The derived roads are reset (and emptied) with every road.
    void InitData(int table_num, bool bReset);
    void InitZoomTable();

    static int32_t GetWinResultType(int32_t type);

    Ref<BaccaratRoadGrid> SetMarkerTableHistory(const BaccaratHistoryList& historyList, int width, int height,
                                                bool bMarkOnec);
    // tableType -1 for the focus table, 1..3 for a strip; with bMarkingOnlyOne a grid of its own and no
    // stored state, whatever the table.
    Ref<BaccaratRoadGrid> SetBigMarkedTableHistory(const BaccaratHistoryList& historyList, int width,
                                                   int height, bool bMarkOnec, bool bMarkingOnlyOne,
                                                   int tableType);
    Ref<BaccaratRoadGrid> SetBigEyeMarkedTableHistory(const BaccaratHistoryInfo& info, int width, int height,
                                                      bool bMarkOnec);
    Ref<BaccaratRoadGrid> SetSmallMarkedTableHistory(const BaccaratHistoryInfo& info, int width, int height,
                                                     bool bMarkOnec);
    Ref<BaccaratRoadGrid> SetCockroachMarkedTableHistory(const BaccaratHistoryInfo& info, int width,
                                                         int height, bool bMarkOnec);

    const RoadEndPoint& markRoadEndPoint() const { return _markRoadEndPoint; }
    const RoadEndPoint& bigMarkRoadEndPoint() const { return _bigMarkRoadEndPoint; }
    Ref<BaccaratRoadGrid> markerRoadTable() const { return _markerRoadTable; }
    Ref<BaccaratRoadGrid> bigMarkRoadTable() const { return _bigMarkRoadTable; }

    // PLAYER_WIN or BANKER_WIN: the side whose next hand puts a red mark on that road; END while there is
    // none. Valid while the road's enable flag holds.
    int32_t _bigEyeRecommendWinType = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
    int32_t _smallRecommendWinType = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
    int32_t _cockroachRecommendWinType = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
    bool _enableBigEyeRecommend = false;
    bool _enableSmallRecommend = false;
    bool _enableCockroachRecommend = false;

private:
    static constexpr int kDerivedRoads = 3;

    // The runs that a derived road compares: the current one and the last completed ones, newest first.
    struct DerivedRuns {
        int32_t curType = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
        int32_t curLength = 0;  // 0 before the first hand
        std::array<int32_t, kDerivedRoads> beforeType{};
        std::array<int32_t, kDerivedRoads> beforeLinkCount{};
        int32_t columnChanges = 0;
    };

    void InitData_MainTable(bool bReset);
    void InitData_Table_Top(bool bReset);
    void InitData_Table_Center(bool bReset);
    void InitData_Table_Bottom(bool bReset);

    // k is how many columns back a run is compared: 1 big eye, 2 small, 3 cockroach road.
    static void SetDerivedTableHistory(int k, Ref<BaccaratRoadGrid>& table, RoadEndPoint& endPoint,
                                       DerivedRuns& runs, int32_t& recommend, bool& enableRecommend,
                                       const BaccaratHistoryList& historyList, int width, int height,
                                       bool bMarkOnec);

    Ref<BaccaratRoadGrid> _markerRoadTable;
    Ref<BaccaratRoadGrid> _bigMarkRoadTable;
    Ref<BaccaratRoadGrid> _bigMarkRoadTableLiteTop, _bigMarkRoadTableLiteCenter, _bigMarkRoadTableLiteBottom;
    Ref<BaccaratRoadGrid> _zoomBigEyeRoadTable, _zomSmallRoadTable, _zoomCockroachRoadTable;

    DerivedRuns bigEyeRuns_, smallRuns_, cockroachRuns_;

    RoadEndPoint _markRoadEndPoint, _bigMarkRoadEndPoint;
    RoadEndPoint _bigMarkRoadEndPointLiteTop, _bigMarkRoadEndPointLiteCenter, _bigMarkRoadEndPointLiteBottom;
    RoadEndPoint _zoomBigEyeRoadEndPoint, _zoomSmallRoadEndPoint, _zoomCockroachRoadEndPoint;
};
