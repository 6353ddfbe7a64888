/*
 * Runs two kinds of chat list, a row of cells that scale with their distance from the middle, and
 * a touch pad, with real frames and fed input. The chat tests add messages with chosen senders and
 * time stamps, let frames pass so that lines are laid out, then compare texts, positions and node
 * counts. The row is judged by the scale of its cells and the pad by what its callbacks report.
 * Steps within a test build on the state left by the earlier ones, so their order and the waits
 * between them matter.
 */
#include <gmock/gmock.h>

#include "chat/chat_panel.h"
#include "chat/container_chat.h"
#include "chat/fish_eye_view.h"
#include "chat/util_drag.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

using testing::ElementsAre;

int Now() {
    return UTCTimer::instance().serverTime();
}

class ChatListTour : public UiTour {
protected:
    // The member initializers below have already run here, so both the view and the list exist.
    ChatListTour() { list->Init(view->Get("Container")); }

    void Say(int64_t usn, std::string text) {
        list->AddMessage(usn, Format("P{0}", usn), text, Now(), false);
    }

    // From the top down, without those that are parked.
    std::vector<std::string> Texts(std::string_view label = "Chat") {
        // New messages become lines only when frames run, so the nodes are read after two of them.
        RunFrames(2);
        std::vector<Handle<Node>> lines = list->sc->node()->children();
        // Sorted by height, greatest y first, since the order of the child nodes need not be the
        // order on screen.
        std::ranges::sort(lines, std::greater(), [](Handle<Node> line) { return line->position().y; });
        std::vector<std::string> texts;
        for (const Handle<Node>& line : lines) texts.push_back(line->Get<UxLabel>(label)->text());
        return texts;
    }

    // How far the content reaches below the view.
    float HiddenBelow() const {
        // Zero means the list stands at its newest line; a positive result is the length still to
        // scroll.
        return view->GetComponent<UxPanel>()->localRect().min.y -
               view->GetComponent<UxScrollView>()->bounds().min.y;
    }

    Handle<Node> view = FixtureBlueprint(R"(
        <Panel name="View" size="404 300" clip="Hard" with="UxScrollView"><Node name="Container" with="ScrollContainer"/></Panel>)")
                            ->Instantiate(gui->node());
    Ref<ContainerChat> list = New<ContainerChat>();
};

TEST_F(ChatListTour, OneSendersTextsMergeForAMinute) {
    Say(1, "a");
    Say(1, "b");
    Wait(59);
    Say(1, "c");
    Wait(3);
    // The minute counts from a line's first text, not its latest: c comes 59 s after a and joins
    // it, while d comes 62 s after a and starts a new line, though only 3 s after c.
    Say(1, "d");
    // A notice does not join the chat line above it, nor does g join the notice. The two notices
    // are 59 s apart and merge. Lines stand in order of arrival, so g comes last despite its older
    // stamp.
    list->AddNotice(1, "P1", "e", Now() - 59);
    list->AddNotice(1, "P1", "f", Now());
    list->AddMessage(1, "P1", "g", Now() - 60, false);
    EXPECT_THAT(Texts(), ElementsAre("a\nb\nc", "d", "e\nf", "g"));
    // At 60 s of age g shows a minute, while the notice stamped 59 s ago shows nothing.
    EXPECT_THAT(Texts("Time"), ElementsAre("", "", "", "1M"));
    EXPECT_NEAR(HiddenBelow(), 0, 1);
}

