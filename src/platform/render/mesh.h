#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/rect.h"

class Texture;

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Triangles in a node's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    // The corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    // Bottom left, top left, top right, bottom right.
    void AddRect(const Rect& area, const Rect& uv, Color color = {}) {
        AddQuad({{area.min.x, area.min.y}, uv.min, color},
                {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
                {{area.max.x, area.max.y}, uv.max, color},
                {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    }
};
