/*
 * Translates SDL events into calls on the input feed and the application. DispatchWindowEvent
 * chooses by event type, converts mouse positions to screen points with the window size it is
 * given, and leaves keys, buttons and window changes to the Dispatch overloads. Keys, buttons and
 * events without a case here are dropped.
 */
#include "platform/app/window_events.h"

#include <optional>

#include <SDL.h>

#include "platform/app/app_window.h"
#include "platform/app/application.h"
#include "platform/scene/input.h"

namespace {

Key KeyOf(SDL_Keycode code) {
    // SDL's codes for the digits follow one another, so the difference is the digit itself: SDLK_7
    // - SDLK_0 is 7. The keypad's digits have codes of their own and end up as None.
    if (code >= SDLK_0 && code <= SDLK_9) return DigitKey(code - SDLK_0);
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of an Android phone, which so does the same as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F10: return Key::F10;
        // Keycodes follow the keyboard layout, so a letter is matched by what the key types, not
        // by where it sits.
        case SDLK_i: return Key::I;
        case SDLK_k: return Key::K;
        case SDLK_l: return Key::L;
        case SDLK_a: return Key::A;
        case SDLK_o: return Key::O;
        case SDLK_p: return Key::P;
        default: return Key::None;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

void Dispatch(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    if (key == Key::None) return;
    // SDL also sends key-down events while a key is held, and those go on as further KeyDown
    // calls.
    event.state == SDL_PRESSED ? Input::Feed::KeyDown(key) : Input::Feed::KeyUp(key);
}

void Dispatch(const SDL_MouseButtonEvent& event, Vector2 point) {
    const std::optional<MouseButton> button = ButtonOf(event.button);
    if (!button) return;
    event.state == SDL_PRESSED ? Input::Feed::MouseDown(point, *button)
                               : Input::Feed::MouseUp(point, *button);
}

void Dispatch(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        // One return to view can bring several of these events; SetPaused ignores the repeats.
        // Losing the focus alone does not pause.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    }
}

}  // namespace

void DispatchWindowEvent(const SDL_Event& event, Vector2 windowSize) {
    const auto pointAt = [&](int x, int y) {
        return AppWindow::ToScreenPoint({static_cast<float>(x), static_cast<float>(y)}, windowSize);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Feed::MouseMove(pointAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Dispatch(event.button, pointAt(event.button.x, event.button.y));
        // preciseY keeps the fractions of a notch that a trackpad or smooth wheel reports.
        case SDL_MOUSEWHEEL: return Input::Feed::Wheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Dispatch(event.key);
        // The text is UTF-8 and can hold several characters at once, as when an input method
        // commits a word.
        case SDL_TEXTINPUT: return Input::Feed::Text(event.text.text);
        case SDL_WINDOWEVENT: return Dispatch(event.window);
        case SDL_APP_LOWMEMORY: return Application::onLowMemory().RaiseGuarded("the low-memory event");
        case SDL_QUIT: return Application::Quit();
    }
}
