/*
 * Finds the node under a screen point and answers questions about the touches under way. Raycast
 * asks the listening cameras from the greatest depth down; in each, Pick drops the colliders that
 * are out of reach or clipped and takes the frontmost of the rest. The cameras stand in one shared
 * list that OnCreated adds to. The state of the touches belongs to TouchRouter, to which the
 * static touch functions turn.
 */
#include "platform/widgets/ux_camera.h"

#include <algorithm>

#include "platform/core/immortal.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/touch_router.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_touch_shield.h"
#include "platform/widgets/ux_widget.h"

REGISTER_COMPONENT(UxCamera);

namespace {

// In world units: a twentieth of a design pixel.
constexpr float kSamePlane = 1e-4f;

std::vector<Handle<UxCamera>>& Cameras() {
    auto& cameras = Immortal<std::vector<Handle<UxCamera>>>();
    // Sweeps out handles that have become null, since nothing here takes a camera off the list
    // when it goes.
    std::erase(cameras, Handle<UxCamera>());
    return cameras;
}

// A node without a widget stands at the back of what it holds, so that the controls inside it come first.
DrawOrder OrderOf(const Node& node) {
    if (const auto widget = node.GetComponent<UxWidget>()) return widget->drawOrder();

    std::optional<DrawOrder> backmost;
    for (const Handle<UxWidget>& widget : node.GetComponentsInChildren<UxWidget>()) {
        if (!backmost || widget->drawOrder() < *backmost) backmost = widget->drawOrder();
    }
    if (backmost) return *backmost;

    // Nothing inside draws either, so the nearest rect above decides. It has to be a widget or a
    // panel, as the cast to a panel is used unchecked.
    const auto above = node.GetComponentInParent<UxRect>();
    if (const auto widget = above.As<UxWidget>()) return widget->drawOrder();
    return above ? above.As<UxPanel>()->drawOrder() : DrawOrder();
}

// Sibling indices from the root down. Comparing two such lists puts a parent before its children
// and those before its next sibling: {0, 2}, then {0, 2, 1}, then {0, 3}.
std::vector<int> PlaceInTree(Handle<Node> node) {
    std::vector<int> place;
    for (; node; node = node->parent()) place.push_back(node->siblingIndex());
    std::ranges::reverse(place);
    return place;
}

// Orders hits from back to front, so the greatest is the one on top: first by draw order, then by
// nearness, then by the later place in the tree.
bool IsBehind(const RaycastHit& a, const RaycastHit& b) {
    if (const auto order = OrderOf(*a.node) <=> OrderOf(*b.node); order != 0) return order < 0;
    // Smaller differences count as none, so that rounding does not decide between controls on one
    // plane.
    if (std::abs(a.distance - b.distance) > kSamePlane) return a.distance > b.distance;
    return PlaceInTree(a.node) < PlaceInTree(b.node);
}

bool IsClippedAway(const RaycastHit& hit) {
    const auto panel = hit.node->GetComponentInParent<UxPanel>();
    return panel && !panel->IsVisible(hit.point);
}

}  // namespace

std::vector<Handle<UxCamera>> UxCamera::All() {
    return Cameras();
}

Handle<UxCamera> UxCamera::ForLayer(int layer) {
    for (const Handle<UxCamera>& each : Cameras()) {
        if (each->camera() && each->camera()->Sees(layer)) return each;
    }
    return nullptr;
}

std::optional<UxHit> UxCamera::Raycast(Vector2 screenPosition) {
    // A copy, because the shared list has to stay in order of creation: ForLayer returns the first
    // match in it.
    std::vector<Handle<UxCamera>> cameras = Cameras();
    std::erase_if(cameras, [](const Handle<UxCamera>& each) { return !each->isListening(); });
    std::ranges::stable_sort(cameras, {}, [](const Handle<UxCamera>& each) { return each->camera()->depth; });
    // Going backwards through a stable ascending sort, the camera created later comes first among
    // those of equal depth.
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
        if (const auto hit = (*each)->Pick(screenPosition)) return hit;
    }
    return std::nullopt;
}

Ref<UxTouch> UxCamera::currentTouch() {
    return TouchRouter::Get().current();
}

