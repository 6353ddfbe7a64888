/*
 * Gives a node a box and tests rays against it in the node's own space. While `size_` is unset the
 * box comes from the widget's rectangle, otherwise from the stored values. Activation and
 * deactivation keep the shared list behind All up to date.
 */
#include "platform/scene/box_collider.h"

#include <algorithm>
#include <limits>

#include "platform/core/immortal.h"
#include "platform/scene/fields.h"
#include "platform/scene/physics.h"
#include "platform/widgets/ux_widget.h"

REGISTER_COMPONENT(BoxCollider);

namespace {

using LiveColliders = std::vector<Handle<BoxCollider>>;

// The stretch of a ray that lies inside a box, narrowed an axis at a time.
struct Span {
    float from = 0;
    float to = std::numeric_limits<float>::infinity();

    // Cuts the span down to the part between two opposite faces. Origin -5, direction 1 and size 2
    // give 4 and 6; a box behind the origin gives a negative `to`, and so false.
    bool Narrow(float origin, float direction, float size) {
        const float half = std::abs(size) / 2;
        // A parallel ray is between the faces for its whole length or not at all, and dividing by
        // 0 would give no usable distance.
        if (direction == 0) return std::abs(origin) <= half;
        const float a = (-half - origin) / direction;
        const float b = (half - origin) / direction;
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
        return from <= to;
    }
};

}  // namespace

std::span<const Handle<BoxCollider>> BoxCollider::All() {
    return Immortal<LiveColliders>();
}

Vector3 BoxCollider::size() const {
    const auto fitted = FittedRect();
    return fitted ? Vector3::From(fitted->size()) : size_.value_or(Vector3());
}

Vector3 BoxCollider::center() const {
    const auto fitted = FittedRect();
    // While the box is fitted, `center_` is an offset from the middle of the widget.
    return fitted ? Vector3::From(fitted->center()) + center_ : center_;
}

void BoxCollider::set_size(Vector3 size) {
    // Must come before `size_` is set: that ends the fitting, and the widget's centre would be
    // lost.
    center_ = center();
    size_ = size;
}

void BoxCollider::set_center(Vector3 center) {
    size_ = size();
    center_ = center;
}

void BoxCollider::FitWidget() {
    size_.reset();
    center_ = {};
}

std::optional<Rect> BoxCollider::FittedRect() const {
    const auto widget = size_ ? nullptr : node()->GetComponent<UxWidget>();
    return widget ? std::optional(widget->localRect()) : std::nullopt;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const std::optional<Ray> local = Physics::ToLocal(ray, *node());
    if (!local) return std::nullopt;

    const Vector3 extent = size();
    const Vector3 origin = local->origin - center();
    Span span;
    // A box without any extent is never met, but one that is flat in z can be, as both its faces
    // then lie at the same distance. A ray that starts inside yields 0.
    const bool meets = extent != Vector3() && span.Narrow(origin.x, local->direction.x, extent.x) &&
                       span.Narrow(origin.y, local->direction.y, extent.y) &&
                       span.Narrow(origin.z, local->direction.z, extent.z);
    return meets ? std::optional(span.from) : std::nullopt;
}

void BoxCollider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("size", size_);
    fields.Add("center", center_);
}

void BoxCollider::OnActivated() {
    Immortal<LiveColliders>().push_back(this);
}

void BoxCollider::OnDeactivated() {
    std::erase(Immortal<LiveColliders>(), Handle(this));
}
