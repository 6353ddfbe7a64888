/*
 * Builds a line's mesh from a quad for each piece and another for each bend. MakeRoundedRect only
 * produces points; set_points marks the widget as changed, and OnFill rebuilds mesh_ at a later
 * draw. Submit passes on a pointer to mesh_, so the line must outlive the draw items.
 */
#include "platform/widgets/vector_line.h"

#include <numbers>

namespace {

// In half widths, from the point to the tip of its join.
constexpr float kLongestWeld = 4;

}  // namespace

void VectorLine::MakeRoundedRect(const Rect& rect, float cornerRadius, int pointsPerCorner) {
    // A radius of 30 on a 100 by 40 rectangle is cut to 20, so that the corners do not overlap.
    const float radius = std::max(0.f, std::min({cornerRadius, rect.width() / 2, rect.height() / 2}));
    const Vector2 low = rect.min + Vector2{radius, radius};
    const Vector2 high = rect.max - Vector2{radius, radius};
    // The order follows the angle, a quarter turn for each corner starting from 0, so the arcs
    // join into one outline.
    const Vector2 centers[] = {high, {low.x, high.y}, low, {high.x, low.y}};
    const int steps = std::max(pointsPerCorner - 1, 1);

    std::vector<Vector2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
            outline.push_back(centers[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    // OnFill knows a closed line by its equal ends, so the first point is repeated exactly.
    outline.push_back(outline.front());
    set_points(outline);
}

void VectorLine::OnFill() {
    mesh_.Clear();
    std::optional<Vector2> firstSide, lastSide;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vector2 from = points_[i - 1], to = points_[i], run = to - from;
        // A repeated point has no direction, and its zero length would be divided by below.
        if (from == to) continue;
        const Vector2 side = Vector2{-run.y, run.x} * (lineWidth_ / 2 / run.length());
        AddQuad(from - side, from + side, to + side, to - side);
        if (lastSide) AddJoin(from, *lastSide, side);
        if (!firstSide) firstSide = side;
        lastSide = side;
    }
    if (firstSide && points_.front() == points_.back()) AddJoin(points_.front(), *lastSide, *firstSide);
}

void VectorLine::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto vertex = [](Vector2 at) { return Vertex{Vector3::From(at), {}, Color::White()}; };
    mesh_.AddQuad(vertex(a), vertex(b), vertex(c), vertex(d));
}

void VectorLine::AddJoin(Vector2 point, Vector2 before, Vector2 after) {
    // The gap is on the outside of the bend.
    const float outward = before.x * after.y > before.y * after.x ? -1 : 1;
    // The mean of the two sides points at the tip but falls short of it. At a right angle with
    // half width 1 it is 0.707 long and stretch is 1.414; times stretch squared, 2, it reaches
    // 1.414, where the edges meet. Left unscaled, it cuts the corner off.
    Vector2 tip = (before + after) / 2;
    const float stretch = lineWidth_ / 2 / tip.length();
    if (joins_ == Joins::Weld && stretch <= kLongestWeld) tip *= stretch * stretch;
    AddQuad(point, point + before * outward, point + tip * outward, point + after * outward);
}

void VectorLine::Submit(DrawItem item, std::vector<DrawItem>& items) {
    item.mesh = &mesh_;
    if (!mesh_.indices.empty()) items.push_back(item);
}
