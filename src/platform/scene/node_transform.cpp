/*
 * Keeps a node's local position, rotation and scale, and works out its world matrix only when
 * asked. A setter that changes something marks the node and its descendants as moved. The next
 * localToWorld call recomposes the matrix, bringing the ancestors up to date on the way.
 */
#include "platform/scene/node.h"

void Node::set_localPosition(Vector3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Node::set_localScale(Vector3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Node::set_localRotation(Quaternion rotation) {
    if (std::exchange(localRotation_, rotation) == rotation) return;
    localEulerAngles_ = rotation.eulerAngles();
    MarkMoved();
}

// Compares after wrapping, so angles that wrap to those already held mark nothing.
void Node::set_localEulerAngles(Vector3 degrees) {
    const Vector3 wrapped{WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    if (std::exchange(localEulerAngles_, wrapped) == wrapped) return;
    localRotation_ = Quaternion::Euler(wrapped);
    MarkMoved();
}

Quaternion Node::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void Node::set_position(Vector3 position) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::set_rotation(Quaternion rotation) {
    set_localRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

const Matrix4& Node::localToWorld() const {
    if (std::exchange(hasMoved_, false)) {
        const Matrix4 local = Matrix4::Compose(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        // Counts recomputations, not moves: two moves between reads add 1.
        ++transformVersion_;
    }
    return localToWorld_;
}

uint32_t Node::transformVersion() const {
    localToWorld();
    return transformVersion_;
}

void Node::MarkMoved() {
    // A marked node's children are marked already, because refreshing a child refreshes its
    // parents first. So the walk can stop here.
    if (std::exchange(hasMoved_, true)) return;
    for (const Ref<Node>& child : children_) child->MarkMoved();
}
