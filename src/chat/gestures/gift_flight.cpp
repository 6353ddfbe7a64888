/*
 * Moves gifts along curves as routines that step once a frame: add the frame's time, set the
 * position, then end or wait. They stop early when the gift is gone or is no longer awaited, and
 * leave clearing up to the caller.
 */
#include "chat/gestures/gift_flight.h"

#include "chat/room_type.h"
#include "platform/core/clock.h"
#include "platform/core/ease.h"
#include "platform/scene/node.h"

namespace GiftFlight {
namespace {

constexpr float kArcSeconds = 1;
constexpr float kBulge = 1.f / 3;
constexpr float kLikeLift = 50;
constexpr float kBlackjackLikeLift = 40;

// The curve reaches half the control point's height: over a distance of 3 a bulge of 1/3 lifts the
// control point by 1 and the curve by 0.5. A negative bulge sags.
Vector3 ControlPoint(Vector3 start, Vector3 end, float bulge) {
    return (start + end) / 2 + Vector3{0, (end - start).length() * bulge, 0};
}

}  // namespace

void RaiseLike(Handle<Node> like) {
    const Handle<Node> picture = like->Child(0);
    picture->set_localPosition(picture->localPosition() +
                               Vector3{0, RoomType::IsBlackjack() ? kBlackjackLikeLift : kLikeLift, 0});
}

Routine Arc(Handle<Node> gift, Handle<Node> from, Handle<Node> to, Callback<bool()> isAwaited) {
    if (!from || !to) co_return;
    // Fixed at the start, while both ends are read anew each frame, so the gift still arrives at
    // an anchor that has moved.
    const Vector3 control = ControlPoint(from->position(), to->position(), kBulge);
    for (float elapsed = 0; gift && from && to && isAwaited();) {
        elapsed += Clock::deltaTime();
        gift->set_position(
            Bezier3(from->position(), control, to->position(), Clamp01(elapsed / kArcSeconds)));
        if (elapsed >= kArcSeconds) break;
        co_yield NextFrame;
    }
}

// `seconds` divides the elapsed time and has to be above zero.
Routine Swing(Handle<Node> gift, Vector3 start, Vector3 end, float seconds, Callback<bool()> isAwaited) {
    const Vector3 control = ControlPoint(start, end, -kBulge);
    for (float elapsed = 0; gift && isAwaited();) {
        elapsed += Clock::deltaTime();
        gift->set_position(Bezier3(start, control, end, Eased(Ease::InOutSine, elapsed / seconds)));
        if (elapsed >= seconds) break;
        co_yield NextFrame;
    }
}

}  // namespace GiftFlight
