/*
 * Checks the application's main loop, its window events and its window geometry. Most tests call
 * Application::Advance or send SDL events directly, so they need no window; the last one opens a
 * real one and lets Run go until Quit. A Witness component records the focus, pause and quit calls
 * in the order they arrive.
 */
#include "platform/app/application.h"

#include <cstdlib>

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "platform/app/app_window.h"
#include "platform/app/window_events.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
    void OnAppFocus(bool hasFocus) override { heard.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnAppPause(bool isPaused) override { heard.emplace_back(isPaused ? "pause" : "resume"); }
    void OnAppQuit() override { heard.emplace_back("quit"); }

    std::vector<std::string> heard;
};

// The window size matters only for the mouse, whose position is converted from window to design
// pixels.
void Send(const SDL_Event& event, Vector2 windowSize = Screen::kSize) {
    DispatchWindowEvent(event, windowSize);
}

void SendToWindow(SDL_WindowEventID id) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
}

TEST(ApplicationTest, StepsAtSixtyHertzAndSkipsWhatItCannotCatchUp) {
    for (int i = 0; i < 144; ++i) Application::Advance(1.0 / 144);
    EXPECT_EQ(Clock::frameCount(), 60);
    for (const double jitter : {-0.001, 0.001, 0.001, -0.001}) {
        // A frame that is 1 ms short still counts as one step, so small jitter neither skips nor
        // doubles a frame.
        EXPECT_EQ(Application::Advance(Clock::kFrameSeconds + jitter), 1);
    }

    const double before = Clock::realTime();
    // After a gap of 30 seconds only 6 frames are run, but the real-time clock still moves on by
    // the full 30.
    EXPECT_EQ(Application::Advance(30), 6);
    EXPECT_NEAR(Clock::realTime() - before, 30, 1e-3);
}

TEST(ApplicationTest, AMinimizedWindowPausesTheGameButNotRealTime) {
    const auto witness = Node::Create("Witness")->AddComponent<Witness>();
    SendToWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(Application::Advance(700), 0);
    EXPECT_DOUBLE_EQ(Clock::realTime(), 700);
    SendToWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(Application::Advance(Clock::kFrameSeconds), 1);
    Send({.type = SDL_QUIT});
    EXPECT_EQ(Application::Advance(1), 0);
    Application::Shutdown();
    // A second shutdown must not send quit again, and the first event, a focus gained while
    // already focused, is not reported either.
    Application::Shutdown();
    EXPECT_THAT(witness->heard, ElementsAre("blur", "pause", "resume", "quit"));
}

TEST(ApplicationTest, TheMouseAndKeysArriveInDesignPixelsPastTheBars) {
    // In a 640 x 500 window the picture is 640 x 360 with bars of 70 above and below. The scale is
    // 2 and y counts upwards, so the picture's top edge is 720.
    EXPECT_EQ(AppWindow::ToScreenPoint({0, 70}, {640, 500}), (Vector2{0, 720}));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 200,
                     .y = 350}},
         {1000, 360});
    RunFrames();
    ASSERT_EQ(Input::touchCount(), 1);
    // The picture is 640 wide in a window of 1000, so the side bars are 180: x = (200 - 180) * 2 =
    // 40, y = (360 - 350) * 2 = 20.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{40, 20}));

    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_7}}});
    RunFrames();
    EXPECT_TRUE(Input::GetKeyDown(Key::Digit7));
}

TEST(ApplicationTest, OpensNoWiderOrTallerThanTheDisplayLeavesRoomFor) {
    struct Case {
        Vector2 room;
        Vector2 size;
    };
    // Sizes keep 16:9, round down and stay within 1280 x 720: a room of 1000 x 1000 gives height
    // 562, and from that width 999. The last case shows the minimum of 320 x 180, which wins even
    // over a smaller room.
    for (const auto& [room, size] :
         {Case{{1920, 1050}, {1280, 720}}, Case{{1366, 728}, {1280, 720}}, Case{{1024, 738}, {1024, 576}},
          Case{{720, 1250}, {720, 405}}, Case{{1000, 1000}, {999, 562}}, Case{{1280, 700}, {1244, 700}},
          Case{{200, 150}, {320, 180}}}) {
        EXPECT_EQ(AppWindow::OpeningSize(room), size) << room.x << " x " << room.y;
    }
}

TEST(ApplicationTest, RunsAndDrawsUntilItIsToldToQuit) {
    if (SceneRenderer::current()) GTEST_SKIP() << "the pictures' window is open";
    // Has to be set before the window is created, so that SDL picks the driver that needs no
    // display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto node = Node::Create("Scene");
    const auto witness = node->AddComponent<Witness>();
    node->AddComponent<Camera>()->orthographic = true;
    node->AddComponent<SpriteRenderer>()->sprite = Sprite::Of(New<Texture>(1, 1));
    witness->CallAfter(0.2f, &Application::Quit);

    AppWindow window("Test");
    Application::Run(window);
    EXPECT_NEAR(Clock::time(), 0.2, 1e-3);
    EXPECT_EQ(window.renderer().statistics().drawCalls, 1);
    // Shutdown is not called here, so the quit message comes from Run itself.
    EXPECT_EQ(witness->heard.back(), "quit");
}

}  // namespace
