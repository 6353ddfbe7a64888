/*
 * Tests how baccarat score bytes decode and how BaccaratMarkerHelper lays out its roads. Hands
 * turns letters into a history, and Cells, SpotsOf and Marks flatten a grid into values that can
 * be compared. Most road tests draw a history both at once and hand by hand and expect the same
 * result. Grids hold the very records of the history and drawing writes to them, so passes and
 * roads get histories of their own. ExpectedRoads works the roads out a second way, from the
 * lengths of runs, and the last test compares the two over a long shoe.
 */
#include <map>
#include <string_view>

#include <gmock/gmock.h>

#include "model/game_config.h"
#include "platform/core/format.h"
#include "support/incidents.h"
#include "tables/baccarat/roads/marker_helper.h"

namespace {

// The result types of a win without pairs. They also name the side that has won, whatever pairs
// came with it.
constexpr int kPlayer = 1;
constexpr int kBanker = 5;
// The colours of the three derived roads, which a placed record gives as its winnerType.
constexpr int kRed = 0;
constexpr int kBlue = 1;

// P, B and T a plain hand of each winner; p and b add the Player or the Banker pair to the hand before.
BaccaratHistoryList Hands(std::string_view text) {
    // The high half of a score byte holds the winner and its two lowest bits the pairs: "PBp"
    // gives 0x10 and 0x21. A pair letter changes the last byte, so the text must not begin with
    // one.
    std::vector<uint8_t> scores;
    for (const char c : text) {
        if (c == 'P') scores.push_back(0x10);
        if (c == 'B') scores.push_back(0x20);
        if (c == 'T') scores.push_back(0x30);
        if (c == 'p') scores.back() |= 1;
        if (c == 'b') scores.back() |= 2;
    }
    return DecodeScores(scores);
}

struct Spot {
    int x, y;
    // Orders by x and then y, so a map of spots runs column by column from the top. Expected lists
    // that are compared with SpotsOf must be written in that order.
    auto operator<=>(const Spot&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Spot& spot) {
        return out << "(" << spot.x << "," << spot.y << ")";
    }
};

// The occupied cells of a grid.
std::map<Spot, Ref<BaccaratEachWinInfo>> Cells(const Ref<BaccaratRoadGrid>& grid) {
    std::map<Spot, Ref<BaccaratEachWinInfo>> cells;
    // A road that was not drawn counts as one without marks.
    if (!grid) return cells;
    for (int x = 0; x < std::ssize(*grid); ++x)
        for (int y = 0; y < std::ssize((*grid)[x]); ++y)
            if ((*grid)[x][y]) cells[{x, y}] = (*grid)[x][y];
    return cells;
}

std::vector<Spot> SpotsOf(const Ref<BaccaratRoadGrid>& grid) {
    std::vector<Spot> spots;
    for (const auto& [spot, record] : Cells(grid)) spots.push_back(spot);
    return spots;
}

// The spots of the marks in the order the history placed them, with their colours.
std::vector<std::pair<Spot, int>> Marks(const Ref<BaccaratRoadGrid>& grid, const BaccaratHistoryList& list) {
    // Records are matched by identity, not by content, so the grid must have been drawn from the
    // records of this same list. Hands that left no mark are passed over.
    const auto cells = Cells(grid);
    std::vector<std::pair<Spot, int>> marks;
    for (const auto& record : list)
        for (const auto& [spot, placed] : cells)
            if (placed == record) marks.push_back({spot, record->winnerType()});
    return marks;
}

TEST(BaccaratEachWinInfo, AScoreByteDecodesByWinnerAndPairsAndAnUnknownWinnerIsLogged) {
    // The log lines counted below are expected with this switch on.
    GameConfig::instance().useReporter = true;
    // The type is 1, 5 or 9 for the winner plus 0 to 3 for the pairs: 0x13 gives 1 + 3 = 4 and
    // 0x22 gives 5 + 2 = 7. A low half above 3 counts as no pair at all, so 0x1F gives 1 and not
    // 4. Any other winner gives 13.
    const std::pair<uint8_t, int> cases[] = {{0x10, 1}, {0x13, 4},  {0x21, 6},  {0x33, 12}, {0x30, 9},
                                             {0x12, 3}, {0x22, 7},  {0x14, 1},  {0x1F, 1},  {0x2C, 5},
                                             {0x3E, 9}, {0x00, 13}, {0x40, 13}, {0x0F, 13}, {0xF3, 13}};
    for (const auto& [score, type] : cases) {
        // A new capture for each case, so that the count starts from zero.
        const LogCapture log;
        EXPECT_EQ(BaccaratEachWinInfo(score).resultType(), type) << int(score);
        EXPECT_EQ(log.Count("Value is Problem : "), type == 13 ? 1 : 0) << int(score);
        // The byte is logged as a decimal number: 0x40 appears as 64.
        if (type == 13) EXPECT_EQ(log.Count(Format("Value is Problem : {0}", int(score))), 1);
    }
}

TEST(BaccaratEachWinInfo, ACopyKeepsTheTiesButIsNotToBeDrawnAgainAndAHistoryCopySharesNoRecord) {
    BaccaratEachWinInfo record(0x20);
    record.set_bFirstTie(true);
    record.set_tieCount(3);
    record.bDrawAgain = true;
    const BaccaratEachWinInfo copy(record);
    EXPECT_TRUE(copy.bFirstTie());
    EXPECT_EQ(copy.tieCount(), 3);
    EXPECT_FALSE(copy.bDrawAgain);
    // A plain int is not read as a score byte: a byte without a winner gives 13 above, whereas
    // here the type stays -1.
    EXPECT_EQ(BaccaratEachWinInfo(7).resultType(), -1);

    const BaccaratHistoryList list = Hands("PBpT");
    const BaccaratHistoryInfo history(list);
    ASSERT_EQ(history.historyList.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // Different records with equal types: marks drawn on the copy can't show up in the
        // original history.
        EXPECT_NE(history.historyList[i], list[i]);
        EXPECT_EQ(history.historyList[i]->resultType(), list[i]->resultType());
    }
}

TEST(BaccaratMarkerHelper, TheMarkerRoadFillsColumnsInOrderAndStopsWhenFull) {
    GameConfig::instance().useReporter = true;
    BaccaratMarkerHelper roads;
    // 17 columns of 6 rows. Six hands fill the first column exactly, and ties take a cell here
    // like any other hand.
    const auto grid = roads.SetMarkerTableHistory(Hands("PBTPPB"), 17, 6, false);
    EXPECT_THAT(SpotsOf(grid),
                testing::ElementsAre(Spot{0, 0}, Spot{0, 1}, Spot{0, 2}, Spot{0, 3}, Spot{0, 4}, Spot{0, 5}));
    // Added one by one, the seventh hand starts the next column.
    BaccaratHistoryList grown = Hands("PBTPPBT");
    // Each call gets the whole history so far, and the last argument tells the road that only its
    // last hand is new.
    BaccaratMarkerHelper oneByOne;
    for (size_t n = 1; n <= grown.size(); ++n)
        oneByOne.SetMarkerTableHistory({grown.begin(), grown.begin() + n}, 17, 6, true);
    // The seventh hand has index 6, hence column 6 / 6 = 1 and row 6 % 6 = 0.
    EXPECT_EQ(Cells(oneByOne.markerRoadTable()).at({1, 0}), grown.back());
    EXPECT_EQ(oneByOne.markRoadEndPoint().End_X(), 1);

    BaccaratMarkerHelper small;
    const LogCapture log;
    // Two columns of three rows hold six hands, so two of the eight don't fit. They are logged
    // once together, and the end point is back at its start.
    EXPECT_EQ(SpotsOf(small.SetMarkerTableHistory(Hands("PPPPPPPP"), 2, 3, false)).size(), 6u);
    EXPECT_EQ(log.Count("X Value is Over, U need to Reset"), 1);
    EXPECT_EQ(small.markRoadEndPoint().End_X(), 0);
    EXPECT_FALSE(small.markRoadEndPoint().firstInput());
}

struct BigRoadCase {
    std::string_view hands;
    std::vector<Spot> spots;  // every occupied cell
    // The cells where a run turns right, beginning with the cell it turns from.
    std::vector<Spot> linked;
};

TEST(BaccaratMarkerHelper, TheBigRoadGoesDownATurnsRightAndStartsANewColumnForTheOtherSide) {
    // In the second case the eight Player hands go down to the bottom row and then right to {2,5}.
    // The Banker run starts at {1,0}, finds {1,5} taken by that tail, and so turns one row higher,
    // from {1,4} through {2,4} to {3,4}.
    const BigRoadCase cases[] = {
        {"PPPPPPPP",
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}},
         {{0, 5}, {1, 5}, {2, 5}}},
        {"PPPPPPPPBBBBBBB",
         {{0, 0},
          {0, 1},
          {0, 2},
          {0, 3},
          {0, 4},
          {0, 5},
          {1, 0},
          {1, 1},
          {1, 2},
          {1, 3},
          {1, 4},
          {1, 5},
          {2, 4},
          {2, 5},
          {3, 4}},
         {{0, 5}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}}},
        {"PTTB", {{0, 0}, {1, 0}}, {}},
        {"PBPB", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {}},
    };
    for (const auto& [hands, spots, linked] : cases) {
        for (const bool oneByOne : {false, true}) {
            // A new history for each pass, so that links marked by the first can't reach the
            // second.
            const BaccaratHistoryList list = Hands(hands);
            BaccaratMarkerHelper roads;
            Ref<BaccaratRoadGrid> grid;
            if (!oneByOne) grid = roads.SetBigMarkedTableHistory(list, 100, 6, false, false, -1);
            // Grows the road by one hand per call; the grid of the last call must equal the one
            // drawn at once.
            for (size_t n = 1; oneByOne && n <= list.size(); ++n)
                grid =
                    roads.SetBigMarkedTableHistory({list.begin(), list.begin() + n}, 100, 6, true, false, -1);
            EXPECT_EQ(SpotsOf(grid), spots) << hands << oneByOne;
            // Collected from the map, hence in the same column order as the expected list.
            std::vector<Spot> wereLinked;
            for (const auto& [spot, record] : Cells(grid))
                if (record->bLinked()) wereLinked.push_back(spot);
            EXPECT_EQ(wereLinked, linked) << hands << oneByOne;
        }
    }
}

