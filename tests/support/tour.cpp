/*
 * Plays the game by feeding it touches, keys and text and running frames until a condition holds.
 * Matches turns a path into active nodes, ScreenPoints projects their middles, and FindTarget
 * casts a ray at each point to learn whether a touch would arrive. WaitUntilTappable repeats this
 * frame by frame until the target rests, and Touch then sends the press, the moves and the
 * release. The last node and the time of the last release are kept between calls to space out
 * taps. A wait that runs out throws through GiveUp, after which TearDown prints what the game was
 * doing.
 */
#include "support/tour.h"

#include <iostream>

#include "net/connections/recent_messages.h"
#include "platform/app/application.h"
#include "platform/core/calendar.h"
#include "platform/core/names.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/world.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_rect.h"
#include "platform/widgets/ux_touch_shield.h"

namespace {

constexpr size_t kLinesKept = 30;
constexpr double kTapSeconds = 0.05;
constexpr double kPauseBetweenTaps = 0.3;  // buttons ignore a quicker second tap
// The farthest a target may shift between two looks and still count as resting.
constexpr float kStillPixelsPerFrame = 2;

// A copy's name, without the "(Clone)" that copying adds, is the name. Most names hold none, and this runs
// for every node on every frame that a tour waits, so those are compared as they stand.
bool IsNamed(const Node& node, std::string_view name) {
    constexpr std::string_view kCopy = "(Clone)";
    if (node.name.find(kCopy) == std::string::npos) return SameName(node.name, name);
    return SameName(Replace(node.name, kCopy, ""), name);
}

// Appends the active nodes at which `path` ends when it starts at `from` or anywhere below.
void Match(const Node& from, std::string_view path, std::vector<Handle<Node>>& found) {
    // "A/B/.../C" splits into the section "A/B", with "A" as first and "B" as rest, and "C" is
    // left for the recursion. Without a skip, npos makes the section the whole path.
    constexpr std::string_view kSkip = "/.../";
    const size_t skip = path.find(kSkip);
    const std::string_view section = path.substr(0, skip);
    const std::string_view first = section.substr(0, section.find('/'));
    // The min matters for a single name: for "A" the start would be 2, past the end, and substr
    // would throw. With it, rest is empty.
    const std::string_view rest = section.substr(std::min(first.size() + 1, section.size()));

    from.Visit(Search::Active, [&](Node& node) {
        if (!IsNamed(node, first)) return;
        const Handle<Node> end = node.Find(rest);
        // The end may be switched off although the node where the path began is active.
        if (!end || !end->activeInHierarchy()) return;
        if (skip == std::string_view::npos) return found.push_back(end);
        // The search goes on at each child and everything below it, so "..." also stands for no
        // level at all: "A/.../C" finds a C directly under A.
        for (const Ref<Node>& child : end->childView())
            Match(*child, path.substr(skip + kSkip.size()), found);
    });
}

std::vector<Handle<Node>> Matches(std::string_view path) {
    std::vector<Handle<Node>> found;
    for (const Ref<Node>& root : World::rootView()) Match(*root, path, found);
    return found;
}

// Where the node's middle is on screen, as each camera that takes touches sees it.
std::vector<Vector2> ScreenPoints(Handle<Node> node) {
    // In the node's own space, as TransformPoint expects. The collider's centre goes before the
    // rect's, because that is where touches land; a node with neither keeps the default point.
    Vector3 middle;
    if (const auto collider = node->GetComponent<BoxCollider>()) {
        middle = collider->center();
    } else if (const auto rect = node->GetComponent<UxRect>()) {
        middle = Vector3::From(rect->localRect().center());
    }
    std::vector<Vector2> points;
    for (const Handle<UxCamera>& input : UxCamera::All()) {
        const Handle<Camera> camera = input->camera();
        // A node gets one point for each camera that draws its layer, so the result can hold
        // several points or none.
        if (!camera || !camera->isActiveAndEnabled() || !camera->Sees(node->layer)) continue;
        const Vector2 point = camera->WorldToScreenPoint(node->TransformPoint(middle)).xy();
        // Points off the screen are dropped, which lets callers read an empty result as "not on
        // screen".
        if (Rect{{}, Screen::kSize}.Contains(point)) points.push_back(point);
    }
    return points;
}

// An empty node means that no touch would arrive, and obstacle then says why. Its first value
// stands when there was no point to try.
struct Target {
    Handle<Node> node;
    Vector2 point;
    std::string obstacle = "it is not on screen";
};

// What a touch on a part without a collider of its own, such as a row's label, lands on. One whose collider
// is off takes no touches.
Handle<Node> HolderOf(Handle<Node> node) {
    // A node with a collider must be hit itself, even while that collider is off, so nothing above
    // it may stand in.
    if (node->GetComponent<BoxCollider>()) return nullptr;
    for (Handle<Node> up = node->parent(); up; up = up->parent()) {
        if (const auto collider = up->GetComponent<BoxCollider>(); collider && collider->isActiveAndEnabled())
            return up;
    }
    return nullptr;
}

// The first point that a touch would reach wins. If none does, the obstacle of the last point
// tried is the one reported.
Target FindTarget(std::string_view path) {
    Target missed;
    for (const Handle<Node>& node : Matches(path)) {
        const Handle<Node> holder = HolderOf(node);
        for (const Vector2 point : ScreenPoints(node)) {
            const auto hit = UxCamera::Raycast(point);
            // A hit below the node counts as well, but the holder must be hit itself: a hit on
            // another child of the holder is a miss.
            const bool isOn = hit && (hit->node->IsInside(node) || (holder && hit->node == holder));
            // What has just opened under the last tap clicks nothing for a moment.
            const bool isHushed = hit && UxTouchShield::HushesClick(*hit->node);
            if (isOn && !hit->isShielded && !isHushed) return {node, point};
            if (!hit) {
                missed.obstacle = "it takes no touches";
            } else if (hit->isShielded && isOn) {
                missed.obstacle = "it is closing";
            } else if (isHushed && isOn) {
                missed.obstacle = "it has only just opened";
            } else {
                missed.obstacle = fmt::format("it is covered by {}{}", hit->node->path(),
                                              hit->isShielded ? ", which is closing" : "");
            }
        }
    }
    return missed;
}

// Runs at least one frame, goes on until the feed is empty, and adds one more, so callers see the
// game a frame after it took the last event.
void RunUntilInputIsTakenIn() {
    do RunFrames();
    while (!Input::Feed::isDrained());
    RunFrames();
}

}  // namespace

