#pragma once

#include "platform/core/handle.h"
#include "platform/core/routine.h"

class Node;
class UxTweenRotation;

// The spin of a bonus wheel's disc: a short wind-up the other way, then a tween that turns it clockwise onto
// a segment. Angles are degrees about z.
namespace WheelSpin {

// Turns the disc by `degrees`, evenly over `seconds`.
Routine WindUp(Handle<Node> disc, float seconds, float degrees);

// Aims the tween from where its disc stands to `turn` further clockwise and the wind-up back, over
// `seconds`; gives the angle it starts from.
float Aim(Handle<UxTweenRotation> tween, float seconds, float turn, float windUp);

}  // namespace WheelSpin
