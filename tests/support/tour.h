#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/console.h"
#include "platform/core/rect.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

// Plays in virtual time, with a data folder of its own, and acts only as a player can.
//
// A path names an active node. It may begin anywhere in the tree, ignores case and "(Clone)", and may skip
// levels with "...", as in "WINDOW_Lobby/.../BtnClose". Whatever takes a path first waits a little for its
// node. Every wait has a limit in game time; one that runs out ends the test with a report of what the game
// was doing.
class Tour : public testing::Test {
protected:
    static constexpr double kUsualLimit = 10;

    Tour();

    // Through the real hit test: a node that stays hidden, covered or locked fails the tour. A part without
    // a collider, such as a row's label, is tapped where it shows, on whatever holds it.
    void Tap(std::string_view path);
    void TapAt(Vector2 screenPoint);
    // Where Tap would touch the node, once it can be tapped.
    Vector2 PointOf(std::string_view path) { return WaitUntilTappable(path); }
    // The middle of the shown node on screen, whatever lies over it there.
    Vector2 MiddleOf(std::string_view path);
    void Hold(std::string_view path, double seconds);
    // A finger put down and left there, and lifted later, wherever it then is.
    void PressAt(Vector2 screenPoint);
    void ReleaseAt(Vector2 screenPoint);

    // From the middle of the node, which may lie under others, by so many design pixels.
    void Drag(std::string_view path, Vector2 by, double seconds = 0.3);
    void Touch(Vector2 from, Vector2 to, double seconds);

    void Type(std::string_view text);
    void PressKey(Key key);
    void PressBack() { PressKey(Key::Escape); }

    // The app is in the background for so much real time.
    void LeaveFor(double seconds);

    void Wait(double seconds) { RunSeconds(seconds); }
    void WaitFor(std::string_view what, const std::function<bool()>& holds, double limit = kUsualLimit);
    Handle<Node> WaitUntilShown(std::string_view path, double limit = kUsualLimit);
    void WaitUntilGone(std::string_view path, double limit = kUsualLimit);

    // These look at once. FindShown is empty when there is no such node.
    static Handle<Node> FindShown(std::string_view path);
    static bool IsShown(std::string_view path) { return static_cast<bool>(FindShown(path)); }
    static bool CanTap(std::string_view path);
    // Where the shown node's widget lies, in world space.
    static Rect AreaOf(std::string_view path);
    // The same on the screen, through the camera that draws it: for widgets that different cameras draw.
    static Rect ScreenAreaOf(std::string_view path);

    struct Spot {
        Handle<Node> node;
        Vector2 point;
    };
    // Every collider whose middle a touch would reach now, in the tree's order.
    static std::vector<Spot> TappableSpots();

    // What the node's label, or else the first one below it, says, without markup.
    std::string TextOf(std::string_view path);

    // Drawn with the shown overlay at `dim` and without it, the middle of each node at `covered` keeps less
    // than four fifths of its light, where a node drawn over the dim would keep all of it. The lightest dim
    // of a tutorial leaves about three fifths.
    void ExpectDimmedBy(std::string_view dim, std::initializer_list<std::string_view> covered);

    // More for the report of a failed tour.
    virtual std::string DescribeSituation() const { return {}; }

    [[noreturn]] void GiveUp(std::string_view reason);
    void TearDown() override;

    TempFolder dataFolder;

private:
    Vector2 WaitUntilTappable(std::string_view path);

    std::deque<std::string> lastLines_;
    Console::Listener logListener_;
    Handle<Node> lastTapped_;
    double lastTapTime_ = 0;
};