TEST(BaccaratMarkerHelper, TiesMarkTheCellBeforeThemAndLeadingTiesGoToTheFirstResult) {
    struct TieCase {
        // The result type, tie count and tie flags are those of the cell at {0,0}; the spots are
        // those of the whole road.
        std::string_view hands;
        int type, ties;
        bool tie, firstTie;
        std::vector<Spot> spots;
    };
    // In "TTPTP" the two leading ties and the one after the first P add up to 3 on that P, and
    // both flags are set. In "TT" there is no result to carry the ties, so the tie itself takes
    // the cell, with type 9.
    const TieCase cases[] = {
        {"PTTB", kPlayer, 2, true, false, {{0, 0}, {1, 0}}},
        {"TTPP", kPlayer, 2, false, true, {{0, 0}, {0, 1}}},
        {"TTPTP", kPlayer, 3, true, true, {{0, 0}, {0, 1}}},
        {"PB", kPlayer, 0, false, false, {{0, 0}, {1, 0}}},
        {"TT", 9, 2, true, false, {{0, 0}}},
    };
    for (const auto& c : cases) {
        for (const bool oneByOne : {false, true}) {
            const BaccaratHistoryList list = Hands(c.hands);
            BaccaratMarkerHelper roads;
            Ref<BaccaratRoadGrid> grid;
            if (!oneByOne) grid = roads.SetBigMarkedTableHistory(list, 100, 6, false, false, 2);
            for (size_t n = 1; oneByOne && n <= list.size(); ++n)
                grid =
                    roads.SetBigMarkedTableHistory({list.begin(), list.begin() + n}, 100, 6, true, false, 2);
            // Hand by hand, ties reach this cell after it has been placed, so the call for a later
            // hand has to change an earlier record.
            const auto origin = Cells(grid).at({0, 0});
            EXPECT_EQ(origin->resultType(), c.type) << c.hands << oneByOne;
            EXPECT_EQ(origin->tieCount(), c.ties) << c.hands << oneByOne;
            EXPECT_EQ(origin->bTie(), c.tie) << c.hands << oneByOne;
            EXPECT_EQ(origin->bFirstTie(), c.firstTie) << c.hands << oneByOne;
            // A cell with ties must be drawn again, because its look changes after it was first
            // placed.
            EXPECT_EQ(origin->bDrawAgain, c.ties > 0) << c.hands << oneByOne;
            EXPECT_EQ(SpotsOf(grid), c.spots) << c.hands << oneByOne;
        }
    }
}

