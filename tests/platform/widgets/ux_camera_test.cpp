#include "platform/widgets/ux_event_listener.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_touch_shield.h"
#include "platform/widgets/widget_collider.h"
#include "touch_stage.h"

namespace {

class TouchRouting : public TouchStage {
protected:
    Handle<Node> Target(Handle<Node> parent, std::string name, Vector2 at = {}) {
        const Handle<Node> node = Box(parent, std::move(name), at);
        node->AddComponent<BoxCollider>();
        const auto events = UxEventListener::Get(node);
        events->onPress.Add(NoOwner, [this](bool isDown) { log += isDown ? "press " : "release "; });
        events->onClick.Add(NoOwner, [this] { log += "click "; });
        events->onDragStart.Add(NoOwner, [this] { log += "start "; });
        events->onDragEnd.Add(NoOwner, [this] { log += "end "; });
        return node;
    }

    std::string TakeLog() { return std::exchange(log, ""); }

    std::string log;
};

}  // namespace

TEST_F(TouchRouting, WhatIsDrawnOnTopIsTouched) {
    const Handle<Node> first = Target(root, "first");
    const Handle<Node> second = Target(root, "second");
    EXPECT_EQ(NameAt({}), "second");
    first->set_localPosition({0, 0, -1});
    EXPECT_EQ(NameAt({}), "first");
    second->GetComponent<UxWidget>()->set_depth(1);
    EXPECT_EQ(NameAt({}), "second");
    first->AddComponent<UxPanel>()->set_sortingOrder(1);
    EXPECT_EQ(NameAt({}), "first");
    first->GetComponent<UxPanel>()->set_alpha(0);
    EXPECT_EQ(NameAt({}), "second");
}

TEST_F(TouchRouting, ARowLiesBehindItsButtonsAndInsideItsPanel) {
    const auto panel = Node::Create("list", root)->AddComponent<UxPanel>();
    panel->clipping = UxPanel::Clipping::Hard;
    panel->set_clipRegion(Rect::Around({}, {300, 100}));
    const Handle<Node> row = Node::Create("row", panel->node());
    Box(row, "back", {}, {600, 100})->GetComponent<UxWidget>()->set_depth(2);
    Target(row, "button")->GetComponent<UxWidget>()->set_depth(3);
    UxTools::AddWidgetCollider(row);

    EXPECT_EQ(NameAt({}), "button");
    EXPECT_EQ(NameAt({140, 0}), "row");
    EXPECT_EQ(NameAt({160, 0}), "");
}

TEST_F(TouchRouting, ALockLeavesTheOtherCamerasTouchable) {
    Target(root, "window");
    Target(MakeRoot(Layers::Named("Shell"), 1), "shell", {80, 0});
    EXPECT_EQ(NameAt({40, 0}), "shell");

    Press({});
    UxCamera::ForLayer()->eventMask = 0;
    Release();
    Tap({});
    EXPECT_EQ(TakeLog(), "press release ");
    Tap({80, 0});
    EXPECT_EQ(TakeLog(), "press release click ");
}

TEST_F(TouchRouting, ADragIsNoClickButATremorIs) {
    Target(root, "target");
    Press({});
    MoveBy({3, 0});
    Release();
    EXPECT_EQ(TakeLog(), "press release click ");

    Press({});
    MoveBy({40, 0});
    MoveBy({-40, 0});
    Release();
    EXPECT_EQ(TakeLog(), "press start end release ");
}

TEST_F(TouchRouting, AGestureMayBeCutShort) {
    const Handle<Node> target = Target(root, "target");
    UxEventListener::Get(target)->onDragStart.Add([] { UxCamera::ReleaseTouches(); });
    Press({});
    MoveBy({10, 0});
    EXPECT_FALSE(UxCamera::isTouchInProgress());
    Release();
    EXPECT_EQ(TakeLog(), "press start end release ");

    Press({});
    target->SetActive(false);
    Release();
    EXPECT_EQ(TakeLog(), "press release ");

    // Hidden and shown again while held, as a page that turns by itself into the next one, it is no longer
    // what the finger pressed.
    target->SetActive(true);
    Press({});
    target->SetActive(false);
    target->SetActive(true);
    Release();
    EXPECT_EQ(TakeLog(), "press release ");

    UxEventListener::Get(target)->onPress.Add(NoOwner, [target] { target->Destroy(); });
    Press({});
    MoveBy({30, 0});
    Release();
    EXPECT_EQ(TakeLog(), "press ");
}

