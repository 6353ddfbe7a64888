#pragma once

#include <string_view>

#include "platform/assets/image.h"
#include "platform/render/scene_renderer.h"

// An off-screen renderer for the rest of the test. With SHOTS_DIR set it is on from the start, so that what
// cameras draw on demand is in the pictures too.
SceneRenderer& StartRenderer();

// Draws the scene as it stands. Widgets are laid out by frames, so run one first.
Image TakePicture();
Image PictureOf(RenderTexture& texture);

// Writes the scene to SHOTS_DIR/name.png, or does nothing when that variable is not set.
void Shot(std::string_view name);
