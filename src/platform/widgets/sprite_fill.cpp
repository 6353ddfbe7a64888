/*
 * Turns patches, each a rectangle on screen paired with one in the texture, into mesh geometry.
 * Points are carried from one rectangle to the other as fractions of their size, which also works
 * for flipped texture rectangles. Slice only splits a patch into nine, whose parts can then go to
 * AddCropped or AddTiled; the Add functions append to the mesh and leave what it holds.
 */
#include "platform/widgets/sprite_fill.h"

#include <numbers>

namespace SpriteFill {
namespace {

constexpr float kSmallestTile = 2;

Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return rect.min + rect.size() * fraction;
}

Vector2 FractionOf(const Rect& rect, Vector2 point) {
    // The rectangle must have a width and a height, as both are divided by.
    return {(point.x - rect.min.x) / rect.width(), (point.y - rect.min.y) / rect.height()};
}

}  // namespace

std::array<Patch, 9> Slice(const Patch& whole, const Sprite::Border& border) {
    const Vector2 low{border.left, border.bottom};
    const Vector2 high{border.right, border.top};
    const Vector2 both = low + high;
    float scale = 1;
    // Borders of 30 and 30 on an area 40 wide give a scale of 2/3, so each is drawn 20 wide and
    // the middle part gets no width.
    if (both.x > 0) scale = std::min(scale, whole.area.width() / both.x);
    if (both.y > 0) scale = std::min(scale, whole.area.height() / both.y);

    const Rect picture{{}, whole.naturalSize};
    // The cuts are in the picture's pixels and stay unscaled, while the edges are where those cuts
    // land on screen. Shrunken borders thus still show their whole part of the picture.
    const Vector2 cuts[] = {picture.min, low, picture.max - high, picture.max};
    const Vector2 edges[] = {whole.area.min, whole.area.min + low * scale, whole.area.max - high * scale,
                             whole.area.max};
    std::array<Patch, 9> patches;
    for (int i = 0; i < 9; ++i) {
        const int x = i % 3;
        const int y = i / 3;
        const Rect cut{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
        patches[i] = {{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {PointIn(whole.uv, FractionOf(picture, cut.min)),
                       PointIn(whole.uv, FractionOf(picture, cut.max))},
                      cut.size() * scale};
    }
    return patches;
}

void AddCropped(Mesh& mesh, const Patch& patch, const Rect& visible) {
    const Rect area = patch.area.Intersection(visible);
    if (area.isEmpty()) return;
    mesh.AddRect(area, {PointIn(patch.uv, FractionOf(patch.area, area.min)),
                        PointIn(patch.uv, FractionOf(patch.area, area.max))});
}

void AddTiled(Mesh& mesh, const Patch& patch, bool alongX, bool alongY) {
    if (patch.area.isEmpty()) return;
    // Tiles too small to tell apart are stretched.
    const Vector2 tile{
        alongX && patch.naturalSize.x >= kSmallestTile ? patch.naturalSize.x : patch.area.width(),
        alongY && patch.naturalSize.y >= kSmallestTile ? patch.naturalSize.y : patch.area.height()};
    // An area 25 wide with tiles of 10 gets columns at 0, 10 and 20, and AddCropped trims the last
    // to 5, in the texture as well.
    for (float row = 0; row * tile.y < patch.area.height(); ++row) {
        for (float column = 0; column * tile.x < patch.area.width(); ++column) {
            const Vector2 corner = patch.area.min + tile * Vector2{column, row};
            AddCropped(mesh, {{corner, corner + tile}, patch.uv, tile}, patch.area);
        }
    }
}

void AddSector(Mesh& mesh, const Patch& patch, Vector2 center, float from, float to) {
    const auto vertexAt = [&](Vector2 fraction) {
        return Vertex{Vector3::From(PointIn(patch.area, fraction)), PointIn(patch.uv, fraction), {}};
    };
    // The distance from the center to the farther side on each axis: 0.5 for a center in the
    // middle, 1 for one on an edge or in a corner.
    const Vector2 reach{std::max(center.x, 1 - center.x), std::max(center.y, 1 - center.y)};
    const auto rimAt = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Vector2 direction{std::sin(radians), std::cos(radians)};
        // Dividing by the larger component pushes the point from a circle out to a square. From
        // the middle, 45 degrees gives (1, 1), the top right corner.
        return vertexAt(center + reach * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // No triangle may reach around a corner, and those lie at multiples of 45 degrees.
    for (float angle = from; angle < to;) {
        // The next multiple of 45 is strictly beyond the angle, so the loop always advances. From
        // 30 to 100 the pieces are 30 to 45, 45 to 90 and 90 to 100.
        const float next = std::min(to, (std::floor(angle / 45) + 1) * 45);
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {vertexAt(center), rimAt(angle), rimAt(next)});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
        angle = next;
    }
}

}  // namespace SpriteFill
