#pragma once

#include <string>

#include "platform/core/json.h"

// How the game is started. What is left empty keeps its default.
struct LaunchOptions {
    bool isDevelopmentBuild = false;
    std::string dataFolder;
    // Settings for GameConfig::Override, from a file and then from the caller.
    std::string configFile;
    Json settings;
    // The link that opened the game, such as "viduvedizu://play?check=true&hval=...".
    std::string link;
    // In a development build: what the store does when the player pays, as DesktopStore::Answer::Parse
    // reads it.
    std::string storeAnswer;
};

// Puts the options into effect. Throws a Fault that says why when the settings cannot be used.
void Configure(const LaunchOptions& options);

// Brings in the scene whose components run the game from the next frame on.
void LoadStartScene();

inline void LaunchGame(const LaunchOptions& options) {
    Configure(options);
    LoadStartScene();
}
