/*
 * Covers the steps by which a board turns matched wild cells into objects on screen: finding a run
 * of adjacent rows, choosing a single or a long object for it, placing it, playing its state and
 * setting its draw order. The win data made on the way records which cells an object covers, and a
 * pay line later uses it to decide what to light. Rows in runs and win data count from 1, while
 * the cell given to SetPos counts from 0.
 */
#include "slot/machines/hold_board.h"

#include <gmock/gmock.h>

#include "platform/core/format.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_info.h"
#include "support/blueprints.h"

namespace {

using namespace HoldBoard;

// Input order does not matter, as 3, 1, 2 is one run from 1. A run needs two adjacent rows: 1, 3,
// 4 gives the pair at 3, and 1, 2, 4 the pair at 1. Without one the latest row stands alone, and
// no rows at all give a count of 0.
TEST(HoldBoard, TakesTheFirstRunOfAdjacentRows) {
    const struct {
        std::vector<int> rows;
        HoldBoard::Run run;
    } cases[] = {
        {{2}, {2, 1}},       {{1, 3}, {3, 1}},  // no run: the latest row
        {{1, 2}, {1, 2}},    {{3, 1, 2}, {1, 3}},    {{1, 3, 4}, {3, 2}},
        {{1, 2, 4}, {1, 2}}, {{1, 2, 3, 4}, {1, 4}}, {{}, {0, 0}},
    };
    for (const auto& [rows, run] : cases) {
        const HoldBoard::Run found = FirstRun(rows);
        EXPECT_EQ(found.top, run.top) << testing::PrintToString(rows);
        EXPECT_EQ(found.sameCount, run.sameCount) << testing::PrintToString(rows);
    }
}

TEST(HoldBoard, PlacesAnObjectOverItsCellsAndShowsIt) {
    const Handle<Node> object = Node::Create("Object");
    const Vector2 leftTop{0, 198}, size{172, 132};
    const struct {
        int cell;
        int sameCount;
        // Up to three cells, the object sits at the lowest cell it covers: cell 1 with a count of
        // 2 ends at cell 2, and 198 - 2 × 132 = -66. With four or seven cells it goes to 0,
        // whatever the cell.
        float y;
    } cases[] = {{0, 1, 198}, {2, 1, -66}, {1, 2, -66}, {0, 3, -66}, {0, 4, 0}, {3, 7, 0}};
    for (const auto& [cell, sameCount, y] : cases) {
        object->SetActive(false);
        SetPos(object, cell, sameCount, leftTop, size);
        EXPECT_FLOAT_EQ(object->localPosition().y, y) << cell << " " << sameCount;
        EXPECT_TRUE(object->activeSelf());
    }
}

TEST(HoldBoard, PlaysAStateByItsChildren) {
    const Handle<Node> node = FixtureBlueprint(R"(<Node name="Tarzan">
          <Node name="{i}" repeat="default, blur, paybox, appear, effect"/>
        </Node>)")
                                  ->Instantiate();
    const auto shown = [&] {
        std::vector<int> children;
        for (int i = 0; i < node->childCount(); ++i) {
            if (node->Child(i)->activeSelf()) children.push_back(i);
        }
        return children;
    };
    PlayState(node, PAYLINE);
    EXPECT_THAT(shown(), testing::ElementsAre(2));
    // Appearing keeps the default picture on beneath its own child, while the pay line and the
    // effect replace it.
    PlayState(node, APPEAR);
    EXPECT_THAT(shown(), testing::ElementsAre(0, 3));
    PlayState(node, EFFECT);
    EXPECT_THAT(shown(), testing::ElementsAre(4));
    PlayState(node, "DISABLED");
    EXPECT_THAT(shown(), testing::ElementsAre(4)) << "an unknown state changes nothing";
    PlayState(node, DEFAULT);
    EXPECT_THAT(shown(), testing::ElementsAre(0));

    const Handle<Node> small =
        FixtureBlueprint(R"(<Node name="Small"><Node name="{i}" repeat="default, blur, paybox"/></Node>)")
            ->Instantiate();
    // The default comes first so that there is something to lose: a state whose child does not
    // exist must leave the picture showing instead of hiding everything.
    PlayState(small, DEFAULT);
    PlayState(small, EFFECT);
    PlayState(small, APPEAR);
    EXPECT_TRUE(small->Child(0)->activeSelf()) << "too few children for either";
    EXPECT_FALSE(small->Child(2)->activeSelf());
}

TEST(HoldBoard, RaisesTheDrawOrderOfAllBelowOnTheGameLayer) {
    const Handle<Node> node = FixtureBlueprint(R"(<Node name="Object" SpriteRenderer.sortingOrder="3">
          <Node name="Mask" SpriteMask.backSortingOrder="5" SpriteMask.frontSortingOrder="9"/>
        </Node>)")
                                  ->Instantiate();
    // The base of 200 is added to each order and does not replace it, so the mask's range of 5 to
    // 9 keeps its distance from the sprite's 3.
    SymbolSort(node, 200);
    const auto sprite = node->GetComponent<SpriteRenderer>();
    const auto mask = node->Get<SpriteMask>("Mask");
    EXPECT_EQ(sprite->sortingOrder, 203);
    EXPECT_EQ(sprite->sortingLayerName(), "GAME");
    EXPECT_EQ(mask->backSortingOrder, 205);
    EXPECT_EQ(mask->frontSortingOrder, 209);
}

TEST(HoldBoard, APayLineLightsTheWinDataAlongItsFirstMatch) {
    const Handle<Node> a = Node::Create("A"), b = Node::Create("B"), c = Node::Create("C");
    // The numbers are the reel, the top row and the count of rows, so b covers rows 2 and 3 of
    // reel 1.
    const std::vector<WinData> data = {WinData::Of(a, 0, 1, 4), WinData::Of(b, 1, 2, 2),
                                       WinData::Of(c, 3, 2, 1)};
    EXPECT_TRUE(data[1].IsMatch({1, 3}));
    EXPECT_FALSE(data[1].IsMatch({1, 4}));

    PayLineInfo line;
    line.indice = {2, 2, 2, 2, 2};
    EXPECT_THAT(LitBy(line, data), testing::ElementsAre(false, false, false)) << "no match";
    const auto match = New<MatchedPayLineInfo>();
    // Three linked reels of five: c has row 2 on reel 3, where the line passes, but the match ends
    // at reel 2.
    match->SetLinkedCount(3, 5);
    line.matches.push_back(match);
    EXPECT_THAT(LitBy(line, data), testing::ElementsAre(true, true, false)) << "reels 0 to 2 only";
    // Row 4 lies within a's rows 1 to 4 but below b's 2 and 3.
    line.indice = {4, 4, 4, 4, 4};
    EXPECT_THAT(LitBy(line, data), testing::ElementsAre(true, false, false));
}

// A board of two reels of four cells: a single object for each place and a long one of each length for each
// reel, where reel 1 shows a wild at every cell and reel 0 only at its top.
class HoldBoardMerge : public testing::Test {
protected:
    static constexpr uint8_t kWild = 10;
    static constexpr Vector2 kLeftTop{0, 198}, kSize{172, 132};

