#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/vector.h"
#include "platform/render/sorting.h"
#include "platform/scene/component.h"

// Makes what lies under its node answer no touch, as a window does from the moment it begins to close. Its
// colliders still stop a touch, so that nothing drawn below them gets it either; they just press nothing.
// What is held under the node when the shield goes up is let go, without a click.
//
// A shield lasts until it is lowered, or until its node is hidden and shown again.
class UxTouchShield : public Component {
public:
    // Says whether it let go of a touch held under the node: one that the player meant for the node.
    static bool Raise(Handle<Node> node);
    static void Lower(Handle<Node> node);
    // For what a tap has just put under the finger, such as a window that the tap opened: until a double
    // tap's span after that tap ended, a touch that begins on the node or on what hangs under it clicks
    // nothing, though it still drags, swipes and scrolls at once, as the second tap of the double tap was
    // meant for what the first one pressed. While a touch is held it counts from now; after no recent tap it
    // does nothing. Lowering ends it, and so does hiding the node. Taps count from when they were reported,
    // so that those made while the window was slow to come still fall within the span.
    static void HushAfterTap(Handle<Node> node);
    // Whether a touch reported at that real time, beginning on the node, would click nothing.
    static bool HushesClick(const Node& node, double reportedAt = Clock::realTime());

    // Whether a shield is up over the node, or over one of the nodes above it.
    static bool Covers(const Node& node);

    // For a moment (a second, about a player's reaction) after a node that went by itself, such as a pop-up
    // that timed out, a touch that begins where its colliders stood, on what they covered, presses nothing:
    // the player meant it for the node, and saw it go too late. A node that draws nothing, as a touch lock,
    // does not linger. Call it just before hiding the node; showing the node again ends it.
    static void Linger(const Node& node);
    // For the same moment, on a node just shown again in place of one that went by itself at that real time,
    // as the next of a queue of notices comes where the last one stood: a touch that begins on it or on what
    // hangs under it clicks nothing, as the player meant it for what went. Hiding the node ends it.
    static void HushAsReplaced(Handle<Node> node, double wentAt = Clock::realTime());
    // Briefer, after a tap on the node that began the closing of what holds it, as a close button's or a
    // dim's does: the second tap of a double tap there was meant for the node too, not for what it uncovers.
    static void LingerAfterTap(const Node& pressed);
    // Whether a touch at that screen point would begin where a node lingers, over something drawn in that
    // order or, without an order, over anything at all, such as a scene behind the interface.
    static bool Hushes(Vector2 screenPoint, std::optional<DrawOrder> order = std::nullopt);

private:
    bool isUp() const;

    bool isRaised_ = false;
    uint32_t activation_ = 0;  // the node's activation count when it was raised
    double hushedUntil_ = 0;   // real time
    uint32_t hushedActivation_ = 0;
};
