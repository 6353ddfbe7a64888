#include "platform/widgets/ux_touch_shield.h"

#include "platform/scene/node.h"
#include "platform/widgets/touch_router.h"

void UxTouchShield::Raise(Handle<Node> node) {
    const auto shield = node->GetOrAddComponent<UxTouchShield>();
    shield->isRaised_ = true;
    shield->activation_ = node->activationCount();
    TouchRouter::Get().ReleaseUnder(node);
}

void UxTouchShield::Lower(Handle<Node> node) {
    if (const auto shield = node->GetComponent<UxTouchShield>()) shield->isRaised_ = false;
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
