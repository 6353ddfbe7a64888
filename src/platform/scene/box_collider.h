#pragma once

#include <optional>
#include <span>

#include "platform/core/matrix.h"
#include "platform/core/rect.h"
#include "platform/scene/component.h"

// A box, in its node's space, that touches and rays can meet while it is active and enabled. Flat unless
// `size.z` is set. Until it is given a size it follows the widget on its node.
//
// Fields: size, center.
class BoxCollider : public Component {
public:
    // Those that are active and enabled, in no particular order. Not for keeping.
    static std::span<const Handle<BoxCollider>> All();

    Vector3 size() const;
    Vector3 center() const;
    // After either, the box no longer follows the widget.
    void set_size(Vector3 size);
    void set_center(Vector3 center);
    void FitWidget();

    // How far along the ray it enters the box.
    std::optional<float> Intersect(const Ray& ray) const;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::optional<Rect> FittedRect() const;

    std::optional<Vector3> size_;
    Vector3 center_;
};
