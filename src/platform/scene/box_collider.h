#pragma once

#include <optional>
#include <span>

#include "platform/core/matrix.h"
#include "platform/scene/component.h"

// A box, in its node's space, that touches and rays can meet while it is active and enabled. Flat unless
// `size.z` is set.
class BoxCollider : public Component {
public:
    // Those that are active and enabled, in no particular order. Not for keeping.
    static std::span<const Handle<BoxCollider>> All();

    Vector3 size() const;
    Vector3 center() const;
    // Either ends `fitsWidget`.
    void set_size(Vector3 size);
    void set_center(Vector3 center);

    // How far along the ray it enters the box.
    std::optional<float> Intersect(const Ray& ray) const;

    void Describe(Fields& fields) override;

    // Size and centre follow the widget on the same node, where there is one.
    bool fitsWidget = true;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void KeepFittedShape();

    Vector3 size_;
    Vector3 center_;
};
