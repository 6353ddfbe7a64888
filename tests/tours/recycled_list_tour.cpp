/*
 * Scrolls a chat-like list, which shows many lines of unequal height through a few reused cells,
 * by dragging it and by changing its data. Chat owns the lines and tells the list how many there
 * are and how high each is; a Cell finds its line by index and writes it to its label and bubble.
 * Each change of the lines is followed by ReloadCell or RefreshSlots, which tells the list of it.
 * Index 0 is the newest line and lies lowest.
 */
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"
#include "ui/lists/recycle_scroll.h"

namespace {

using ListPosition = UI::RecycleScroll::ListPositionEnum;

constexpr float kSpace = 10;
constexpr char kChat[] = R"(
    <Window name="Chat">
      <Frame size="460 540"/>
      <RecycledList name="Lines" size="420 500" cellHeight="60">
        <Widget name="Cell" size="400 60">
          <Row name="Bubble" pivot="Top" at="0 30" size="400 60"/>
          <Label name="Text" style="body"/>
        </Widget>
      </RecycledList>
    </Window>)";

class Chat : public Component, public UI::IRecycleScrollerDelegate {
public:
    struct Line {
        std::string text;
        float height;
    };

    int GetNumberOfCells(Handle<UI::RecycleScroll>) override { return static_cast<int>(lines.size()); }
    float GetCellViewSize(Handle<UI::RecycleScroll>, int index) override { return lines.at(index).height; }

    void Say(float height) { lines.insert(lines.begin(), {Format("Line {0}", lines.size() + 1), height}); }

    std::vector<Line> lines;
};

class Cell : public UI::RecycleScrollItem {
public:
    void Init() override { chat_ = scroll_->ListBaseParent->GetComponent<Chat>(); }
    // std::ssize keeps the comparison signed.
    bool IsInData(int index) override { return index >= 0 && index < std::ssize(chat_->lines); }
    void OnUpdateData() override {
        const Chat::Line& line = chat_->lines.at(indexOfData());
        node()->Get<UxLabel>("Text")->set_text(line.text);
        // A reused cell may have held a line of another height, so the bubble is sized anew on
        // each update; its width stays that of the cell.
        node()->Get<UxWidget>("Bubble")->set_size({originViewSize_.x, line.height});
    }

private:
    Handle<Chat> chat_;
};

class RecycledListTour : public UiTour {
protected:
    void Fill(int count) {
        // Heights run 60, 80, 100 and start over, so neighbouring cells differ in size.
        for (int i = 0; i < count; ++i) chat->Say(60 + 20 * (i % 3));
        list->ReloadCell();
    }

    // What the cells say, with their heights on the screen.
    std::map<std::string, long> Shown() const {
        // Lines are told apart by their text, so two with the same text would count once. Rounding
        // hides drifts of less than half a unit.
        std::map<std::string, long> shown;
        for (const auto& cell : list->activeCellList()) {
            const Handle<Node> node = cell->node();
            shown[node->Get<UxLabel>("Text")->text()] =
                std::lround(window->InverseTransformPoint(node->position()).y);
        }
        return shown;
    }

    float offset() const { return list->panel()->clipOffset().y; }

    // The shown cells hold a run of entries without a gap, each older one above the one before.
    void ExpectCellsInOrder() const {
        std::vector<Handle<UI::RecycleScrollItem>> cells = list->activeCellList();
        // Without this an empty list would pass, as the loop below would check nothing.
        ASSERT_FALSE(cells.empty());
        std::ranges::sort(cells, {}, [](const auto& cell) { return cell->indexOfData(); });
        for (size_t i = 0; i < cells.size(); ++i) {
            const int index = cells[i]->indexOfData();
            EXPECT_EQ(cells[i]->node()->Get<UxLabel>("Text")->text(), chat->lines.at(index).text);
            if (i == 0) continue;
            EXPECT_EQ(index, cells[i - 1]->indexOfData() + 1);
            EXPECT_GT(cells[i]->node()->localPosition().y, cells[i - 1]->node()->localPosition().y);
        }
    }

