/*
 * Drives a UxScrollView with simulated touches and the wheel and checks where its content comes to
 * rest. Scrolling moves the list node itself, which also carries the panel, and the clip offset
 * runs the other way so that the window stays in place. The fixture counts drag starts, stops and
 * row clicks; the tests feed input, let time run and then compare positions, where a greater value
 * means that later rows are shown.
 */
#include "platform/widgets/ux_center_on_child.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_event_listener.h"
#include "platform/widgets/ux_slider.h"
#include "platform/widgets/ux_wrap_content.h"
#include "touch_stage.h"

namespace {

// A view 300 high over rows 100 high, the first at its top.
class Scrolling : public TouchStage {
protected:
    Scrolling() {
        panel->clipping = UxPanel::Clipping::Hard;
        panel->set_clipRegion(Rect::Around({}, {300, 300}));
        view->onDragStarted.Add(NoOwner, [this] { ++starts; });
        view->onStoppedMoving.Add(NoOwner, [this] { ++stops; });
    }

    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            // Row 0 is centred at 100 and spans 50 to 150, so row 1 lies at the origin, where most
            // presses land.
            const Handle<Node> row = Box(rows, std::to_string(i), {0, 100 - i * 100.f}, {300, 100});
            row->AddComponent<UxDragScrollView>();
            UxEventListener::Get(row)->onClick.Add(NoOwner, [this] { ++clicks; });
        }
        RunFrames();
    }

    void DragAndRest(Vector2 distance) {
        Press({});
        MoveBy(distance);
        // Holding still before the release takes the speed out of the drag, so that no glide
        // follows; Flick lets go at once to get one.
        RunSeconds(0.4);
        Release();
        RunSeconds(1.5);
    }

    void Flick(Vector2 distance) {
        Press({});
        MoveBy(distance, 5);
        Release();
    }

    float scrolled() const { return list->localPosition().y; }

    Handle<Node> list = Node::Create("list", root);
    Handle<UxPanel> panel = list->AddComponent<UxPanel>();
    Handle<UxScrollView> view = list->AddComponent<UxScrollView>();
    Handle<Node> rows = Node::Create("rows", list);
    int starts = 0;
    int stops = 0;
    int clicks = 0;
};

}  // namespace

TEST_F(Scrolling, TheContentStaysUnderTheFingerAndTheViewInPlace) {
    AddRows(10);
    list->set_localScale(Vector3::All(0.5f));
    DragAndRest({30, 120});

    EXPECT_EQ(list->localPosition().x, 0);
    EXPECT_NEAR(scrolled(), 120, 0.1);
    // The list is scaled by half, so a move of 120 outside it is 240 in its own units. The
    // sideways 30 of the drag is ignored.
    EXPECT_NEAR(panel->clipOffset().y, -240, 0.2);
    EXPECT_EQ(std::tuple(starts, stops, clicks), std::tuple(1, 1, 0));
}

TEST_F(Scrolling, AFlickGlidesUntilATouchCatchesIt) {
    AddRows(30);
    Flick({0, 100});
    RunSeconds(0.3);
    EXPECT_GT(scrolled(), 250);

    const float caughtAt = scrolled();
    Tap({});
    RunSeconds(1);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_EQ(std::tuple(stops, clicks), std::tuple(1, 0));
}

TEST_F(Scrolling, TheEndsGiveWayOnlyWithTheSpring) {
    AddRows(5);
    Press({});
    MoveBy({0, -200});
    // Five rows of 100 in a view of 300 leave 200 to scroll. Pulled 200 past the start, the
    // content gives way by only a part of that.
    EXPECT_TRUE(scrolled() < -40 && scrolled() > -110) << scrolled();
    Release();
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.02);

    Flick({0, 150});
    EXPECT_TRUE(RunUntil([&] { return scrolled() > 210; }, 0.5));
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 200, 0.02);

    // Without the spring, the content must halt at the start and not go past it at all.
    view->dragEffect = UxScrollView::DragEffect::Momentum;
    Flick({0, -150});
    EXPECT_FALSE(RunUntil([&] { return scrolled() < -0.02f; }, 1));
    EXPECT_EQ(stops, 3);
}

TEST_F(Scrolling, AFlickRunsOnThroughRowsThatComeIntoBeing) {
    AddRows(5);
    // Moves the rows along by whole rows in each frame, as a list that makes rows on demand would:
    // at 250 scrolled they sit at -200. The end at 200 that five rows would set keeps moving away,
    // and the glide must not stop at it.
    Frame::At(Frame::Phase::Layout).Add(rows.get(), [this] {
        rows->set_localPosition({0, -100 * std::floor(scrolled() / 100)});
    });
    Flick({0, 300});
    RunSeconds(3);
    EXPECT_GT(scrolled(), 1200);
    // The frames go on after this test, which must not be called back once it has gone.
    Frame::At(Frame::Phase::Layout).RemoveAllOf(rows.get());
}

