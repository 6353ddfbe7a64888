/*
 * Turns a line into a flat band of triangles. CreateLineMesh first drops segments without length,
 * then gives each remaining point a pair of edge vertices, and finally links neighbouring pairs
 * with two triangles each. Inner points get mitred corners where two segments meet, while loose
 * ends are cut square. Vertices and indices agree only because both are built from the same
 * filtered points, two vertices to a point.
 */
#include "slot/engine/line_geometry.h"

#include <cmath>

namespace Util {
namespace {

constexpr float kSamePointDistance = 0.00001f;
// Closer to parallel than this, rounding would throw a mitre far along the line.
constexpr float kParallelSine = 0.0001f;

// The heading of a segment in the x-y plane, kept as sine and cosine; z plays no part.
struct Direction {
    Direction(Vector3 from, Vector3 to) {
        const float theta = std::atan2(to.y - from.y, to.x - from.x);
        sin = std::sin(theta);
        cos = std::cos(theta);
    }

    UpDown EdgesAt(Vector3 point, float width) const { return CalculateUpDownPoints(point, sin, cos, width); }

    float sin;
    float cos;
};

bool AreSame(Vector3 a, Vector3 b) {
    return (a - b).length() < kSamePointDistance;
}

// Of the band that passes `a` heading `in` and the one that passes `b` heading `out`.
UpDown Join(Vector3 a, Direction in, Vector3 b, Direction out, float width) {
    return CalculateMidiumPoint(in.EdgesAt(a, width), out.EdgesAt(b, width), in.sin, in.cos, out.sin,
                                out.cos);
}

// Fills the inner points only; CreateLineVertices sets both ends. For (0,0), (10,0), (10,10) and
// width 1, the middle point gets the corners (11,-1) and (9,1).
void JoinPolyline(const Points& points, float width, std::vector<UpDown>& edges) {
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        edges[k] =
            Join(points[k - 1], {points[k - 1], points[k]}, points[k], {points[k], points[k + 1]}, width);
    }
}

// Handles each gap between one segment's end and the next one's start. Where the two points
// coincide both get the same mitred pair, otherwise each is cut square. The very first and last
// points are left to the caller.
void JoinSegments(const Points& points, float width, std::vector<UpDown>& edges) {
    for (size_t end = 1, start = 2; start + 1 < points.size(); end += 2, start += 2) {
        const Direction in(points[end - 1], points[end]);
        const Direction out(points[start], points[start + 1]);
        if (points[end] == points[start]) {
            edges[end] = edges[start] = Join(points[end], in, points[start], out, width);
        } else {
            edges[end] = in.EdgesAt(points[end], width);
            edges[start] = out.EdgesAt(points[start], width);
        }
    }
}

}  // namespace

Mesh CreateLineMesh(LineType lineType, float width, const Points& points) {
    const Points kept = ResetPoints(lineType, points);
    Mesh mesh;
    for (const Vector3 position : CreateLineVertices(lineType, kept, width))
        mesh.vertices.push_back({position, {}, {}});
    mesh.indices = CreateTriangles(lineType, static_cast<int>(kept.size()));
    return mesh;
}

Points ResetPoints(LineType lineType, const Points& points) {
    Points kept;
    if (lineType == LineType::Discrete) {
        // A last point without a partner is dropped.
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            if (!AreSame(points[i], points[i + 1])) kept.insert(kept.end(), {points[i], points[i + 1]});
        }
    } else {
        for (size_t i = 0; i < points.size(); ++i) {
            // Of a run of neighbouring points that coincide, the last one stays, so the line's
            // final point is always kept.
            if (i + 1 == points.size() || !AreSame(points[i], points[i + 1])) kept.push_back(points[i]);
        }
    }
    return kept;
}

Points CreateLineVertices(LineType lineType, const Points& points, float width) {
    if (points.size() < 2) return {};
    std::vector<UpDown> edges(points.size());
    if (lineType == LineType::Discrete) {
        JoinSegments(points, width, edges);
    } else {
        JoinPolyline(points, width, edges);
    }

    const Direction first(points[0], points[1]);
    const Direction last(points[points.size() - 2], points.back());
    // A closed line gets one shared pair at both ends, joined from its last and first segments, so
    // no notch shows at the seam.
    if (points.front() == points.back()) {
        edges.front() = edges.back() = Join(points.back(), last, points.front(), first, width);
    } else {
        edges.front() = first.EdgesAt(points.front(), width);
        edges.back() = last.EdgesAt(points.back(), width);
    }

    Points vertices;
    for (const UpDown& pair : edges) vertices.insert(vertices.end(), pair.begin(), pair.end());
    return vertices;
}

std::vector<uint32_t> CreateTriangles(LineType lineType, int pointCount) {
    const int step = lineType == LineType::Discrete ? 2 : 1;
    std::vector<uint32_t> indices;
    for (int point = 0; point + 1 < pointCount; point += step) {
        // Vertices 2n and 2n+1 belong to point n, so point 1 gives 2, 3, 4 and 4, 3, 5. Both
        // triangles wind the same way. Discrete steps by two points, which leaves the gap between
        // segments open.
        const uint32_t a = 2 * point;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    return indices;
}

UpDown CalculateUpDownPoints(Vector3 p, float sinTheta, float cosTheta, float width) {
    // Points to the right of the heading, so index 0 is the right edge and index 1 the left at
    // every point. Joins rely on this to pair like with like.
    const Vector3 across{sinTheta * width, -cosTheta * width};
    return {p.WithZ(0) + across, p.WithZ(0) - across};
}

UpDown CalculateMidiumPoint(const UpDown& p1, const UpDown& p2, float sinTheta1, float cosTheta1,
                            float sinTheta2, float cosTheta2) {
    // The sine of the angle from the first heading to the second, near zero when they are
    // parallel.
    const float turn = cosTheta1 * sinTheta2 - sinTheta1 * cosTheta2;
    const auto meet = [&](Vector3 p, Vector3 q) -> Vector3 {
        if (std::abs(turn) < kParallelSine) return (p + q) / 2;
        // How far to go from `p` along the first heading to reach the second edge. In the corner
        // above, the right edges start at (0,-1) and (11,0), and the distance is 11.
        const float along = ((q.x - p.x) * sinTheta2 - (q.y - p.y) * cosTheta2) / turn;
        return {p.x + along * cosTheta1, p.y + along * sinTheta1};
    };
    return {meet(p1[0], p2[0]), meet(p1[1], p2[1])};
}

Points ConvertVector2ToVector3(const std::vector<Vector2>& points) {
    Points converted;
    for (const Vector2 point : points) converted.push_back({point.x, 0, point.y});
    return converted;
}

}  // namespace Util