TEST_F(ChatListTour, KeepsTenLinesAndReturnsToTheNewest) {
    RunFrames();
    for (int usn = 1; usn <= 10; ++usn) Say(usn, "old");
    RunFrames(2);
    // Counted once ten lines exist. The thirty messages that follow must reuse those nodes, so the
    // count has to stay the same.
    const int nodes = Node::liveCount();
    for (int usn = 11; usn <= 40; ++usn) {
        Say(usn, Format("{0}", usn));
        // Frames run only after 15 and 30, so messages also arrive in batches larger than the ten
        // lines kept.
        if (usn % 15 == 0) RunFrames();
    }
    EXPECT_THAT(Texts(), ElementsAre("35", "36", "37", "38", "39", "40")) << "the rest are parked";
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_NEAR(HiddenBelow(), 0, 1);

    Drag("View", {0, -600});
    Wait(2);
    // Of 40 messages the last ten are kept, so the oldest to be reached is 40 - 9 = 31.
    EXPECT_EQ(Texts().front(), "31");
    EXPECT_FALSE(list->sc->is_show_last_item());
    // Left alone, the list goes back to the newest line by itself: not yet after 2 s, but by a
    // little over 3 s.
    Wait(1.2);
    EXPECT_NEAR(HiddenBelow(), 0, 1);

    view->Destroy();
    RunFrames(2);
    // Ten lines of five nodes each, plus the view and its container, make 52 nodes fewer.
    EXPECT_EQ(Node::liveCount(), nodes - 10 * 5 - 2) << "parked lines go with their list";
}

TEST_F(ChatListTour, ABlockedSendersLinesGoEvenBeforeTheyAreLaidOut) {
    for (const int usn : {1, 2, 1, 3}) Say(usn, Format("{0}", usn));
    RunFrames();
    // No frame runs between this message and the removal, so it has no line yet and must be
    // dropped from the queue as well.
    Say(1, "queued");
    list->RemoveChattingMsg("P1");
    EXPECT_THAT(Texts(), ElementsAre("2", "3"));
}

class ChatPanelTour : public UiTour {
protected:
    ChatPanelTour() {
        LoadRealTables();
        LoadPacks({"resources/sound/common"});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack("resources/sound/common");
        panel->Init({.window = window,
                     .list = window->Get("Lines/List"),
                     .templateCell = window->Get("Ruler"),
                     .openPosition = {},
                     .closedPosition = {},
                     .sortingLayerName = "UI",
                     .lineLimit = 30,
                     .mergeLimit = 1});
        panel->_newicon = window->Get("New");
    }

    Handle<Node> window = FixtureBlueprint(R"(
        <blueprints>
          <template name="cell">
            <Widget size="400 60">
              <Label name="Label_Player" at="-190 18" pivot="Left"/>
              <Label name="Time" at="190 18" pivot="Right"/>
              <Label name="Chat" text="-" at="-180 4" pivot="TopLeft" width="360" overflow="ResizeHeight"/>
              <Rule name="Line" at="0 -28"/>
            </Widget>
          </template>
          <Window name="Chat">
            <RecycledList name="Lines" size="420 400"><Node name="Cell" use="cell"/></RecycledList>
            <Node name="Ruler" use="cell"/>
            <Badge name="New" active="false"/>
            <Node name="Mark_parent"><RoundButton name="ChatMark_{i}" repeat="up, down" at="300 100" step="0 -200"/></Node>
          </Window>
        </blueprints>)")
                              ->Instantiate(gui->node());
    Handle<ChatPanel> panel = window->AddComponent<ChatPanel>();
};

