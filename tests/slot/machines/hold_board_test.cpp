#include "slot/machines/hold_board.h"

#include <gmock/gmock.h>

#include "platform/render/sprite_renderer.h"
#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_info.h"
#include "support/blueprints.h"

namespace {

using namespace HoldBoard;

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
    const std::vector<WinData> data = {WinData::Of(a, 0, 1, 4), WinData::Of(b, 1, 2, 2),
                                       WinData::Of(c, 3, 2, 1)};
    EXPECT_TRUE(data[1].IsMatch({1, 3}));
    EXPECT_FALSE(data[1].IsMatch({1, 4}));

    PayLineInfo line;
    line.indice = {2, 2, 2, 2, 2};
    EXPECT_THAT(LitBy(line, data), testing::ElementsAre(false, false, false)) << "no match";
    const auto match = New<MatchedPayLineInfo>();
    match->SetLinkedCount(3, 5);
    line.matches.push_back(match);
    EXPECT_THAT(LitBy(line, data), testing::ElementsAre(true, true, false)) << "reels 0 to 2 only";
    line.indice = {4, 4, 4, 4, 4};
    EXPECT_THAT(LitBy(line, data), testing::ElementsAre(true, false, false));
}

}  // namespace
