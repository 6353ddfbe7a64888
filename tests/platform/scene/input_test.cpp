/*
 * Feeds raw mouse, finger and key events and checks what game code sees frame by frame. Fed events
 * take effect only as frames run, so each test feeds first, then steps frames and reads the state.
 * The last test leaves Input out and applies keystrokes straight to a TextBuffer.
 */
#include "platform/scene/input.h"

#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/scene/text_buffer.h"
#include "support/frames.h"

TEST(Input, PressAndReleaseWithinOneFrameAreBothSeen) {
    // A press and its release are spread over two frames, or code polling once a frame would miss
    // the click. The first frame still shows the position of the press.
    Input::Feed::MouseDown({10, 20});
    Input::Feed::MouseMove({15, 20});
    Input::Feed::MouseUp({18, 20});

    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position.x, 10);
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The move and the release arrive together: 18 - 10 = 8.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 8);
    RunFrames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, FingersMoveApartAndTheRightButtonIsNoTouch) {
    Input::Feed::FingerDown(0, {0, 0});
    Input::Feed::FingerDown(1, {50, 0});
    Input::Feed::MouseDown({5, 5}, MouseButton::Right);
    Input::Feed::FingerMove(1, {80, 0});
    RunFrames(4);

    ASSERT_EQ(Input::touchCount(), 2);
    // At the fourth frame finger 0 has nothing new, while finger 1 shows its move.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
}

TEST(Input, TheEscapeThatEndsTextEntryIsNotTheBackKey) {
    const auto field = New<Object>();
    Input::BeginTextEntry({field.get(), [field = field.get()](const Keystroke& stroke) {
                               if (stroke.key == Key::Escape) Input::EndTextEntry(field);
                           }});
    // The first Escape ends the entry. The second comes with no release between, like a key held
    // down, and must be hidden from the game as well, along with the release that follows.
    for (const Key key : {Key::Digit1, Key::Escape, Key::Escape}) Input::Feed::KeyDown(key);
    Input::Feed::KeyUp(Key::Escape);
    EXPECT_FALSE(RunUntil([] { return Input::GetKey(Key::Digit1) || Input::GetKeyUp(Key::Escape); }, 0.2));

    // A fresh press after that release counts as an ordinary key again.
    Input::Feed::KeyDown(Key::Escape);
    Input::Feed::KeyUp(Key::Escape);
    RunFrames();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
}

TEST(TextBuffer, EditsWholeCharactersWithinItsLimit) {
    TextBuffer buffer;
    // The emoji counts as two towards the limit and the line break is dropped, so 1 + 1 + 2 = 4
    // leaves no room for the b.
    buffer.limit = 4;
    EXPECT_TRUE(buffer.Apply({"a\n한😀b"}));
    EXPECT_EQ(buffer.text(), "a한😀");
    EXPECT_FALSE(buffer.Apply({"c"}));

    // The caret moves before the emoji and the Korean character is removed, leaving a length of 3.
    // Another emoji would make 5 and is refused; x makes 4 and fits.
    buffer.Apply({"", Key::Left});
    buffer.Apply({"", Key::Backspace});
    EXPECT_FALSE(buffer.Apply({"😀"}));
    buffer.Apply({"x"});
    EXPECT_EQ(buffer.text(), "ax😀");
    buffer.Apply({"", Key::Delete});
    // Nothing is left after the caret, so the edit reports no change.
    EXPECT_FALSE(buffer.Apply({"", Key::Delete}));
    EXPECT_EQ(buffer.text(), "ax");
}
