#pragma once

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/vector.h"

class Node;

// What the drinks and likes of all rooms have in common.
namespace GiftFlight {

inline constexpr int kNoSeat = -1;
inline constexpr int kEverySeat = -2;
inline constexpr int kDrinkCount = 6;
inline constexpr float kDrinkScale = 0.65f;

constexpr bool IsDrink(int number) {
    return number >= 1 && number <= kDrinkCount;
}

constexpr Vector3 Bezier3(Vector3 p1, Vector3 p2, Vector3 p3, float mu) {
    return LerpUnclamped(LerpUnclamped(p1, p2, mu), LerpUnclamped(p2, p3, mu), mu);
}

constexpr Vector3 Bezier4(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, float mu) {
    return LerpUnclamped(Bezier3(p1, p2, p3, mu), Bezier3(p2, p3, p4, mu), mu);
}

// Lifts a new like's picture above the anchor on which it stands.
void RaiseLike(Handle<Node> like);

// Both follow a curve for as long as `isAwaited` holds, and else leave the gift where it is.
//
// A second's throw from one anchor to the other, which may move meanwhile.
Routine Arc(Handle<Node> gift, Handle<Node> from, Handle<Node> to, Callback<bool()> isAwaited);
// A sagging swing, as of a falling leaf, in world units.
Routine Swing(Handle<Node> gift, Vector3 start, Vector3 end, float seconds, Callback<bool()> isAwaited);

}  // namespace GiftFlight
