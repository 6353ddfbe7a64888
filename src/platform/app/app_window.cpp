/*
 * Opens an SDL window with an OpenGL ES 3 context and a renderer, and converts between window and
 * screen coordinates. The constructor sets the context attributes, then makes the window, the
 * context and the renderer in that order, and throws at the first of the SDL steps it requires
 * that fails. After that, PumpEvents hands on the waiting events, and Present fits the screen into
 * the current drawable size, draws and swaps. The two static functions are plain arithmetic and
 * need no window.
 */
#include "platform/app/app_window.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>

#include "platform/app/window_events.h"
#include "platform/core/fault.h"
#include "platform/render/gl/gl_device.h"
#include "platform/render/gl/gl_driver.h"
#include "platform/render/letterbox.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/input.h"

namespace {

constexpr int kSmallestScale = 4;
constexpr int kStencilBits = 8;

// Takes a pointer or the outcome of a comparison alike. SDL_GetError is read at once, before
// another SDL call can replace the message.
template <class T>
T Require(T result, std::string_view what) {
    if (!result) throw Fault(std::string(what) + ": " + SDL_GetError());
    return result;
}

struct Video {
    Video() {
        // On the phone the game keeps the screen awake; on a desk it has no business to.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "Cannot reach a display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Rect ScreenAreaIn(Vector2 windowSize) {
    return FitInside({{0, 0}, windowSize}, Screen::kAspect);
}

// At least 1 by 1, so a window without any area cannot bring a zero height into the scaling.
Vector2 ToVector(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

Vector2 RoomOnDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::kSize;
    return ToVector(usable.w, usable.h);
}

}  // namespace

// Each needs those before it.
struct AppWindow::Parts {
    // Members are destroyed in reverse order, so the renderer goes while its context still exists,
    // and SDL's video closes last.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    std::optional<SceneRenderer> renderer;
};

AppWindow::AppWindow(const std::string& title, Visibility visibility) : parts_(std::make_unique<Parts>()) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (visibility == Visibility::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // A hidden window is drawn into at the screen's own size, whatever the display.
    const Vector2 size = visibility == Visibility::Hidden ? Screen::kSize : OpeningSize(RoomOnDisplay());
    parts_->window.reset(
        Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.x), static_cast<int>(size.y), flags),
                "Cannot open a window"));
    SDL_Window* window = parts_->window.get();
    SDL_SetWindowMinimumSize(window, Screen::kWidth / kSmallestScale, Screen::kHeight / kSmallestScale);
    parts_->context.reset(Require(SDL_GL_CreateContext(window), "Cannot get OpenGL ES 3"));
    KeepGlDriverLoaded();
    // Makes each swap wait for the display's refresh. It acts on the current context, which
    // SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(1);
    parts_->renderer.emplace(MakeGlDevice());
}

AppWindow::~AppWindow() = default;

SceneRenderer& AppWindow::renderer() {
    return *parts_->renderer;
}

void AppWindow::PumpEvents() {
    // An input method must not take the keys while the game wants them.
    if (Input::isEnteringText() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::isEnteringText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        int width = 0;
        int height = 0;
        // Mouse events count in window units, so the size is asked in those too. Present asks for
        // pixels instead, of which a high-density display has more.
        SDL_GetWindowSize(parts_->window.get(), &width, &height);
        DispatchWindowEvent(event, ToVector(width, height));
    }
}

void AppWindow::Present() {
    PixelRect window;
    SDL_GL_GetDrawableSize(parts_->window.get(), &window.width, &window.height);
    const Rect screen = ScreenAreaIn(ToVector(window.width, window.height));
    renderer().DrawFrame(
        window, {Round(screen.min.x), Round(screen.min.y), Round(screen.width()), Round(screen.height())});
    SDL_GL_SwapWindow(parts_->window.get());
}

Vector2 AppWindow::OpeningSize(Vector2 room) {
    // The tightest of three limits wins. For a screen of, say, 1280 by 720, a room of 1000 by 700
    // allows heights of 700, 562.5 and 720, so the window becomes 562 high and round(999.1) = 999
    // wide.
    const float height = std::floor(std::min({room.y, room.x / Screen::kAspect, Screen::kSize.y}));
    if (height <= Screen::kSize.y / kSmallestScale) return Screen::kSize / kSmallestScale;
    return {std::min(std::round(height * Screen::kAspect), room.x), height};
}

Vector2 AppWindow::ToScreenPoint(Vector2 inWindow, Vector2 windowSize) {
    const Rect screen = ScreenAreaIn(windowSize);
    // The window counts y downwards and the screen upwards, so y is turned over first; then the
    // bar's offset comes off and the rest is scaled to the screen's units. With a 720-high screen
    // shown at its own size between bars of 100 in a 920-high window, y = 820 gives 920 - 820 -
    // 100 = 0, the bottom edge. A point over a bar lands outside the screen's range.
    return (Vector2{inWindow.x, windowSize.y - inWindow.y} - screen.min) *
           (Screen::kSize.y / screen.height());
}