TEST_F(Scrolling, ShortContentKeepsToItsPivot) {
    AddRows(2);
    DragAndRest({0, -60});
    EXPECT_NEAR(scrolled(), 0, 0.02);

    view->disableDragIfFits = true;
    DragAndRest({0, -60});
    EXPECT_EQ(starts, 1);

    view->disableDragIfFits = false;
    view->contentPivot = Pivot::Bottom;
    view->ResetPosition();
    // Two rows reach from 150 down to -50; resting on the view's lower edge at -150 takes them 100
    // further down.
    EXPECT_NEAR(scrolled(), -100, 0.02);
}

TEST_F(Scrolling, TheWheelCountsAsADragAndStopsAtTheEnd) {
    AddRows(5);
    // The pointer has to be over the view before the wheel turns.
    Input::Feed::MouseMove(OnScreen({}));
    Input::Feed::Wheel(-4);
    EXPECT_FALSE(RunUntil([&] { return scrolled() > 200.02f; }, 1));
    EXPECT_NEAR(scrolled(), 200, 0.02);
    EXPECT_EQ(std::tuple(starts, stops), std::tuple(1, 1));
}

TEST_F(Scrolling, TheViewLetsGoWhenThePressedRowIsDestroyed) {
    AddRows(5);
    Press({});
    MoveBy({0, -80});
    // Child 1 is the row under the finger.
    rows->Child(1)->Destroy();
    RunFrames();
    Release();
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 0, 0.02);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(Scrolling, AScrollBarAndItsViewFollowEachOther) {
    const Handle<Node> track = Box(root, "bar", {200, 0}, {20, 300});
    const Handle<Node> thumb = Box(track, "Thumb", {}, {20, 20});
    const auto bar = track->AddComponent<UxScrollBar>();
    bar->fillDirection = UxProgressBar::FillDirection::TopToBottom;
    view->set_verticalScrollBar(bar);
    AddRows(6);

    DragAndRest({0, 150});
    // Six rows leave 600 - 300 = 300 to scroll, so 150 is half way. The thumb shows the visible
    // share, 300 of 600, and takes half the track.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3);
    EXPECT_EQ(thumb->GetComponent<UxWidget>()->height(), 150);
    Press({200, 0});
    // The thumb has 150 of free track, 75 of it still below, so this drag goes to the end.
    MoveBy({0, -75});
    EXPECT_NEAR(scrolled(), 300, 0.1);
    Release();
}

TEST_F(Scrolling, AnEndlessListTurnsPageByPage) {
    rows->AddComponent<UxWrapContent>();
    const auto centering = rows->AddComponent<UxCenterOnChild>();
    centering->nextPageThreshold = 20;
    AddRows(5);
    RunSeconds(1);
    int finished = 0;
    centering->onFinished.Add(NoOwner, [&] { ++finished; });

    // This stays under the threshold of 20, so row 0 comes back to the middle; the drags of 30
    // below each turn a page.
    DragAndRest({0, 18});
    EXPECT_EQ(NameAt({}), "0");
    for (const char* expected : {"4", "3", "2", "1", "0", "4"}) {
        DragAndRest({0, -30});
        EXPECT_EQ(NameAt({}), expected);
        EXPECT_EQ(centering->centeredObject()->name, expected);
    }
    // Six pages of 100 in one direction. The drag that fell back also finished a centring, hence
    // seven.
    EXPECT_NEAR(scrolled(), -600, 0.02);
    EXPECT_EQ(finished, 7);
}

// However hard the flick or long the drag, a paged list comes to rest on the page next to the one it left:
// a list of three that turned two pages for a flick never showed the one beside the first.
TEST_F(Scrolling, APagedListTurnsOnePageForAFlickOrALongDrag) {
    rows->AddComponent<UxWrapContent>();
    const auto centering = rows->AddComponent<UxCenterOnChild>();
    centering->nextPageThreshold = 20;
    AddRows(3);
    RunSeconds(1);

    struct Swipe {
        const char* what;
        float distance;
        bool isFlick;
        const char* expected;
    };
    // Starting on row 0, one page back is row 2 and one more is row 1, though the drag of 230
    // would cover two pages and end on row 0. The last flick goes forward to row 2 again.
    for (const Swipe& swipe :
         {Swipe{"a flick", -80, true, "2"}, Swipe{"a drag over two pages", -230, false, "1"},
          Swipe{"a flick the other way", 80, true, "2"}}) {
        if (swipe.isFlick) {
            Flick({0, swipe.distance});
            RunSeconds(1.5);
        } else {
            DragAndRest({0, swipe.distance});
        }
        EXPECT_EQ(NameAt({}), swipe.expected) << swipe.what;
        EXPECT_EQ(centering->centeredObject()->name, swipe.expected) << swipe.what;
    }
}
