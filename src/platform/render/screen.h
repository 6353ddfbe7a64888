#pragma once

#include "platform/core/vector.h"

// The screen as the game sees it, whatever the size of the window. Screen points are design pixels from the
// bottom left corner, y up.
namespace Screen {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;
inline constexpr Vector2 kSize{kWidth, kHeight};
inline constexpr float kAspect = kSize.x / kSize.y;

// The window's pixels to a design pixel, as last drawn. It decides how finely text is rasterised, never a
// layout.
inline float pixelScale = 1;

}  // namespace Screen