Tour::Tour()
    : logListener_([this](Console::Level, std::string_view line) {
          // The view is copied, since the line may not outlive the call. lastLines_ is declared
          // before the listener, so it exists whenever the listener can write to it.
          lastLines_.emplace_back(line);
          if (lastLines_.size() > kLinesKept) lastLines_.pop_front();
      }) {
    AppPaths::set_dataFolder(dataFolder.path());
    // A fixed date and a fixed random seed give each tour the same start.
    Calendar::Pin(DateTime(2026, 3, 10, 12, 0, 0), TimeSpan());
    Random::Pin(1);
}

void Tour::TearDown() {
    if (!HasFailure()) return;
    std::cerr << "At " << Clock::time() << " s of game time:\n"
              << DescribeSituation() << "Running routines:\n";
    for (const std::string& line : Scheduler::DescribeRunning()) std::cerr << "  " << line << '\n';
    std::cerr << "Last messages:\n" << RecentMessages::Describe() << "Last log lines:\n";
    for (const std::string& line : lastLines_) std::cerr << "  " << line << '\n';
    // Names of parameterised tests contain a slash, which would read as a folder: "Opens/0"
    // becomes "failed_Opens_0".
    Shot(std::string("failed_") +
         Replace(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "_"));
}

// The exception leaves the test body from any depth of helpers, which an ASSERT inside a helper
// can't do. GoogleTest records it as a failure, so TearDown still reports.
void Tour::GiveUp(std::string_view reason) {
    throw std::runtime_error(std::string(reason));
}

void Tour::WaitFor(std::string_view what, const std::function<bool()>& holds, double limit) {
    if (!RunUntil(holds, limit)) GiveUp(fmt::format("Waited {} s in vain for {}", limit, what));
}

