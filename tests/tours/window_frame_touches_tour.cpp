#include "framework/utils/texts.h"
#include "support/slot_tour.h"

namespace {

// A window's frame is the window: a tap on it that misses a row or a button leaves the window open. Only the
// dim beyond it closes the window.
class WindowFrameTouchesTour : public SlotTour {
protected:
    // On the frame's top edge, clear of the title's ribbon and of the close button.
    Vector2 OnTheFrame(std::string_view window) {
        return PointOf(Format("{0}/Bg/BtnClose", window)) + Vector2{-120, 0};
    }

    void ExpectTheFrameKeepsItOpen(std::string_view window) {
        WaitUntilShown(window);
        Wait(0.5);
        TapAt(OnTheFrame(window));
        Wait(1);
        EXPECT_TRUE(IsShown(window)) << window << " closed at a tap on its own frame";
    }
};

TEST_F(WindowFrameTouchesTour, TheInboxStaysOpenAtATapOnItsFrameAndClosesAtOneBeyondIt) {
    LoginAs(Veteran());
    Tap("WINDOW_Lobby/Bottom/InBox");
    ExpectTheFrameKeepsItOpen("WINDOW_InboxList");

    TapAt(PointOf("WINDOW_InboxList/Bg/BtnClose") + Vector2{80, 0});
    WaitUntilGone("WINDOW_InboxList");
}

TEST_F(WindowFrameTouchesTour, TheDrinkMenuStaysOpenAtATapOnItsFrame) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Tap("Character_02");
    WaitUntilShown("WINDOW_Interaction");
    Wait(0.5);
    Tap("WINDOW_Interaction/Bg/Btn/BtnDrink");
    ExpectTheFrameKeepsItOpen("WINDOW_Drink");
}

}  // namespace
