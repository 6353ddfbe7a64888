#include "platform/widgets/ux_touch_shield.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/rect.h"
#include "platform/render/camera.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/node.h"
#include "platform/widgets/touch_router.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_widget.h"

namespace {

// About the time a player takes to see that what they were about to tap has gone, and to hold back a tap
// already on its way: players who meant a pop-up's button were seen to land on the reels half a second after
// it went.
constexpr double kLingerSeconds = 1.0;
// From the first tap of a double tap to its second, with room to spare.
constexpr double kDoubleTapSeconds = 0.4;

struct Lingering {
    Handle<Node> node;
    uint32_t activation = 0;  // the node's activation count when it began to linger
    Rect area;                // on the screen
    DrawOrder front;
    double until = 0;  // real time
};

std::vector<Lingering>& Lingerings() {
    auto& all = Immortal<std::vector<Lingering>>();
    std::erase_if(all, [](const Lingering& each) {
        return Clock::realTime() > each.until || !each.node ||
               each.node->activationCount() != each.activation;
    });
    return all;
}

// Where the collider shows through any camera that draws it.
std::optional<Rect> ScreenArea(const BoxCollider& collider) {
    std::optional<Rect> area;
    const Vector3 half = collider.size() / 2;
    for (const Handle<UxCamera>& each : UxCamera::All()) {
        const Handle<Camera> camera = each->camera();
        if (!camera || !camera->enabled() || !camera->Sees(collider.node()->layer)) continue;
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                const Vector3 world = collider.node()->TransformPoint(collider.center() + Vector3(x, y, 0));
                const Vector2 point = camera->WorldToScreenPoint(world).xy();
                area = area ? area->Including(point) : Rect{point, point};
            }
        }
    }
    return area;
}

// Only what the player saw: a plain widget is an invisible touch area, as a touch lock is.
std::optional<DrawOrder> FrontOfDrawn(const Node& node, Search search) {
    std::optional<DrawOrder> front;
    for (const Handle<UxWidget>& widget : node.GetComponentsInChildren<UxWidget>(search)) {
        const UxWidget& each = *widget;
        const bool isDrawn = typeid(each) != typeid(UxWidget);
        if (isDrawn && (!front || *front < widget->drawOrder())) front = widget->drawOrder();
    }
    return front;
}

void LingerOver(const BoxCollider& collider, DrawOrder front, double seconds) {
    if (const std::optional<Rect> area = ScreenArea(collider))
        Lingerings().push_back(
            {collider.node(), collider.node()->activationCount(), *area, front, Clock::realTime() + seconds});
}

}  // namespace

bool UxTouchShield::Raise(Handle<Node> node) {
    const auto shield = node->GetOrAddComponent<UxTouchShield>();
    shield->isRaised_ = true;
    shield->activation_ = node->activationCount();
    return TouchRouter::Get().ReleaseUnder(node);
}

void UxTouchShield::Lower(Handle<Node> node) {
    if (const auto shield = node->GetComponent<UxTouchShield>()) {
        shield->isRaised_ = false;
        shield->hushedUntil_ = 0;
    }
}

void UxTouchShield::HushAfterTap(Handle<Node> node) {
    const TouchRouter& router = TouchRouter::Get();
    const double tapEnded = router.hasTouches() ? Clock::realTime() : router.lastClicked();
    if (tapEnded + kDoubleTapSeconds <= Clock::realTime()) return;
    const auto shield = node->GetOrAddComponent<UxTouchShield>();
    shield->hushedUntil_ = tapEnded + kDoubleTapSeconds;
    shield->hushedActivation_ = node->activationCount();
}

void UxTouchShield::HushAsReplaced(Handle<Node> node, double wentAt) {
    if (wentAt + kLingerSeconds <= Clock::realTime()) return;
    const auto shield = node->GetOrAddComponent<UxTouchShield>();
    shield->hushedUntil_ = wentAt + kLingerSeconds;
    shield->hushedActivation_ = node->activationCount();
}

bool UxTouchShield::HushesClick(const Node& node, double reportedAt) {
    for (const Node* each = &node; each; each = each->parent().get()) {
        const auto shield = each->GetComponent<UxTouchShield>();
        if (shield && reportedAt < shield->hushedUntil_ &&
            each->activationCount() == shield->hushedActivation_)
            return true;
    }
    return false;
}

bool UxTouchShield::Covers(const Node& node) {
    for (const Node* each = &node; each; each = each->parent().get()) {
        const auto shield = each->GetComponent<UxTouchShield>();
        if (shield && shield->isUp()) return true;
    }
    return false;
}

bool UxTouchShield::isUp() const {
    return isRaised_ && node()->activationCount() == activation_;
}

void UxTouchShield::Linger(const Node& node) {
    const std::optional<DrawOrder> front = FrontOfDrawn(node, Search::Active);
    if (!front) return;
    for (const Handle<BoxCollider>& collider : node.GetComponentsInChildren<BoxCollider>()) {
        if (collider->isActiveAndEnabled()) LingerOver(*collider, *front, kLingerSeconds);
    }
}

void UxTouchShield::LingerAfterTap(const Node& pressed) {
    // It may be hidden already, with a window that closes without an animation.
    const std::optional<DrawOrder> front = FrontOfDrawn(pressed, Search::All);
    const Handle<BoxCollider> collider = pressed.GetComponent<BoxCollider>();
    if (front && collider && collider->enabled()) LingerOver(*collider, *front, kDoubleTapSeconds);
}

bool UxTouchShield::Hushes(Vector2 screenPoint, std::optional<DrawOrder> order) {
    return std::ranges::any_of(Lingerings(), [&](const Lingering& each) {
        return each.area.Contains(screenPoint) && (!order || *order <= each.front);
    });
}
