/*
 * Turns queued reports of mouse, finger and key activity into state that changes once per frame.
 * The Feed functions stamp each report and append it to one queue. In the Input phase Advance
 * clears the values that last a single frame, then applies reports until one of them is a change
 * to be seen by itself. The query functions read the resulting pointer list, held keys and
 * key-down and key-up slots from one shared object. While a text receiver is set, key presses go
 * to it instead.
 */
#include "platform/scene/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/frame.h"
#include "platform/core/immortal.h"

namespace {

constexpr int kLeftButton = Touch::IdOf(MouseButton::Left);

struct Report {
    enum class Kind { Move, Down, Up, Wheel, KeyDown, KeyUp, Text, Cancel };

    Kind kind;
    int pointer = kLeftButton;
    Vector2 position{};
    float notches = 0;
    Keystroke stroke{};
    double reportedAt = 0;  // real time
};

class InputState {
public:
    InputState() {
        Frame::At(Frame::Phase::Input).Add([] { Immortal<InputState>().Advance(); });
    }

    // The result points into the vector, so it goes stale as soon as a press is added or finished
    // touches are erased.
    Touch* Find(int id) {
        const auto found = std::ranges::find(pointers, id, &Touch::id);
        return found == pointers.end() ? nullptr : &*found;
    }

    std::deque<Report> queue;
    std::vector<Touch> pointers;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    float wheel = 0;
    std::set<Key> heldKeys;
    Key keyDown = Key::None;
    Key keyUp = Key::None;
    Action<Keystroke> textReceiver;
    ActionList<> onAdvanced;

private:
    // Down and Up queued together for one finger take two frames: Press returns true and ends the
    // loop, leaving Up in the queue. Moves, wheel turns and text return false, so any number of
    // them fit in before that.
    void Advance() {
        ForgetLastFrame();
        for (bool isFrameFull = false; !isFrameFull && !queue.empty();) {
            const Report report = std::move(queue.front());
            queue.pop_front();
            isFrameFull = Apply(report);
        }
        touches = pointers;
        std::erase_if(touches, [](const Touch& touch) { return touch.id < kLeftButton; });
        onAdvanced.RaiseGuarded("input");
    }

    // Has to run before the queue is read, or it would wipe the new frame's changes. Touches that
    // ended had their one frame and go; the others, Began included, fall back to Stationary.
    void ForgetLastFrame() {
        std::erase_if(pointers, [](const Touch& touch) { return touch.isOver(); });
        for (Touch& touch : pointers) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
        wheel = 0;
        keyDown = keyUp = Key::None;
    }

    // Says whether the game must see this change before the next one.
    bool Apply(const Report& report) {
        switch (report.kind) {
            case Report::Kind::Move: Move(report.pointer, report.position); return false;
            case Report::Kind::Down: return Press(report.pointer, report.position, report.reportedAt);
            case Report::Kind::Up: return Release(report.pointer, report.position, report.reportedAt);
            case Report::Kind::Wheel: wheel += report.notches; return false;
            case Report::Kind::KeyDown: return PressKey(report.stroke.key);
            case Report::Kind::KeyUp: return ReleaseKey(report.stroke.key);
            case Report::Kind::Text: Type(report.stroke); return false;
            case Report::Kind::Cancel: break;
        }
        // Only Cancel gets here. The touches stay listed as Canceled for this frame, and returning
        // true keeps later reports out of it. Held keys vanish without a keyUp.
        for (Touch& touch : pointers) touch.phase = TouchPhase::Canceled;
        heldKeys.clear();
        swallowedKeys_.clear();
        return true;
    }

    // A mouse report moves every button that is down, a finger report just its own touch. Deltas
    // add up within a frame: x going from 10 to 14 to 20 gives 10.
    void Move(int id, Vector2 position) {
        const bool isMouse = id < 0;
        if (isMouse) mousePosition = position;
        for (Touch& touch : pointers) {
            if ((isMouse ? touch.id >= 0 : touch.id != id) || touch.position == position) continue;
            touch.deltaPosition += position - touch.position;
            touch.position = position;
            touch.phase = TouchPhase::Moved;
        }
    }

    // The touch is added after the move, so it starts as Began with no delta. A press for an id
    // that is already listed counts as a move.
    bool Press(int id, Vector2 position, double reportedAt) {
        Move(id, position);
        if (Find(id)) return false;
        pointers.push_back({id, position, {}, TouchPhase::Began, reportedAt});
        return true;
    }

    // Ended overwrites the Moved that Move may have set, but the last delta stays. A release with
    // no listed press, such as one after a cancel, does not end the frame.
    bool Release(int id, Vector2 position, double reportedAt) {
        Move(id, position);
        Touch* touch = Find(id);
        if (!touch) return false;
        touch->phase = TouchPhase::Ended;
        touch->reportedAt = reportedAt;
        return true;
    }

