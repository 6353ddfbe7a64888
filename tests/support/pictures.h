#pragma once

#include <string_view>

#include "platform/assets/image.h"
#include "platform/render/scene_renderer.h"

// An off-screen renderer for the rest of the test. Its threads do not survive a fork.
SceneRenderer& StartRenderer();
// Starts it now if SHOTS_DIR is set, so that what cameras draw on demand is in the pictures too.
void PrepareShots();

// Draws the scene as it stands. Widgets are laid out by frames, so run one first.
Image TakePicture();
Image PictureOf(RenderTexture& texture);

// Writes the scene to SHOTS_DIR/name.png, or does nothing when that variable is not set.
void Shot(std::string_view name);
