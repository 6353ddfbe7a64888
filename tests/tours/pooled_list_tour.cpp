/*
 * Scrolls three lists that reuse a few row objects for a hundred entries, and checks that the
 * entries in view stay complete and in order. The views come from the blueprint text, and
 * Scroll::AttachBase puts PooledRow objects on them. InView reads back the visible numbers by
 * position; Flick drags a list and checks them each time its position changes. The tests reach
 * both ends, jump to given entries, and shrink or grow the data through entryCount.
 */
#include <numeric>

#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"
#include "ui/button.h"
#include "ui/lists/scroll.h"

namespace {

// The sizes fix how many entries fit: 500 over 100 is five rows of Ranking, five rows of three in
// Closet, and in Players four columns of two.
constexpr char kLists[] = R"(
    <blueprints>
      <template name="wide"><Row size="340 84"><Label name="Name" style="heading"/></Row></template>
      <template name="tile"><Card size="96 92" tint="blue"><Label name="Name" style="heading"/></Card></template>
      <Window name="Lists">
        <Frame name="Left" at="-430 0" size="390 540"><PooledList name="Ranking" size="360 500" row="wide" cell="360 100"/></Frame>
        <Frame name="Middle" at="-30 0" size="360 540"><PooledList name="Closet" size="330 500" row="tile" columnCount="3" cell="110 100"/></Frame>
        <Frame name="Right" at="400 0" size="440 250">
          <PooledStrip name="Players" size="400 210" row="tile" rowCount="2" cell="100 105" item="Player_"/>
        </Frame>
      </Window>
    </blueprints>)";

// Read by the rows whenever they are asked about an index, so a test changes the data by setting
// it and then having the list refresh.
int entryCount = 100;

class PooledRow : public UI::ScrollItem {
public:
    void Init(int) override { name_ = node()->Get<UxLabel>("Name"); }
    bool IsInData(int index) override {
        // Kept even for an index out of range. OnUpdateData gets no index of its own, so it writes
        // the one last asked about here.
        remembered = index;
        return index >= 0 && index < entryCount;
    }
    void OnUpdateData() override { name_->set_text(Format("{0}", remembered)); }

    int remembered = -1;

private:
    Handle<UxLabel> name_;
};

