#pragma once

#include "platform/core/action_list.h"

// One step of game logic, a sixtieth of a second. Drawing is no part of it.
namespace Frame {

// In the order they run. Timed calls and routines come between Components and Animation, and end-of-frame
// waits between Layout and Destruction.
enum class Phase { Input, Services, FixedStep, Components, Animation, Late, Layout, Destruction };

// Where a part of the engine asks to be called every frame, usually when it is first used.
ActionList<>& At(Phase phase);

void Step();

}  // namespace Frame