TEST_F(TouchRouting, AShieldedSubtreeStopsTouchesAndAnswersNone) {
    Target(root, "below");
    const Handle<Node> window = Node::Create("window", root);
    Target(window, "button");
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");

    Press({});
    UxTouchShield::Raise(window);
    EXPECT_EQ(TakeLog(), "press release ");
    EXPECT_FALSE(UxCamera::isTouchInProgress());
    Release();
    Tap({});
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(NameAt({}), "button");
    EXPECT_TRUE(UxCamera::Raycast(OnScreen({}))->isShielded);

    UxTouchShield::Lower(window);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");

    UxTouchShield::Raise(window);
    window->SetActive(false);
    EXPECT_EQ(NameAt({}), "below");
    window->SetActive(true);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
    EXPECT_FALSE(UxCamera::Raycast(OnScreen({}))->isShielded);

    // Faded out as it closes, it goes on stopping them until it is hidden.
    const auto panel = window->AddComponent<UxPanel>();
    panel->set_sortingOrder(1);
    panel->set_alpha(0);
    EXPECT_EQ(NameAt({}), "below");
    UxTouchShield::Raise(window);
    EXPECT_EQ(NameAt({}), "button");
    Tap({});
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(TouchRouting, AWindowThatOpensOverAHeldButtonTakesItsRelease) {
    Target(root, "below");
    // Stacked above what is open, as the window registry does.
    const Handle<Node> window = Node::Create("window", root);
    window->AddComponent<UxPanel>()->set_sortingOrder(1);
    window->SetActive(false);
    Target(window, "button");

    Press({});
    window->SetActive(true);
    Release();
    EXPECT_EQ(TakeLog(), "press release ");
    // A press on the window's own button is its to the end.
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
}

TEST_F(TouchRouting, WhatAWindowThatWentByItselfCoveredAnswersNoTouchForAMoment) {
    Target(root, "below");
    const Handle<Node> window = Node::Create("window", root);
    Box<UxTexture>(window, "face");
    Target(window, "button", {0, 0});
    UxTouchShield::Linger(*window);
    window->SetActive(false);

    EXPECT_TRUE(UxCamera::Raycast(OnScreen({}))->isShielded);
    EXPECT_TRUE(UxTouchShield::Hushes(OnScreen({})));
    EXPECT_FALSE(UxTouchShield::Hushes(OnScreen({200, 0})));
    Tap({});
    EXPECT_EQ(TakeLog(), "");
    // What opens over it is the player's at once.
    const Handle<Node> above = Target(root, "above");
    above->AddComponent<UxPanel>()->set_sortingOrder(1);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
    above->SetActive(false);

    // A tap already on its way half a second later still presses nothing; a second on, the spot is free.
    RunSeconds(0.6);
    EXPECT_TRUE(UxTouchShield::Hushes(OnScreen({})));
    Tap({});
    EXPECT_EQ(TakeLog(), "");
    RunSeconds(0.5);
    EXPECT_FALSE(UxTouchShield::Hushes(OnScreen({})));
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");

    // A touch lock, which draws nothing, does not linger.
    const Handle<Node> lock = Node::Create("lock", root);
    Target(lock, "hotspot");
    UxTouchShield::Linger(*lock);
    lock->SetActive(false);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");

    // Shown again, it is touched as ever.
    UxTouchShield::Linger(*window);
    window->SetActive(true);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
}

TEST_F(TouchRouting, TheSecondTapOfADoubleTapThatClosedAWindowPressesNothingBelowIt) {
    Target(root, "below");
    const Handle<Node> window = Node::Create("window", root);
    window->AddComponent<UxPanel>()->set_sortingOrder(1);
    const Handle<Node> cross = Box<UxTexture>(window, "cross");
    cross->AddComponent<BoxCollider>();
    UxEventListener::Get(cross)->onClick.Add(NoOwner, [window] {
        UxTouchShield::Raise(window);
        window->SetActive(false);
    });

    Tap({});
    RunSeconds(0.25);
    Tap({});
    EXPECT_EQ(TakeLog(), "") << "meant for the cross";
    RunSeconds(0.2);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ") << "a tap that closes nothing leaves its place as it was";
}

// What a tap opens comes under the finger, where the second tap of a double tap was meant for what the first
// one pressed. It drags at once, and is the player's to tap once a double tap's span after that tap is over.
TEST_F(TouchRouting, WhatATapOpensUnderTheFingerTakesNoTapUntilADoubleTapIsOver) {
    const Handle<Node> window = Node::Create("window", root);
    window->AddComponent<UxPanel>()->set_sortingOrder(1);
    Target(window, "list");
    window->SetActive(false);
    const auto open = [window] {
        window->SetActive(true);
        UxTouchShield::HushAfterTap(window);
    };
    UxEventListener::Get(Target(root, "opener"))->onClick.Add(NoOwner, open);
    Target(root, "elsewhere", {300, 0});

    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
    Press({});
    MoveBy({40, 0});
    Release();
    EXPECT_EQ(TakeLog(), "press start end release ");
    Tap({});
    EXPECT_EQ(TakeLog(), "press release ") << "meant for the opener";
    RunSeconds(0.25);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");

    // Opened a while after the tap, it is hushed only for what is left of the span.
    window->SetActive(false);
    Tap({300, 0});
    EXPECT_EQ(TakeLog(), "press release click ");
    RunSeconds(0.3);
    open();
    Tap({});
    EXPECT_EQ(TakeLog(), "press release ");
    RunSeconds(0.1);
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");

    // A tap made while the game was slow to show it, and taken in late, counts from when it was made.
    window->SetActive(false);
    Tap({});
    Input::Feed::MouseDown(OnScreen({}));
    Input::Feed::MouseUp(OnScreen({}));
    Clock::SkipRealTime(0.5);
    RunFrames(2);
    EXPECT_EQ(TakeLog(), "press release click press release ");

    // Opened with no tap just before, as by a reply or a timer, it is the player's at once.
    window->SetActive(false);
    RunSeconds(0.5);
    open();
    Tap({});
    EXPECT_EQ(TakeLog(), "press release click ");
}
