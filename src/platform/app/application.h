#pragma once

#include "platform/core/action_list.h"

class AppWindow;

// The life of the app. All but Run works without a window.
namespace Application {

// The main loop. It steps the game sixty times a second and draws it, until Quit; then it shuts down.
void Run(AppWindow& window);

// Lets the frame run to its end.
void Quit();
bool isQuitting();

// Tells the components that the app is quitting, once.
void Shutdown();

// The components hear of changes only. No frame is stepped during a pause, but real time goes on.
void SetFocus(bool hasFocus);
void SetPaused(bool isPaused);
bool hasFocus();
bool isPaused();

// Steps as many frames as are due now that so much more real time has passed, and returns their number. Time
// that a few frames cannot make up for is skipped, so a stall slows the game and never races it.
int Advance(double seconds);

ActionList<>& onLowMemory();

}  // namespace Application
