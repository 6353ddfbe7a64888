#pragma once

#include <array>
#include <vector>

#include "platform/render/mesh.h"

// Discrete takes its points in pairs, a segment each. Points is built like Continuous.
enum class LineType { Continuous, Discrete, Points };

// Flat bands along lines in the x-y plane. A `width` is measured from the line to either edge.
namespace Util {

using Points = std::vector<Vector3>;
// The band's two edges at one point of the line.
using UpDown = std::array<Vector3, 2>;

// Empty for fewer than two distinct points.
Mesh CreateLineMesh(LineType lineType, float width, const Points& points);

// Drops the segments that have no length.
Points ResetPoints(LineType lineType, const Points& points);
// Two for each point, with mitred joins and square ends.
Points CreateLineVertices(LineType lineType, const Points& points, float width);
std::vector<uint32_t> CreateTriangles(LineType lineType, int pointCount);

UpDown CalculateUpDownPoints(Vector3 p, float sinTheta, float cosTheta, float width);
// Where the edges through `p1` and `p2` meet; halfway between the two when they are parallel.
UpDown CalculateMidiumPoint(const UpDown& p1, const UpDown& p2, float sinTheta1, float cosTheta1,
                            float sinTheta2, float cosTheta2);

// Lays the points on the ground: y becomes z.
Points ConvertVector2ToVector3(const std::vector<Vector2>& points);

}  // namespace Util
