#pragma once

#include <span>
#include <string>

#include "platform/core/action_list.h"
#include "platform/core/vector.h"

// Screen positions are design pixels from the bottom left corner, y up.

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right, Middle };

// Escape is also the device's back key.
enum class Key {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    F10,
    A,
    I,
    K,
    L,
    O,
    P,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

constexpr Key DigitKey(int digit) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

// A finger, or the mouse while one of its buttons is down.
struct Touch {
    // Fingers count from 0; the left, right and middle mouse buttons are -1, -2 and -3.
    static constexpr int IdOf(MouseButton button) { return -1 - static_cast<int>(button); }

    int id = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Real time at which the press was reported, or the release in the frame that it ends: a while before the
    // frame that takes it in, when a frame took long.
    double reportedAt = 0;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What a text field is sent: typed text, or else a key.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

// What the player is doing. It holds still for the whole of a frame.
namespace Input {

// The fingers and the left mouse button, oldest first. A touch is still listed in the frame in which it ends.
std::span<const Touch> touches();
int touchCount();
Touch GetTouch(int index);

// The same with the other mouse buttons.
std::span<const Touch> pointers();

Vector2 mousePosition();
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);

// Notches turned in this frame; away from the player is positive.
float wheel();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);

// Until it is ended, its owner destroyed or another begun, every keystroke goes to `receiver` and the game
// sees no keys. A receiver that is displaced is sent Escape.
void BeginTextEntry(Action<Keystroke> receiver);
void EndTextEntry(const Object* owner);
bool isEnteringText();

// Raised at the start of every frame, once the state above is that frame's.
ActionList<>& onAdvanced();

// How the window, or a test, reports the player's doings. Reports are queued, and a frame takes in at most
// one press or release, so that none is missed however quickly they follow one another.
namespace Feed {

void MouseMove(Vector2 position);
void MouseDown(Vector2 position, MouseButton button = MouseButton::Left);
void MouseUp(Vector2 position, MouseButton button = MouseButton::Left);
void Wheel(float notches);

void FingerDown(int id, Vector2 position);
void FingerMove(int id, Vector2 position);
void FingerUp(int id, Vector2 position);

// A held key may be reported again and again; only text entry takes note of that.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);

// The window lost the focus: touches are cancelled and held keys forgotten.
void CancelAll();

// Whether every report has been taken in.
bool isDrained();

}  // namespace Feed
}  // namespace Input