int UxCamera::currentTouchID() {
    return currentTouch() ? currentTouch()->id : kNoTouch;
}

bool UxCamera::isTouchInProgress() {
    return TouchRouter::Get().hasTouches();
}

double UxCamera::sincePlayerActed() {
    return TouchRouter::Get().sinceActed();
}

double UxCamera::sincePlayerWasHeeded() {
    return TouchRouter::Get().sinceHeeded();
}

bool UxCamera::IsCovered(const UxTouch& touch) {
    if (!touch.pressed || !touch.camera) return false;
    const std::optional<UxHit> hit = Raycast(touch.position);
    // Something inside the pressed node is part of it and does not cover it.
    if (!hit || hit->node->IsInside(touch.pressed)) return false;
    // Between two cameras only depth counts, and equal depth is not covering, although Raycast did
    // prefer the other camera.
    if (hit->camera != touch.camera) return hit->camera->camera()->depth > touch.camera->camera()->depth;
    return OrderOf(*touch.pressed) < OrderOf(*hit->node);
}

void UxCamera::ReleaseTouches() {
    TouchRouter::Get().ReleaseAll();
}

Handle<Node> UxCamera::selectedObject() {
    return TouchRouter::Get().selected();
}

void UxCamera::set_selectedObject(Handle<Node> node) {
    TouchRouter::Get().Select(node);
}

Handle<Camera> UxCamera::camera() const {
    return node()->GetComponent<Camera>();
}

std::optional<Vector2> UxCamera::ScreenToLocal(Vector2 screenPosition, const Node& node) const {
    const std::optional<Ray> ray = Physics::ToLocal(camera()->ScreenPointToRay(screenPosition), node);
    if (!ray || ray->direction.z == 0) return std::nullopt;
    // The node's plane is z = 0 in its own space. From z = -10 with a direction of z = 2, the ray
    // meets it at 10 / 2 = 5. A ray parallel to the plane was turned away above, as it would
    // divide by zero.
    return ray->At(-ray->origin.z / ray->direction.z).xy();
}

std::optional<Vector2> UxCamera::TouchPointIn(const Node& node) {
    const Ref<UxTouch> touch = currentTouch();
    return touch && touch->camera ? touch->camera->ScreenToLocal(touch->position, node) : std::nullopt;
}

bool UxCamera::Reaches(const BoxCollider& collider) const {
    if (!isListening() || !collider.isActiveAndEnabled()) return false;
    const int layer = collider.node()->layer;
    // The camera must both show the layer and listen to it.
    if (!camera()->Sees(layer) || !(eventMask & Layers::MaskOf(layer))) return false;
    const auto rect = collider.node()->GetComponentInParent<UxRect>();
    // A collider under no rect has no alpha to go by and counts as reachable.
    if (!rect || rect->finalAlpha() >= UxRect::kLeastAlpha) return true;
    // A window that fades out as it closes is still there until it is hidden: under its shield it goes on
    // stopping the touches that were meant for it, the second tap of a double tap among them.
    return UxTouchShield::Covers(*collider.node());
}

void UxCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("eventMask", eventMask);
}

void UxCamera::OnCreated() {
    Cameras().push_back(this);
    TouchRouter::Get();
}

bool UxCamera::isListening() const {
    return isActiveAndEnabled() && camera() && camera()->enabled();
}

std::optional<UxHit> UxCamera::Pick(Vector2 screenPosition) {
    std::vector<RaycastHit> hits = Physics::RaycastAll(camera()->ScreenPointToRay(screenPosition), eventMask);
    // Has to come before the front one is chosen, or a collider that is faded out or clipped away
    // could win over a usable one behind it.
    std::erase_if(hits, [&](const RaycastHit& hit) { return !Reaches(*hit.collider) || IsClippedAway(hit); });
    if (hits.empty()) return std::nullopt;
    UxHit hit{*std::ranges::max_element(hits, IsBehind), this};
    // A shield marks the hit and does not remove it, so Raycast still stops here and asks no
    // camera further back.
    hit.isShielded =
        UxTouchShield::Covers(*hit.node) || UxTouchShield::Hushes(screenPosition, OrderOf(*hit.node));
    return hit;
}
