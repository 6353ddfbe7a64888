#pragma once

#include <vector>

#include "platform/widgets/ux_widget.h"

// A line through points in its node's space, in the widget's colour. It is closed if it ends where it began.
class VectorLine : public UxWidget {
public:
    // Weld runs the edges on until they meet, unless the bend is very sharp. Fill cuts the corner off.
    enum class Joins { Weld, Fill };

    const std::vector<Vector2>& points() const { return points_; }
    void set_points(const std::vector<Vector2>& points) { Change(points_, points); }
    void MakeRoundedRect(const Rect& rect, float cornerRadius, int pointsPerCorner);

    float lineWidth() const { return lineWidth_; }
    void set_lineWidth(float width) { Change(lineWidth_, width); }
    void set_joins(Joins joins) { Change(joins_, joins); }

protected:
    void OnFill() override;
    void Submit(DrawItem item, std::vector<DrawItem>& items) override;

private:
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    // `before` and `after` lead from the point to the left edges of the two pieces that meet there.
    void AddJoin(Vector2 point, Vector2 before, Vector2 after);

    std::vector<Vector2> points_;
    float lineWidth_ = 1;
    Joins joins_ = Joins::Weld;
    Mesh mesh_;
};