TEST_F(ChatPanelTour, MarkersLeadToTheLinesThatWereNotSeen) {
    panel->OnActive(false);
    for (int usn = 1; usn <= 35; ++usn)
        panel->AddMessage(usn, Format("P{0}", usn), "hi", Now() - 120, usn < 35);
    EXPECT_TRUE(IsShown("Chat/New"));
    // Index 0 is the newest line, so index 29 holds sender 35 - 29 = 6. With a limit of 30 lines,
    // index 30 is empty.
    EXPECT_EQ(panel->LineAt(29)->_usn, 6);
    EXPECT_FALSE(panel->LineAt(30));

    panel->OnActive(true);
    EXPECT_FALSE(IsShown("Chat/New"));
    EXPECT_EQ(TextOf("Cell_0/Time"), "2m");
    Tap("ChatMark_up");
    Wait(0.3);
    Tap("ChatMark_up");
    Wait(0.3);
    ASSERT_FALSE(IsShown("Cell_0"));
    EXPECT_FALSE(IsShown("ChatMark_down"));

    for (const char* text : {"[ff0000]a", "b", "c"})
        panel->AddMessage(ChatData::kServer, "", text, Now(), false);
    EXPECT_FALSE(IsShown("Cell_0")) << "the reader stays put";
    Tap("ChatMark_down");
    EXPECT_EQ(WaitUntilShown("Cell_1")->Get<UxLabel>("Chat")->processedText(), "[ff0000]a\nb");
    EXPECT_EQ(TextOf("Cell_1/Label_Player"), "Server");
    EXPECT_GT(panel->LineAt(1)->_viewSize, panel->LineAt(0)->_viewSize);
}

// Object lets a test pass itself as the owner of the callbacks it hands out.
class CarouselTour : public UiTour, public Object {};

TEST_F(CarouselTour, CellsGrowTowardsTheMiddleOfTheView) {
    const Handle<Node> view = FixtureBlueprint(R"(
        <Panel name="View"><Node name="Grid">
          <Sprite name="{i}" repeat="0..3" step="50 0" size="100 100" with="FishEyeView"/>
        </Node></Panel>)")
                                  ->Instantiate(gui->node());
    const auto scaleOf = [&](int cell) { return view->Child(0)->Child(cell)->localScale().x; };
    RunFrames(2);
    // Cells stand 50 apart and the view's middle is at cell 0, so the distances are 0, 50 and 150.
    // The scale falls faster near the middle: 0.1 over the first 50, then 0.14 over the next 100.
    for (const auto& [cell, scale] : {std::pair{0, 1.2f}, {1, 1.1f}, {3, 0.96f}})
        EXPECT_NEAR(scaleOf(cell), scale, 1e-4);
    // Moves the middle to x = 150, where cell 3 stands, so it takes over the full scale.
    view->GetComponent<UxPanel>()->set_clipOffset({150, 0});
    RunFrames();
    EXPECT_NEAR(scaleOf(3), 1.2f, 1e-4);
}

TEST_F(CarouselTour, TouchesBecomeClicksDragsAndZooms) {
    const auto drag = FixtureBlueprint(R"(<Hotspot name="Pad" size="900 600" with="UtilDrag"/>)")
                          ->Instantiate(gui->node())
                          ->GetComponent<UtilDrag>();
    std::string heard;
    Vector2 moved;
    drag->AddClickCAllBack(7, {this, [&](int index) { heard += Format("click{0} ", index); }});
    // Deltas are summed because one drag may be reported in several parts.
    drag->DragCallBack = {this, [&](Vector2 delta) { moved = moved + delta; }};
    drag->ZoomCallBack = {this, [&](bool isIn) { heard += isIn ? "in " : "out "; }};

    Tap("Pad");
    Drag("Pad", {200, 0});
    EXPECT_NEAR(moved.x, 300, 30);
    Input::Feed::Wheel(1);
    RunFrames(2);
    // The fingers land at 590 and 690, 100 apart and centred on 640.
    for (const int finger : {0, 1}) Input::Feed::FingerDown(finger, {590 + 100.f * finger, 360});
    RunFrames(3);
    // The distance between the fingers goes from 100 to 200, 400 and then 300, which gives in, in,
    // out. Both fingers move before the frame runs, so each pass counts as one change.
    for (const float reach : {100, 200, 150}) {
        Input::Feed::FingerMove(0, {640 - reach, 360});
        Input::Feed::FingerMove(1, {640 + reach, 360});
        RunFrames();
    }
    // The first out comes from the wheel, and the drag adds no second click.
    EXPECT_EQ(heard, "click7 out in in out ");
}

}  // namespace