Handle<Node> Tour::WaitUntilShown(std::string_view path, double limit) {
    WaitFor(path, [&] { return IsShown(path); }, limit);
    // No frame runs between the last check and this search, so the node is still there.
    return FindShown(path);
}

void Tour::WaitUntilGone(std::string_view path, double limit) {
    WaitFor(fmt::format("{} to go", path), [&] { return !IsShown(path); }, limit);
}

Handle<Node> Tour::FindShown(std::string_view path) {
    const auto found = Matches(path);
    // With several matches, the first in the tree's order is taken.
    return found.empty() ? nullptr : found.front();
}

bool Tour::CanTap(std::string_view path) {
    return static_cast<bool>(FindTarget(path).node);
}

Rect Tour::AreaOf(std::string_view path) {
    // Doesn't wait: the node must already be shown and carry a UxRect.
    const std::array<Vector3, 4> corners = FindShown(path)->GetComponent<UxRect>()->worldCorners();
    // Starts at a corner, since an empty Rect would pull the origin into the area.
    Rect area{corners[0].xy(), corners[0].xy()};
    for (const Vector3& corner : corners) area = area.Including(corner.xy());
    return area;
}

Rect Tour::ScreenAreaOf(std::string_view path) {
    const Handle<Node> node = FindShown(path);
    const Handle<Camera> camera = UxCamera::ForLayer(node->layer)->camera();
    const std::array<Vector3, 4> corners = node->GetComponent<UxRect>()->worldCorners();
    const Vector2 first = camera->WorldToScreenPoint(corners[0]).xy();
    Rect area{first, first};
    for (const Vector3& corner : corners) area = area.Including(camera->WorldToScreenPoint(corner).xy());
    return area;
}

std::vector<Tour::Spot> Tour::TappableSpots() {
    std::vector<Spot> spots;
    for (const Ref<Node>& root : World::rootView()) {
        for (const Handle<BoxCollider>& collider : root->GetComponentsInChildren<BoxCollider>()) {
            if (!collider->isActiveAndEnabled()) continue;
            for (const Vector2 point : ScreenPoints(collider->node())) {
                const auto hit = UxCamera::Raycast(point);
                // Stricter than FindTarget: the hit must be on the collider's own node, so one
                // that is covered by its own child is left out.
                if (hit && !hit->isShielded && hit->node == collider->node())
                    spots.push_back({hit->node, point});
            }
        }
    }
    return spots;
}

std::string Tour::TextOf(std::string_view path) {
    const auto label = WaitUntilShown(path)->GetComponentInChildren<UxLabel>();
    if (!label) GiveUp(fmt::format("{} has no label", path));
    return UxText::StripMarkup(label->text());
}

void Tour::ExpectDimmedBy(std::string_view dim, std::initializer_list<std::string_view> covered) {
    const Handle<Node> overlay = WaitUntilShown(dim);
    StartRenderer();
    const Image dimmed = TakePicture();
    // Only the overlay is switched between the two pictures, and it is back on before the checks
    // so that the tour can continue.
    overlay->SetActive(false);
    const Image plain = TakePicture();
    overlay->SetActive(true);
    for (const std::string_view path : covered) {
        const Handle<Node> node = FindShown(path);
        const std::vector<Vector2> points = node ? ScreenPoints(node) : std::vector<Vector2>();
        if (points.empty()) {
            ADD_FAILURE() << path << " is not on screen";
            // The failure is recorded and the remaining paths are still compared.
            continue;
        }
        // Image rows run downward.
        const auto light = [point = points.front()](const Image& picture) {
            const Color pixel =
                picture.GetPixel(static_cast<int>(point.x), static_cast<int>(Screen::kSize.y - 1 - point.y));
            return pixel.r + pixel.g + pixel.b;
        };
        // On a nearly black pixel the ratio below would say nothing, so the plain picture must
        // have some light there. With a plain sum of 1.5, the dimmed one must stay under 1.2.
        EXPECT_GT(light(plain), 0.3f) << path << " shows too little to tell";
        EXPECT_LT(light(dimmed), light(plain) * 0.8f) << path << " stays bright under " << dim;
    }
}