TEST(BaccaratMarkerHelper, ABigRoadOutOfColumnsKeepsWhatFittedAndItsEndPoint) {
    GameConfig::instance().useReporter = true;
    const BaccaratHistoryList list = Hands("PBPB");
    BaccaratMarkerHelper oneByOne;
    for (size_t n = 1; n <= list.size(); ++n)
        oneByOne.SetBigMarkedTableHistory({list.begin(), list.begin() + n}, 3, 6, true, false, 1);
    BaccaratMarkerHelper full;
    const auto grid = full.SetBigMarkedTableHistory(Hands("PBPB"), 3, 6, false, false, -1);
    // Each change of side needs a column of its own, so the fourth hand has no place among three
    // columns and the first three stay.
    EXPECT_EQ(SpotsOf(grid), (std::vector<Spot>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_FALSE(full.bigMarkRoadEndPoint().firstInput());

    // A run that must turn past the last column is logged.
    const LogCapture log;
    BaccaratMarkerHelper narrow;
    // Two hands fill the first column and the third turns right to {1,1}. The fourth would need a
    // column x = 2, which a grid of two columns lacks.
    EXPECT_EQ(SpotsOf(narrow.SetBigMarkedTableHistory(Hands("PPPP"), 2, 2, false, false, -1)).size(), 3u);
    EXPECT_EQ(log.Count("X Value is Over, U need to Reset"), 1);
    // An unknown table has no road, and a grid of its own leaves the stored roads alone.
    EXPECT_FALSE(narrow.SetBigMarkedTableHistory(Hands("P"), 2, 2, false, false, 4));
    BaccaratMarkerHelper lobby;
    EXPECT_EQ(SpotsOf(lobby.SetBigMarkedTableHistory(Hands("PPB"), 44, 6, false, true, 7)).size(), 3u);
    // The road was returned but not kept, so the helper still has none.
    EXPECT_FALSE(lobby.bigMarkRoadTable());
}

struct DerivedCase {
    std::string_view hands;
    // In the order of the hands, not in column order, since Marks follows the history.
    std::vector<std::pair<Spot, int>> bigEye, small, cockroach;
    // For the three roads in the same order, the side whose win would add a red mark next.
    std::array<int, 3> forecast;  // 0 where there is none
};

TEST(BaccaratMarkerHelper, TheDerivedRoadsCompareEachRunWithTheOneColumnsBackAndForecastTheRedSide) {
    // The first case has runs of 2, 1, 3, 2 and 2. Big eye starts at the second hand of the second
    // run or, as here, at the third run: the columns before it differ (1 and 2), so blue; its
    // second row has no neighbour in the run of 1, so blue; its third row is missing there like
    // the second, so red. The last two runs are equally long, so another Banker would be blue and
    // the forecast is the Player.
    const DerivedCase cases[] = {
        {"BBPBBBPPBB",
         {{{0, 0}, kBlue},
          {{0, 1}, kBlue},
          {{1, 0}, kRed},
          {{2, 0}, kBlue},
          {{3, 0}, kRed},
          {{4, 0}, kBlue},
          {{5, 0}, kRed}},
         {{{0, 0}, kRed}, {{1, 0}, kBlue}, {{1, 1}, kBlue}, {{1, 2}, kBlue}, {{1, 3}, kBlue}, {{2, 0}, kRed}},
         {{{0, 0}, kRed}, {{0, 1}, kRed}, {{1, 0}, kBlue}},
         {kPlayer, kBanker, kBanker}},
        {"PBPBPBP",
         {{{0, 0}, kRed}, {{0, 1}, kRed}, {{0, 2}, kRed}, {{0, 3}, kRed}, {{0, 4}, kRed}},
         {{{0, 0}, kRed}, {{0, 1}, kRed}, {{0, 2}, kRed}, {{0, 3}, kRed}},
         {{{0, 0}, kRed}, {{0, 1}, kRed}, {{0, 2}, kRed}},
         {kBanker, kBanker, kBanker}},
        {"PB", {}, {}, {}, {kPlayer, 0, 0}},
        {"TBPP", {{{0, 0}, kBlue}}, {}, {}, {kPlayer, 0, 0}},
        {"BTBPTBBPB", {}, {}, {}, {}},  // ties between the hands: one by one as at once
    };
    for (const DerivedCase& c : cases) {
        // Index 0 is the road drawn at once and index 1 the one drawn hand by hand.
        std::vector<std::array<std::vector<std::pair<Spot, int>>, 3>> results;
        std::vector<std::array<int, 3>> forecasts;
        for (const bool oneByOne : {false, true}) {
            // Each road marks a copy of its own, as the boards do.
            const std::array lists{Hands(c.hands), Hands(c.hands), Hands(c.hands)};
            BaccaratMarkerHelper roads;
            std::array<Ref<BaccaratRoadGrid>, 3> grids;
            // Drawn at once, n starts at the full size and the loop runs a single time.
            for (size_t n = oneByOne ? 1 : lists[0].size(); n <= lists[0].size(); ++n) {
                // The references are assigned one by one into an empty history. Building it from
                // the list would copy the records, and Marks, which goes by identity, would then
                // find none.
                std::array<BaccaratHistoryInfo, 3> prefix;
                for (int k = 0; k < 3; ++k)
                    prefix[k].historyList.assign(lists[k].begin(), lists[k].begin() + n);
                grids[0] = roads.SetBigEyeMarkedTableHistory(prefix[0], 100, 6, oneByOne);
                grids[1] = roads.SetSmallMarkedTableHistory(prefix[1], 100, 6, oneByOne);
                grids[2] = roads.SetCockroachMarkedTableHistory(prefix[2], 100, 6, oneByOne);
            }
            results.push_back(
                {Marks(grids[0], lists[0]), Marks(grids[1], lists[1]), Marks(grids[2], lists[2])});
            // A forecast counts only while its flag is on; otherwise it is noted as 0.
            forecasts.push_back({roads._enableBigEyeRecommend ? roads._bigEyeRecommendWinType : 0,
                                 roads._enableSmallRecommend ? roads._smallRecommendWinType : 0,
                                 roads._enableCockroachRecommend ? roads._cockroachRecommendWinType : 0});
        }
        EXPECT_EQ(results[0], results[1]) << c.hands;
        EXPECT_EQ(forecasts[0], forecasts[1]) << c.hands;
        // A case without a forecast only compares the two ways of drawing. That suits "BTBPTBBPB",
        // whose marks are not listed.
        if (c.forecast == std::array<int, 3>{}) continue;
        EXPECT_EQ(results[0][0], c.bigEye) << c.hands;
        EXPECT_EQ(results[0][1], c.small) << c.hands;
        EXPECT_EQ(results[0][2], c.cockroach) << c.hands;
        EXPECT_EQ(forecasts[0], c.forecast) << c.hands;
    }
}

// An independent rendering of the roads, from the runs of a history: each run a column of the big road, each
// road's marks from the lengths of those columns.
class ExpectedRoads {
public:
    // On a derived road only type and linked are filled, and the tie fields keep their defaults,
    // so that whole cells can be compared.
    struct Cell {
        int type = 0;  // of the big road: the hand's result type; of a derived road: the colour
        bool linked = false;
        bool tie = false;
        bool firstTie = false;
        int ties = 0;
        bool operator==(const Cell&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Cell& c) {
            return out << c.type << (c.linked ? " linked" : "") << (c.tie ? " tie" : "")
                       << (c.firstTie ? " first" : "") << " " << c.ties;
        }
    };
    using Board = std::map<Spot, Cell>;

    explicit ExpectedRoads(const BaccaratHistoryList& list) {
        // Ties before the first win have no hand to belong to, so they are counted apart and added
        // to the first one later. A history of ties alone leaves the big road empty here, whereas
        // the helper gives the tie a cell, so boards are comparable only once a side has won.
        int leadingTies = 0;
        for (const auto& record : list) {
            const int type = record->resultType();
            // Drops the pairs: hands with different pairs but the same winner belong to one run. 9
            // is a tie, which neither ends a run nor lengthens it.
            const int side = BaccaratMarkerHelper::GetWinResultType(type);
            if (side == 9) {
                if (sequence_.empty()) {
                    ++leadingTies;
                } else {
                    ++sequence_.back().ties;
                }
                continue;
            }
            sequence_.push_back({.side = side, .type = type});
            if (runs_.empty() || runs_.back().side != side) runs_.push_back({side, 0});
            ++runs_.back().length;
        }
        std::vector<int> sides;
        for (const Hand& hand : sequence_) sides.push_back(hand.side);
        // Place returns one spot for each entry, in order, so index i means the same hand in both
        // lists.
        const std::vector<Spot> spots = Place(sides);
        for (size_t i = 0; i < sequence_.size(); ++i) {
            Cell& cell = bigRoad[spots[i]];
            cell.type = sequence_[i].type;
            cell.tie = sequence_[i].ties > 0;
            // For "TTPTP" the first hand has one tie of its own and two leading ones, 3 in all.
            // The tie flag above looks only at its own.
            cell.ties = sequence_[i].ties + (i == 0 ? leadingTies : 0);
            cell.firstTie = i == 0 && leadingTies > 0;
        }
        // Must come before Derive, which calls Place again and so clears linked_.
        for (const auto& [spot, linked] : linked_) bigRoad[spot].linked = linked;
        for (int k = 1; k <= 3; ++k) Derive(k);
    }

    Board bigRoad;
    // Index k - 1 holds the road that looks k columns back: big eye, small, cockroach.
    std::array<Board, 3> derived;
    std::array<int, 3> forecast{};  // 0 where there is none

private:
    struct Hand {
        int side, type, ties = 0;
    };
    struct Run {
        int side, length;
    };

    // Marks of one kind go down a column, and along the bottom row, or above a tail that blocks them.
    std::vector<Spot> Place(const std::vector<int>& kinds) {
        std::vector<Spot> spots;
        std::map<Spot, bool> taken;
        // Holds the links of the latest call only, so callers must read them before the next one.
        linked_.clear();
        bool turned = false;
        for (size_t i = 0; i < kinds.size(); ++i) {
            Spot spot{0, 0};
            if (i > 0 && kinds[i] == kinds[i - 1]) {
                const Spot last = spots.back();
                const Spot below{last.x, last.y + 1};
                // Once a run has turned it keeps going right, even where the cell below is free
                // again.
                if (!turned && below.y < kHeight && !taken.contains(below)) {
                    spot = below;
                } else {
                    spot = {last.x + 1, last.y};
                    // Both ends of the step are linked, so the cell where the run turns is
                    // included.
                    linked_[last] = linked_[spot] = turned = true;
                }
            } else if (i > 0) {
                while (taken.contains(spot)) ++spot.x;
                // The new run has taken the first free cell of the top row, and may go down again.
                turned = false;
            }
            taken[spot] = true;
            spots.push_back(spot);
        }
        return spots;
    }

    void Derive(int k) {
        std::vector<int> colours;
        for (int c = 0; c < std::ssize(runs_); ++c) {
            for (int r = 0; r < runs_[c].length; ++r) {
                // The first hand of a run compares the two columns before it, so it needs k + 1
                // earlier runs. For k = 1 the first such mark comes with the third run.
                if (r == 0 && c - k - 1 >= 0) {
                    // Red when the run just ended is as long as the one k columns before it:
                    // lengths 2 and 2 give red, 1 and 2 give blue.
                    colours.push_back(runs_[c - 1].length == runs_[c - 1 - k].length ? kRed : kBlue);
                } else if (r > 0 && c - k >= 0) {
                    // Later hands look at the column k back, in their own row and the one above.
                    // Both filled or both empty gives red. Next to a run of 1, row 1 gives blue
                    // because only the row above is filled, and row 2 gives red because neither
                    // is.
                    const bool hasRow = runs_[c - k].length > r;
                    const bool hasRowAbove = runs_[c - k].length > r - 1;
                    colours.push_back(hasRow == hasRowAbove ? kRed : kBlue);
                }
            }
        }
        const std::vector<Spot> spots = Place(colours);
        for (size_t i = 0; i < spots.size(); ++i) derived[k - 1][spots[i]].type = colours[i];
        for (const auto& [spot, linked] : linked_) derived[k - 1][spot].linked = linked;
        const int last = static_cast<int>(runs_.size()) - 1;
        // With no column k back there is nothing to compare, and the forecast stays 0.
        if (last < k) return;
        // A red mark comes from continuing a run whose row k columns back exists, or from a new column when
        // the last one is as long as the one k columns before it.
        const bool continuesRed = runs_[last].length != runs_[last - k].length;
        // Say both runs have length 2: going on would reach row 2, which is empty there while row
        // 1 is filled, so that is blue. The other side opens a column after two equal runs, which
        // is red, so it is the forecast. With lengths 3 and 2, going on meets two empty rows and
        // is red.
        const int side = runs_[last].side;
        forecast[k - 1] = continuesRed ? side : (side == kPlayer ? kBanker : kPlayer);
    }

    // Must equal the number of rows that the tests pass to the helper.
    static constexpr int kHeight = 6;
    std::vector<Hand> sequence_;
    std::vector<Run> runs_;
    std::map<Spot, bool> linked_;
};

// Takes the result type, pairs included, because the expected big road keeps them too.
ExpectedRoads::Board BigRoadOf(const Ref<BaccaratRoadGrid>& grid) {
    ExpectedRoads::Board board;
    for (const auto& [spot, record] : Cells(grid))
        board[spot] = {record->resultType(), record->bLinked(), record->bTie(), record->bFirstTie(),
                       record->tieCount()};
    return board;
}

ExpectedRoads::Board MarksOf(const Ref<BaccaratRoadGrid>& grid) {
    ExpectedRoads::Board board;
    for (const auto& [spot, record] : Cells(grid))
        board[spot] = {.type = record->winnerType(), .linked = record->bLinked()};
    return board;
}

// A shoe of many hands, with long runs that turn along the bottom and runs that turn above their tails.
std::string LongShoe() {
    // Begins with ties, so the long shoe also covers those that wait for a first result.
    std::string hands = "TT";
    uint32_t seed = 12345;
    const auto draw = [&](int below) {
        // Unsigned arithmetic wraps around by definition, so the fixed seed gives the same shoe on
        // each run and platform.
        seed = seed * 1103515245 + 12345;
        // True in about `below` out of 100 draws.
        return static_cast<int>((seed >> 16) % 100) < below;
    };
    const auto random = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // About one hand in ten is a tie, and the rest are split evenly between the sides.
            hands += draw(10) ? 'T' : draw(50) ? 'P' : 'B';
            // Appended after its hand, as Hands requires. One hand can get both pairs, and a tie
            // can have them too.
            if (draw(8)) hands += 'p';
            if (draw(8)) hands += 'b';
        }
    };
    random(30);
    // The B in front ends any Player run left by the random hands, so the long run starts in a
    // column of its own. The T lies inside the Banker run and must not break it.
    hands += "BPPPPPPPPBBBBBBBBTBBP";
    random(40);
    hands += "PPPPPPPPPPBBBBBBB";
    random(10);
    return hands;
}