    // In this grid row is the number of reels and col the number of cells in a reel, so place /
    // grid.col is the reel. Single objects are numbered through the whole board: reel 1, row 3 is
    // 1 × 4 + 2, or Single_6. A long object is numbered by its reel alone.
    void SetUp() override {
        board = Node::Create("Board");
        for (int reel = 0; reel < grid.row; ++reel) Node::Create(Format("Reel_{0}", reel), board);
        std::vector<Handle<Node>> singles;
        for (int place = 0; place < grid.places(); ++place)
            singles.push_back(Hidden(Format("Single_{0}", place), place / grid.col));
        sets.Add("Single", singles);
        for (const int length : {2, 3, 4})
            sets.Add(Format("Run{0}", length),
                     {Hidden(Format("Run{0}_0", length), 0), Hidden(Format("Run{0}_1", length), 1)});
    }

    Handle<Node> Hidden(const std::string& name, int reel) {
        const Handle<Node> object = Node::Create(name, board->Child(reel));
        object->SetActive(false);
        return object;
    }

    // The win data as "object reel:top+count", and the objects shown.
    std::pair<std::vector<std::string>, std::vector<std::string>> Merge(std::set<IntPosition> matched,
                                                                        bool isWhole, bool keepsOne) {
        // The objects are shared by successive calls within a test, so what an earlier merge
        // showed has to be hidden first.
        AllHide(sets);
        const WildMerge merge{kWild, "Single", {"Run2", "Run3", "Run4"}, isWhole, keepsOne};
        // Cells of reel 1 and those in row 1 are wild; key 3 stands for any other symbol.
        const auto keyAt = [](IntPosition cell) -> uint8_t { return cell.x == 1 || cell.y == 1 ? kWild : 3; };
        const std::vector<WinData> data = MergeWilds(matched, grid, sets, merge, keyAt, kLeftTop, kSize);
        std::vector<std::string> made, shown;
        for (const WinData& datum : data) {
            made.push_back(Format("{0} {1}:{2}+{3}", datum.tf->name, datum.posList.front().x,
                                  datum.posList.front().y, datum.posList.size()));
        }
        for (const auto& [name, objects] : sets) {
            for (const Handle<Node>& object : objects) {
                if (object->activeSelf()) shown.push_back(object->name);
            }
        }
        return {made, shown};
    }

