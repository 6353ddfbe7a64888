#pragma once

#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"

// Simple widgets, for the parts that controls make for themselves.
namespace PlainWidgets {

inline constexpr Color kSurface = Color::Rgb(0x1c0d3f);
inline constexpr Color kRaised = Color::Rgb(0x4a2594);
inline constexpr Color kTrim = Color::Rgb(0xffd257);

Handle<UxTexture> AddBox(Handle<Node> parent, std::string name, const Rect& area, Color color);
// Without a sprite it only takes up its area.
Handle<Ux2DSprite> AddPicture(Handle<Node> parent, std::string name, const Rect& area, Ref<Sprite> sprite);

// A root of the device's own, drawn over everything by a camera of its own on a layer of its own, and kept
// across scenes. `at` is in world units, out of sight of the cameras that draw every layer.
Handle<Node> CreateDeviceRoot(std::string name, std::string_view layer, float cameraDepth, Vector3 at);

// One literal line, shrunk to fit.
Handle<UxLabel> AddLine(Handle<Node> parent, std::string_view text, const Rect& area, int fontSize);

}  // namespace PlainWidgets
