#pragma once

#include <memory>
#include <string>

#include "platform/core/vector.h"

class SceneRenderer;

// The resizable window, with the renderer that draws the screen into it between black bars. With
// SDL_VIDEODRIVER=offscreen it needs no display.
class AppWindow {
public:
    enum class Visibility { Shown, Hidden };

    // Throws a Fault that says why when there is no display or no OpenGL ES 3.
    explicit AppWindow(const std::string& title, Visibility visibility = Visibility::Shown);
    ~AppWindow();

    SceneRenderer& renderer();

    // Passes what the player and the system have done on to Input and Application.
    void PumpEvents();

    // Draws a frame and shows it.
    void Present();

    // The screen point under a point of a window of that size, which counts from the top left corner.
    static Vector2 ToScreenPoint(Vector2 inWindow, Vector2 windowSize);

    // The size the window opens at on a display that leaves that much room for it: the screen's own, or on a
    // smaller display the largest of its shape that fits, since a window that runs past the display's edges
    // hides the buttons along them. Never below the smallest size the window may be given.
    static Vector2 OpeningSize(Vector2 room);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};