    // A key stays swallowed until it comes up: the Escape that closes a text field must not close its window.
    bool PressKey(Key key) {
        if (textReceiver) {
            // A key held since before text entry began is taken from the game here, so GetKey
            // turns false and its release raises no keyUp.
            heldKeys.erase(key);
            swallowedKeys_.insert(key);
            Type({"", key});
            return false;
        }
        // The insertion fails for a key that is already held, so repeated reports set keyDown just
        // once.
        if (swallowedKeys_.contains(key) || !heldKeys.insert(key).second) return false;
        keyDown = key;
        return true;
    }

    bool ReleaseKey(Key key) {
        swallowedKeys_.erase(key);
        if (!heldKeys.erase(key)) return false;
        keyUp = key;
        return true;
    }

    void Type(const Keystroke& stroke) {
        Guarded("text entry", [&] { textReceiver(stroke); });
    }

    std::set<Key> swallowedKeys_;
};

InputState& State() {
    return Immortal<InputState>();
}

const Touch* FindButton(MouseButton button) {
    return State().Find(Touch::IdOf(button));
}

// The stamp is taken before the wait in the queue, so presses applied in successive frames keep
// the spacing at which they were reported.
void Queue(Report report) {
    report.reportedAt = Clock::realTime();
    State().queue.push_back(std::move(report));
}

}  // namespace

namespace Input {

// The span views the shared vector, which the next Advance rewrites, so it must not be kept across
// frames.
std::span<const Touch> touches() {
    return State().touches;
}

int touchCount() {
    return static_cast<int>(State().touches.size());
}

// Throws std::out_of_range for a bad index; a negative one turns into a huge unsigned value and
// throws too.
Touch GetTouch(int index) {
    return State().touches.at(index);
}

std::span<const Touch> pointers() {
    return State().pointers;
}

Vector2 mousePosition() {
    return State().mousePosition;
}

bool GetMouseButton(MouseButton button) {
    const Touch* touch = FindButton(button);
    return touch && !touch->isOver();
}

bool GetMouseButtonDown(MouseButton button) {
    const Touch* touch = FindButton(button);
    return touch && touch->phase == TouchPhase::Began;
}

bool GetMouseButtonUp(MouseButton button) {
    const Touch* touch = FindButton(button);
    return touch && touch->isOver();
}

float wheel() {
    return State().wheel;
}

bool GetKey(Key key) {
    return State().heldKeys.contains(key);
}

// keyDown is None in a frame without a press, so without the first test a query for None would
// succeed.
bool GetKeyDown(Key key) {
    return key != Key::None && State().keyDown == key;
}

bool GetKeyUp(Key key) {
    return key != Key::None && State().keyUp == key;
}

// The new receiver is in place before the old one gets its Escape, so if the old one then ends
// text entry for its own owner, a receiver of another owner stays. Beginning again with an equal
// receiver sends nothing.
void BeginTextEntry(Action<Keystroke> receiver) {
    const Action<Keystroke> displaced = std::exchange(State().textReceiver, receiver);
    if (displaced != receiver) displaced({"", Key::Escape});
}

void EndTextEntry(const Object* owner) {
    if (State().textReceiver.IsOwnedBy(owner)) State().textReceiver = nullptr;
}

bool isEnteringText() {
    return static_cast<bool>(State().textReceiver);
}

ActionList<>& onAdvanced() {
    return State().onAdvanced;
}

namespace Feed {

void MouseMove(Vector2 position) {
    Queue({.kind = Report::Kind::Move, .position = position});
}

void MouseDown(Vector2 position, MouseButton button) {
    Queue({.kind = Report::Kind::Down, .pointer = Touch::IdOf(button), .position = position});
}

void MouseUp(Vector2 position, MouseButton button) {
    Queue({.kind = Report::Kind::Up, .pointer = Touch::IdOf(button), .position = position});
}

void Wheel(float notches) {
    Queue({.kind = Report::Kind::Wheel, .notches = notches});
}

void FingerDown(int id, Vector2 position) {
    Queue({.kind = Report::Kind::Down, .pointer = id, .position = position});
}

void FingerMove(int id, Vector2 position) {
    Queue({.kind = Report::Kind::Move, .pointer = id, .position = position});
}

void FingerUp(int id, Vector2 position) {
    Queue({.kind = Report::Kind::Up, .pointer = id, .position = position});
}

void KeyDown(Key key) {
    Queue({.kind = Report::Kind::KeyDown, .stroke = {"", key}});
}

void KeyUp(Key key) {
    Queue({.kind = Report::Kind::KeyUp, .stroke = {"", key}});
}

void Text(std::string text) {
    Queue({.kind = Report::Kind::Text, .stroke = {std::move(text), Key::None}});
}

void CancelAll() {
    Queue({.kind = Report::Kind::Cancel});
}

// Two quick taps are four reports, each ending a frame, so this turns true in the fourth.
bool isDrained() {
    return State().queue.empty();
}

}  // namespace Feed
}  // namespace Input
