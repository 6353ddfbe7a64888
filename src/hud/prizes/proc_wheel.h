#pragma once

#include "platform/core/handle.h"

class Node;

// Turns wheels about their z axis, and stops them on a given angle. The app has one list of wheels: a window
// calls Init and InsertWheel as it opens, Process in every frame, and Close as it closes. Without the list,
// or for a wheel that is not in it, the others throw a Fault.
namespace ProcWheel {

void Init();
void Close();

// The wheels are numbered from 0. `is_right` is clockwise. Speeds are in degrees a second, and each `modify`
// is by how much the speed nears that one in a second.
void InsertWheel(bool is_right, float high, float modify_high, float low, float modify_low, Handle<Node> tf);

// Speeds up from the wheel's last speed.
void Spin(int idx);
// Slows down until the wheel meets `goal`, from 0 to 360 degrees, and settles there with a wobble.
void Stop(int idx, float goal);

// It has met its goal.
bool IsStopNow(int idx);
// It has settled too.
bool IsStop(int idx);

void Process();

// The same angle above 0 and up to 360.
float GetDegree(float value);

}  // namespace ProcWheel
