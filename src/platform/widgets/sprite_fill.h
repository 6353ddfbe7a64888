#pragma once

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

// The geometry of sprite widgets. Texture rectangles may be flipped, with `min` beyond `max`.
namespace SpriteFill {

struct Patch {
    Rect area;
    Rect uv;
    // The size of that part of the picture, as it is drawn where it is not stretched.
    Vector2 naturalSize;
};

// The nine parts, row by row from the bottom left. Borders too large for the area shrink in both directions
// alike, so that round corners stay round.
std::array<Patch, 9> Slice(const Patch& whole, const Sprite::Border& border);

// Only what lies within `visible`.
void AddCropped(Mesh& mesh, const Patch& patch, const Rect& visible);

// Repeats the patch from the bottom left along the given axes, and cuts the last tiles.
void AddTiled(Mesh& mesh, const Patch& patch, bool alongX, bool alongY);

// The sector between two angles, in degrees clockwise from straight up. `center` runs from 0 to 1 across the
// patch, and the angles are those of a square that is stretched over it.
void AddSector(Mesh& mesh, const Patch& patch, Vector2 center, float from, float to);

}  // namespace SpriteFill
