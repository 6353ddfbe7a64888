#pragma once

#include "platform/core/vector.h"

union SDL_Event;

// Hands one event of a window of that size to Input or Application.
void DispatchWindowEvent(const SDL_Event& event, Vector2 windowSize);
