#pragma once

#include <string>

#include "flow/shell/main_scene.h"

// For a test of code that calls the shell: its canvas and the game's texts, without the start-up around them.
// It stays for the rest of the test.
Handle<MainScene> MakeBareShell();

// What the message box says; empty while it is hidden.
std::string MessageBoxText();