    // These three are initialised in the order they stand in: the chat is added to the window, and
    // the list needs both.
    Handle<Node> window = FixtureBlueprint(kChat)->Instantiate(gui->node());
    Handle<Chat> chat = window->AddComponent<Chat>();
    Handle<UI::RecycleScroll> list =
        UI::RecycleScroll::AttachBase<Cell>(chat, window->Get("Lines/List/View"), window,
                                            window->Get("Lines/List/View/Cell"), {.itemSpace = kSpace});
};

TEST_F(RecycledListTour, ANewLineLeavesTheReaderWhereTheyAre) {
    Fill(40);
    EXPECT_EQ(Shown().at("Line 40"), -210) << "the newest line stands on the bottom";
    Shot("recycled_list");
    Drag("Lines/Drag", {0, -240}, 0.2);
    Wait(3);
    // The newest lines must be out of view, or the line added next would appear among the shown
    // ones.
    ASSERT_GT(list->activeCellViewsStartIndex(), 3);
    const auto before = Shown();

    chat->Say(100);
    // The list grows by the new line's height and one gap, 100 + 10 = 110, and must shift by that
    // much for the shown lines to stay put.
    list->RefreshSlots(true, 100 + kSpace);
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(list->Check_isCellEnterPanel(0));

    list->JumpToIndex(30, ListPosition::Last);
    EXPECT_TRUE(list->Check_isCellEnterPanel(30));
    EXPECT_FALSE(list->Check_isCellEnterPanel(32));
    // With 41 lines the last index is 40, so 41 lies past the end; the list is expected to start
    // at the newest line then.
    list->JumpToIndex(41, ListPosition::First);
    EXPECT_EQ(list->activeCellViewsStartIndex(), 0);
    EXPECT_EQ(list->node()->GetComponentsInChildren<Cell>(Search::All).size(), 9u);
}

TEST_F(RecycledListTour, DraggedLinesStayInOrder) {
    Fill(40);
    int farthest = 0;
    // The first three drags go 920 towards the older lines and the last two 960 back, enough to
    // end at index 0. Each is checked while the list may still be moving and again at rest.
    for (const float by : {-120.f, -300.f, -500.f, 260.f, 700.f}) {
        Drag("Lines/Drag", {0, by}, 0.3);
        Wait(0.1);
        ExpectCellsInOrder();
        Wait(2);
        ExpectCellsInOrder();
        farthest = std::max(farthest, list->activeCellViewsStartIndex());
    }
    EXPECT_GT(farthest, 8);
    EXPECT_EQ(list->activeCellViewsStartIndex(), 0);
}

TEST_F(RecycledListTour, ItSpringsBackFromBothEnds) {
    Fill(12);
    Drag("Lines/Drag", {0, 200});
    Wait(0.2);
    EXPECT_EQ(offset(), 1);

    // Twelve lines take 960 and their gaps 120, which is 580 more than the view's 500. Three drags
    // of 240 make 720 and so overrun the oldest line.
    for (int i = 0; i < 3; ++i) Drag("Lines/Drag", {0, -240}, 0.1);
    Wait(2);
    EXPECT_NEAR(Shown().at("Line 1"), 220, 2);

    chat->lines.clear();
    list->ReloadCell();
    EXPECT_TRUE(Shown().empty());
    Fill(2);
    Drag("Lines/Drag", {0, -200});
    Wait(1);
    EXPECT_EQ(offset(), 0) << "lines that do not fill the view stay at its bottom";
}

TEST_F(RecycledListTour, SmallEntriesGetMoreCells) {
    for (int i = 0; i < 40; ++i) chat->Say(20);
    list->ReloadCell();
    // A line and its gap take 30, so a view of 500 has room for more than 16, though the
    // blueprint's cell is 60 high.
    EXPECT_GT(Shown().size(), 16u);
    EXPECT_TRUE(IsShown("Cell_16"));
}

}  // namespace