    HoldGrid grid{2, 4};
    Handle<Node> board;
    ObjectSets sets;
};

TEST_F(HoldBoardMerge, DrawsTheFirstRunOfAReelAsOneObjectAndTheRestAsSingles) {
    using testing::ElementsAre;
    const auto rows = [](std::initializer_list<int> ys) {
        std::set<IntPosition> cells;
        for (const int y : ys) cells.insert({1, y});
        return cells;
    };
    EXPECT_EQ(Merge(rows({1, 3}), false, false).first,
              (std::vector<std::string>{"Single_4 1:1+1", "Single_6 1:3+1"}));
    EXPECT_EQ(Merge(rows({1, 2}), false, false).first, std::vector<std::string>{"Run2_1 1:1+2"});
    EXPECT_EQ(Merge(rows({1, 2, 3}), false, false).first, std::vector<std::string>{"Run3_1 1:1+3"});
    EXPECT_EQ(Merge(rows({1, 2, 3, 4}), false, false).first, std::vector<std::string>{"Run4_1 1:1+4"});

    // A wild outside the run keeps its single only where the board says so, and then only the first.
    const auto [kept, keptShown] = Merge(rows({1, 3, 4}), false, true);
    EXPECT_THAT(kept, ElementsAre("Single_4 1:1+1", "Run2_1 1:3+2"));
    // Sets are walked in the order they were added, not by name, which puts the single before the
    // run.
    EXPECT_THAT(keptShown, ElementsAre("Single_4", "Run2_1"));
    // The kept single precedes the run in the win data even when it lies below it.
    EXPECT_THAT(Merge(rows({1, 2, 4}), false, true).first, ElementsAre("Single_7 1:4+1", "Run2_1 1:1+2"));
    const auto [dropped, droppedShown] = Merge(rows({1, 3, 4}), false, false);
    EXPECT_THAT(dropped, ElementsAre("Run2_1 1:3+2"));
    EXPECT_THAT(droppedShown, testing::Not(testing::Contains("Single_4"))) << "hidden under the merge";
}

TEST_F(HoldBoardMerge, PlacesARunAtItsLowestCellAndAWholeReelAtItsAnchor) {
    Merge({{1, 2}, {1, 3}}, false, false);
    // Rows 2 and 3 are cells 1 and 2 counted from 0, so the object hangs at cell 2.
    EXPECT_FLOAT_EQ(SetOf(sets, "Run2")[1]->localPosition().y, 198 - 132 * 2);

    // The first reel drawn whole, whatever row matched; a matched cell that is no wild draws nothing.
    const auto [made, shown] = Merge({{0, 2}, {0, 1}, {1, 2}}, true, false);
    EXPECT_THAT(made, testing::ElementsAre("Run4_0 0:1+4", "Single_5 1:2+1"));
    EXPECT_FLOAT_EQ(SetOf(sets, "Run4")[0]->localPosition().y, 0);
    EXPECT_TRUE(Merge({{0, 2}, {0, 3}}, false, false).first.empty());
}

TEST(HoldBoard, SortsTheObjectsThatCarryASortingGroupInTheOrderMade) {
    const Handle<Node> board = Node::Create("Board");
    const auto object = [&](bool isGrouped) {
        const Handle<Node> node = Node::Create("Object", board);
        if (isGrouped) node->AddComponent<SortingGroup>()->set_sortingLayerName("UI");
        return node;
    };
    ObjectSets sets;
    sets.Add("First", {object(true), object(false), object(true)});
    sets.Add("Second", {object(true)});
    // Orders start at 260 and rise by 5 across the sets. An object without a group uses up no
    // step, so the third one gets 265; the -1 below is merely this test's mark for it.
    SortGroups(sets, 260, 5);
    std::vector<int> orders;
    for (const auto& [name, objects] : sets) {
        for (const Handle<Node>& node : objects) {
            const auto group = node->GetComponent<SortingGroup>();
            orders.push_back(group ? group->sortingOrder : -1);
            if (group) EXPECT_EQ(group->sortingLayerName(), "GAME");
        }
    }
    EXPECT_THAT(orders, testing::ElementsAre(260, -1, 265, 270));
}

}  // namespace