Vector2 Tour::WaitUntilTappable(std::string_view path) {
    Target target;
    const auto isReady = [&] {
        // Keeps the target of the previous look. The first look has nothing to compare with, so at
        // least one frame runs before a node counts as resting.
        const Target before = std::exchange(target, FindTarget(path));
        // Only a second tap on the same node has to wait; another node can be tapped at once.
        const bool isTooSoon = target.node == lastTapped_ && Clock::time() < lastTapTime_ + kPauseBetweenTaps;
        return target.node && target.node == before.node && !isTooSoon &&
               (target.point - before.point).length() <= kStillPixelsPerFrame;
    };
    for (const double deadline = Clock::realTime() + kUsualLimit; !isReady(); RunFrames()) {
        // Gives up only after a look at or past the deadline has failed too.
        if (Clock::realTime() < deadline) continue;
        GiveUp(fmt::format("Cannot tap {}: {}", path, target.node ? "it keeps moving" : target.obstacle));
    }
    // Set before the touch itself, so PointOf marks the node as well.
    lastTapped_ = target.node;
    return target.point;
}

void Tour::Touch(Vector2 from, Vector2 to, double seconds) {
    Input::Feed::MouseDown(from);
    // At least one frame, so that press and release don't fall into the same one.
    const int frames = std::max(1, static_cast<int>(seconds * Clock::kFramesPerSecond));
    for (int frame = 1; frame <= frames; ++frame) {
        RunFrames();
        // Each move follows a frame, so the press is taken in first. With 4 frames the finger is
        // at 1/4, 1/2, 3/4 and then exactly at `to`, where it is lifted.
        if (to != from) Input::Feed::MouseMove(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Input::Feed::MouseUp(to);
    RunUntilInputIsTakenIn();
    lastTapTime_ = Clock::time();
}

void Tour::Tap(std::string_view path) {
    Hold(path, kTapSeconds);
}

Vector2 Tour::MiddleOf(std::string_view path) {
    const auto points = ScreenPoints(WaitUntilShown(path));
    if (points.empty()) GiveUp(fmt::format("{} is not on screen", path));
    return points.front();
}

void Tour::TapAt(Vector2 screenPoint) {
    Touch(screenPoint, screenPoint, kTapSeconds);
}

void Tour::Hold(std::string_view path, double seconds) {
    // The point is fixed when the press begins; the finger doesn't follow a node that moves
    // meanwhile.
    const Vector2 point = WaitUntilTappable(path);
    Touch(point, point, seconds);
}

void Tour::PressAt(Vector2 screenPoint) {
    Input::Feed::MouseDown(screenPoint);
    RunUntilInputIsTakenIn();
}

void Tour::ReleaseAt(Vector2 screenPoint) {
    Input::Feed::MouseUp(screenPoint);
    RunUntilInputIsTakenIn();
    // The pause before the next tap counts from the release, so PressAt leaves this time alone.
    lastTapTime_ = Clock::time();
}

void Tour::Drag(std::string_view path, Vector2 by, double seconds) {
    const auto points = ScreenPoints(WaitUntilShown(path));
    if (points.empty()) GiveUp(fmt::format("Cannot drag {}: it is not on screen", path));
    Touch(points.front(), points.front() + by, seconds);
}

void Tour::Type(std::string_view text) {
    // The text is fed only once a field is ready to take it.
    WaitFor("a text field", &Input::isEnteringText);
    Input::Feed::Text(std::string(text));
    RunUntilInputIsTakenIn();
}

void Tour::PressKey(Key key) {
    Input::Feed::KeyDown(key);
    Input::Feed::KeyUp(key);
    RunUntilInputIsTakenIn();
}

void Tour::LeaveFor(double seconds) {
    Application::SetFocus(false);
    // Focus goes before the pause and returns after it, so the steps back mirror the steps out.
    Application::SetPaused(true);
    // No frame runs during the absence, so the game meets the whole gap at once when it resumes.
    Clock::SkipRealTime(seconds);
    Application::SetPaused(false);
    Application::SetFocus(true);
    RunFrames();
}