TEST(BaccaratMarkerHelper, TheRoadsOfALongShoeAgreeCellByCellWithAnIndependentRendering) {
    const std::string hands = LongShoe();
    const ExpectedRoads expected(Hands(hands));
    // Counts the hands only, since the small letters merely add pairs to them.
    ASSERT_GE(std::ranges::count_if(hands, [](char c) { return c == 'P' || c == 'B' || c == 'T'; }), 80);

    for (const bool oneByOne : {false, true}) {
        BaccaratMarkerHelper roads;
        // Each road is drawn from a copy of its own, as the boards do.
        const BaccaratHistoryList bigList = Hands(hands);
        const BaccaratHistoryList markerList = Hands(hands);
        const std::array derivedLists{Hands(hands), Hands(hands), Hands(hands)};
        // Never given to the helper, so the expected roads are worked out from records that no
        // drawing has changed.
        const BaccaratHistoryList pristine = Hands(hands);
        Ref<BaccaratRoadGrid> marker, big;
        std::array<Ref<BaccaratRoadGrid>, 3> derived;
        for (size_t n = oneByOne ? 1 : bigList.size(); n <= bigList.size(); ++n) {
            // This road needs a cell for each hand, ties included, and 20 columns of 6 hold 120. A
            // longer shoe needs more columns here.
            marker =
                roads.SetMarkerTableHistory({markerList.begin(), markerList.begin() + n}, 20, 6, oneByOne);
            // 100 columns leave room for the runs and their tails, so none of these roads runs
            // full.
            big = roads.SetBigMarkedTableHistory({bigList.begin(), bigList.begin() + n}, 100, 6, oneByOne,
                                                 false, -1);
            std::array<BaccaratHistoryInfo, 3> prefix;
            for (int k = 0; k < 3; ++k)
                prefix[k].historyList.assign(derivedLists[k].begin(), derivedLists[k].begin() + n);
            derived[0] = roads.SetBigEyeMarkedTableHistory(prefix[0], 100, 6, oneByOne);
            derived[1] = roads.SetSmallMarkedTableHistory(prefix[1], 100, 6, oneByOne);
            derived[2] = roads.SetCockroachMarkedTableHistory(prefix[2], 100, 6, oneByOne);
            // Drawn at once, there is only the final state, which is compared below. Hand by hand,
            // the forecasts are checked after each hand too.
            if (!oneByOne) continue;
            const ExpectedRoads sofar({pristine.begin(), pristine.begin() + n});
            const std::array<std::pair<bool, int>, 3> forecasts{
                std::pair{roads._enableBigEyeRecommend, roads._bigEyeRecommendWinType},
                {roads._enableSmallRecommend, roads._smallRecommendWinType},
                {roads._enableCockroachRecommend, roads._cockroachRecommendWinType}};
            for (int k = 0; k < 3; ++k) {
                // The flag must be on exactly when enough runs exist for a forecast, so the first
                // hands of the shoe check that it is still off.
                EXPECT_EQ(forecasts[k].first, sofar.forecast[k] != 0) << n << k;
                if (forecasts[k].first) EXPECT_EQ(forecasts[k].second, sofar.forecast[k]) << n << k;
            }
        }
        EXPECT_EQ(BigRoadOf(big), expected.bigRoad) << oneByOne;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(MarksOf(derived[k]), expected.derived[k]) << oneByOne << k;
        // The flags need no look here: the fixed stretches alone give the shoe more than three
        // runs, so each road has a forecast at the end.
        const std::array<int, 3> forecast{roads._bigEyeRecommendWinType, roads._smallRecommendWinType,
                                          roads._cockroachRecommendWinType};
        EXPECT_EQ(forecast, expected.forecast) << oneByOne;
        const auto cells = Cells(marker);
        // Ends the test if a hand has no cell, since the lookups below would throw.
        ASSERT_EQ(cells.size(), markerList.size());
        // Hand 13, for example, must lie in column 13 / 6 = 2 and row 13 % 6 = 1, and be the very
        // record from the list.
        for (int i = 0; i < std::ssize(markerList); ++i) EXPECT_EQ(cells.at({i / 6, i % 6}), markerList[i]);
    }
}

}  // namespace
