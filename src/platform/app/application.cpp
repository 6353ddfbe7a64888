/*
 * Turns real time into game frames. Run measures the time since its last turn and gives it to
 * Advance, which adds it to a debt and steps frames until too little is left. Run then draws if
 * anything was stepped, sleeps if not, and pumps the window's events either way. Focus, pause and
 * quit live in one shared state that the loop reads on each turn.
 */
#include "platform/app/application.h"

#include <chrono>
#include <thread>

#include "platform/app/app_window.h"
#include "platform/core/clock.h"
#include "platform/core/frame.h"
#include "platform/core/immortal.h"
#include "platform/scene/input.h"
#include "platform/scene/world.h"

namespace Application {
namespace {

using Duration = std::chrono::duration<double>;

constexpr int kMostFramesAtOnce = 6;

// A display refreshes at nearly, never exactly, the game's rate. Taking a frame this much early keeps to one
// frame for each refresh, where the jitter would otherwise give now none and now two.
constexpr double kLeeway = Clock::kFrameSeconds / 8;

constexpr Duration kNapWhilePaused{0.05};

struct State {
    bool isQuitting = false;
    bool hasShutDown = false;
    bool hasFocus = true;
    bool isPaused = false;
    double secondsOwed = 0;
    ActionList<> onLowMemory;
};

State& state() {
    return Immortal<State>();
}

}  // namespace

void Run(AppWindow& window) {
    auto before = std::chrono::steady_clock::now();
    while (!isQuitting()) {
        const auto now = std::chrono::steady_clock::now();
        const int frames = Advance(Duration(now - std::exchange(before, now)).count());
        if (frames > 0) {
            Guarded("drawing", [&] { window.Present(); });
        } else {
            // Outside a pause, no frame due means the debt is under seven eighths of a frame, so
            // the sleep lasts at least an eighth of one.
            std::this_thread::sleep_for(isPaused() ? kNapWhilePaused
                                                   : Duration(Clock::kFrameSeconds - state().secondsOwed));
        }
        window.PumpEvents();
    }
    Shutdown();
}

int Advance(double seconds) {
    double& owed = state().secondsOwed;
    owed += seconds;
    const double affordable = isPaused() ? 0 : kMostFramesAtOnce * Clock::kFrameSeconds;
    // Cuts the debt to six frames and reports the rest as skipped. At sixty frames a second, a
    // debt of 1 s keeps 0.1 s and skips 0.9 s. In a pause nothing is affordable, so no debt builds
    // up to be stepped afterwards.
    if (owed > affordable) Clock::SkipRealTime(std::exchange(owed, affordable) - affordable);

    int frames = 0;
    // A frame taken early leaves the debt slightly below zero, which the next call makes up for,
    // so the average rate holds. A Quit during a step stops the frames after it.
    for (; owed >= Clock::kFrameSeconds - kLeeway && !isQuitting(); ++frames) {
        owed -= Clock::kFrameSeconds;
        Frame::Step();
    }
    return frames;
}

void Quit() {
    state().isQuitting = true;
}

bool isQuitting() {
    return state().isQuitting;
}

void Shutdown() {
    Quit();
    // The flag is set before the notice goes out, so a component that calls Shutdown in response
    // does not start a second round.
    if (!std::exchange(state().hasShutDown, true)) World::NotifyQuit();
}

void SetFocus(bool hasFocus) {
    if (std::exchange(state().hasFocus, hasFocus) == hasFocus) return;
    // The release of a held key or button may never reach a window without focus, so input is
    // cancelled, and before the components hear of the loss.
    if (!hasFocus) Input::Feed::CancelAll();
    World::NotifyFocus(hasFocus);
}

void SetPaused(bool isPaused) {
    if (std::exchange(state().isPaused, isPaused) != isPaused) World::NotifyPause(isPaused);
}

bool hasFocus() {
    return state().hasFocus;
}

bool isPaused() {
    return state().isPaused;
}

ActionList<>& onLowMemory() {
    return state().onLowMemory;
}

}  // namespace Application
