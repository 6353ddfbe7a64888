/*
 * Gathers what the active nodes draw, sorts it and lays it out as steps from back to front, each
 * with the masks that apply to it. Each sorting group gets a scope number, and one entry in the
 * scope around it stands for the whole group. Collect must gather everything before it sorts, and
 * sort before Flatten, which searches the entries by scope and unfolds each group where its entry
 * stands.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/fault.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

namespace {

constexpr Matrix4 kIdentity;

template <class T>
T* AsExactly(Component& component) {
    return &component.type() == &ComponentType::Of<T>() ? static_cast<T*>(&component) : nullptr;
}

}  // namespace

void DrawList::Collect(const Camera& camera) {
    cullingMask_ = camera.cullingMask;
    forward_ = camera.forward();
    lastScope_ = kWholeScene;
    items_.clear();
    entries_.clear();
    masks_.clear();
    stepMasks_.clear();
    steps_.clear();

    for (const Ref<Node>& root : World::rootView()) Gather(*root, kWholeScene);
    // Scope comes first so that each scope's entries lie together, as the search in Flatten
    // requires. The sequence settles ties, since this sort does not keep equals in order.
    const auto isBehind = [](const Entry& a, const Entry& b) {
        if (a.scope != b.scope) return a.scope < b.scope;
        if (a.order != b.order) return a.order < b.order;
        return a.distance != b.distance ? a.distance > b.distance : a.sequence < b.sequence;
    };
    std::ranges::sort(entries_, isBehind);
    Flatten(kWholeScene);
}

void DrawList::Gather(const Node& node, Scope scope) {
    if (!node.activeSelf()) return;
    for (const Ref<Component>& component : node.componentView()) {
        const SortingGroup* group = AsExactly<SortingGroup>(*component);
        if (!group || !group->isActiveAndEnabled()) continue;
        AddEntry(node, scope, {group->sortingLayer, group->sortingOrder}, 0, ++lastScope_);
        // A second active group on the same node nests in the first, as the scope has moved on by
        // then.
        scope = lastScope_;
    }
    // The culling mask hides only this node's own drawables; its children are still visited.
    if (cullingMask_ & Layers::MaskOf(node.layer)) {
        for (const Ref<Component>& component : node.componentView()) {
            Drawable* drawable = component->isActiveAndEnabled() ? component->AsDrawable() : nullptr;
            if (drawable) Gather(*drawable, node, scope);
        }
    }
    for (const Ref<Node>& child : node.childView()) Gather(*child, scope);
}

void DrawList::Gather(Drawable& drawable, const Node& node, Scope scope) {
    // Entries refer to items by index because items_ may move as it grows; PieceOf takes addresses
    // only once gathering is over.
    const auto first = static_cast<uint32_t>(items_.size());
    Guarded("drawing", [&] { drawable.Draw(items_); });
    const SpriteMask* mask = AsExactly<SpriteMask>(drawable);
    for (uint32_t i = first; i < items_.size(); ++i) {
        if (mask) {
            masks_.push_back({scope, mask, i, &node});
        } else {
            AddEntry(node, items_[i].joinsGroup ? scope : kWholeScene, items_[i].order, i);
        }
    }
}

void DrawList::AddEntry(const Node& node, Scope scope, DrawOrder order, uint32_t item, Scope inner) {
    // A distance that is no number would leave the sort without an order.
    const float distance = Dot(node.position(), forward_);
    entries_.push_back({scope, order, std::isnan(distance) ? 0 : distance,
                        static_cast<uint32_t>(entries_.size()), &node, item, inner});
}

void DrawList::Flatten(Scope scope) {
    // openMasks_ works as a stack: the masks of a group's entry stay open for what is inside it
    // and are cut back after the entry.
    const size_t outerMaskCount = openMasks_.size();
    for (const Entry& entry : std::ranges::equal_range(entries_, scope, {}, &Entry::scope)) {
        const bool isGroup = entry.inner != kWholeScene;
        if (!isGroup && items_[entry.item].maskInteraction == MaskInteraction::None) {
            steps_.push_back({PieceOf(entry.item, *entry.node), 0, 0});
            continue;
        }
        for (const Mask& mask : masks_) {
            if (mask.scope == scope && mask.component->Covers(entry.order)) {
                openMasks_.push_back(PieceOf(mask.item, *mask.node));
            }
        }
        if (isGroup) {
            Flatten(entry.inner);
        } else {
            steps_.push_back({PieceOf(entry.item, *entry.node), static_cast<uint32_t>(stepMasks_.size()),
                              static_cast<uint32_t>(openMasks_.size())});
            stepMasks_.insert(stepMasks_.end(), openMasks_.begin(), openMasks_.end());
        }
        openMasks_.resize(outerMaskCount);
    }
}

DrawList::Piece DrawList::PieceOf(uint32_t item, const Node& node) const {
    return {&items_[item], items_[item].isInWorldSpace ? &kIdentity : &node.localToWorld()};
}