// Both ends are included: Span(95, 99) holds five numbers.
std::vector<int> Span(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// The entries whose middles are in view, in reading order.
std::vector<int> InView(Handle<UI::Scroll> list) {
    const bool isVertical = list->scrollView()->canMoveVertically();
    std::map<std::pair<float, float>, int> byPlace;
    for (const Handle<UI::ScrollItem>& row : list->ActiveItems()) {
        const Vector3 at = row->node()->localPosition();
        if (!row->node()->activeSelf() || !list->panel()->localRect().Contains(at.xy())) continue;
        EXPECT_EQ(row.As<PooledRow>()->remembered, row->indexOfData());
        // The map sorts by place. Up is positive y, so -y puts the top first. A vertical list is
        // read row by row, and a horizontal one column by column from the top.
        byPlace[isVertical ? std::pair(-at.y, at.x) : std::pair(at.x, -at.y)] =
            std::stoi(row->node()->Get<UxLabel>("Name")->text());
    }
    std::vector<int> entries;
    for (const auto& [place, entry] : byPlace) entries.push_back(entry);
    return entries;
}

class PooledListTour : public UiTour {
protected:
    // Drags, and watches every frame until the list is at rest.
    void Flick(std::string_view name, Handle<UI::Scroll> list, Vector2 by, int leastInView) {
        list->onUpdatePosition.onNotify.Set(NoOwner, [=] {
            const std::vector<int> shown = InView(list);
            // Checked before front() and back(), which need at least one entry, so leastInView
            // must be 1 or more.
            ASSERT_GE(std::ssize(shown), leastInView);
            ASSERT_EQ(shown, Span(shown.front(), shown.back()));
        });
        Drag(Format("{0}/Drag", name), by, 0.15);
        WaitFor("the list to stop", [&] { return !list->isDragUpdate(); });
    }

    // Members are initialized in the order of declaration, so window has to stand above the three
    // lists that look up their views in it.
    Handle<Node> window = FixtureBlueprint(kLists)->Instantiate(gui->node());
    int endCount = 0;
    // Six rows for a view of five: the spare one fills the gap while the list is between two rows.
    Handle<UI::Scroll> ranking = UI::Scroll::AttachBase<PooledRow>(
        window->Get("Left/Ranking/View"), {.rowCount = 6, .scrollEnd = {NoOwner, [this] { ++endCount; }}});
    Handle<UI::Scroll> closet = UI::Scroll::AttachBase<PooledRow>(window->Get("Middle/Closet/View"),
                                                                  {.rowCount = 6, .columnCount = 3});
    Handle<UI::Scroll> players = UI::Scroll::AttachBase<PooledRow>(
        window->Get("Right/Players/View"), {.rowCount = 2,
                                            .columnCount = 5,
                                            .pivot = Pivot::Left,
                                            .movement = UxScrollView::Movement::Horizontal,
                                            .itemName = "Player_"});
};

TEST_F(PooledListTour, AHundredRowsStayInOrderToTheEndAndBack) {
    bool wasPastEnd = false, wasBeforeStart = false;
    ranking->onDragAfterLastData.onNotify.Add(NoOwner, [&] { wasPastEnd = true; });
    ranking->onDragBeforeFirstData.onNotify.Add(NoOwner, [&] { wasBeforeStart = true; });
    EXPECT_EQ(InView(ranking), Span(0, 4));

    Flick("Ranking", ranking, {0, 240}, 5);
    EXPECT_GT(InView(ranking).front(), 5) << "a flick carries on beyond the rows that there are";
    EXPECT_FALSE(wasPastEnd || wasBeforeStart || endCount > 0);
    // The limit of 20 turns a list that never reaches its end into a failure instead of an endless
    // loop. Only 3 rows need be in view, since the list may be pulled past its last row.
    for (int i = 0; i < 20 && endCount == 0; ++i) Flick("Ranking", ranking, {0, 240}, 3);
    Flick("Ranking", ranking, {0, 240}, 3);
    EXPECT_EQ(InView(ranking), Span(95, 99));
    EXPECT_TRUE(wasPastEnd && endCount > 0);

    for (int i = 0; i < 20 && !wasBeforeStart; ++i) Flick("Ranking", ranking, {0, -240}, 3);
    EXPECT_EQ(InView(ranking), Span(0, 4));
}

TEST_F(PooledListTour, GridsAreNumberedLevelByLevel) {
    // Names count from 1 and run down each column of two, so the top of the second column is the
    // third item.
    EXPECT_EQ(players->Items()[0][1]->node()->name, "Player_3");
    EXPECT_EQ(InView(players), Span(0, 7));
    Flick("Players", players, {-190, 0}, 8);
    EXPECT_GT(InView(players).front(), 4);
    players->ResetWithDataEndIndex(41);
    // Eight entries fit, and 41 is the lower one of its column, so 34 to 41 are four whole
    // columns.
    EXPECT_EQ(InView(players), Span(34, 41));

    closet->ResetWithDataStartIndex(25);
    // Entry 25 lies in the row that begins with 24, and the view shows whole rows: five of three,
    // 24 to 38.
    EXPECT_EQ(InView(closet), Span(24, 38));
    closet->ResetWithDataStartIndex(99);
    Wait(2);
    // Entry 99 is alone in its row. With the four full rows above it, from 87, that makes 13
    // entries.
    EXPECT_EQ(InView(closet), Span(87, 99)) << "it springs back until the view is full";
    Shot("pooled_lists");
    // Resets the list from a click on one of its own rows. The index of -1 lies before the data
    // and has to end up at 0.
    UI::Button::Attach(closet->node()->Get("Object1"),
                       {NoOwner, [&] { closet->ResetWithDataStartIndex(-1); }});
    Tap("Closet/View/Object1");
    EXPECT_EQ(InView(closet), Span(0, 14));
}

TEST_F(PooledListTour, RowsFollowDataThatShrinkAndGrow) {
    ranking->ResetWithDataEndIndex(99);
    entryCount = 98;
    ranking->UpdateAllScrollItemsData();
    Wait(2);
    // The last two entries are gone, so the list has to move back until 97 is at the bottom.
    EXPECT_EQ(InView(ranking), Span(93, 97));

    entryCount = 3;
    ranking->Reset();
    Drag("Ranking/Drag", {0, 200});
    EXPECT_EQ(InView(ranking), Span(0, 2));
    // Called for its effect: it switches scrolling off when the entries fit into the view, as 3
    // do, and on again when they do not, as with 6 in a view of five.
    ranking->IsScrollLock();
    EXPECT_FALSE(ranking->scrollView()->enabled());

    entryCount = 6;
    ranking->UpdateAllScrollItemsData();
    ranking->IsScrollLock();
    EXPECT_EQ(InView(ranking), Span(0, 4));
    EXPECT_TRUE(ranking->scrollView()->enabled());
}

}  // namespace
