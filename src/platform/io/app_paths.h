#pragma once

#include <filesystem>

// Where the game keeps its files. The folders are made by whoever first writes into them.
namespace AppPaths {

// The player's own files. By default "ViduvEdizu" under XDG_DATA_HOME, or under ~/.local/share.
std::filesystem::path dataFolder();
void set_dataFolder(std::filesystem::path folder);

// Downloads that can be fetched again. By default "Cache" in the data folder.
std::filesystem::path cacheFolder();
void set_cacheFolder(std::filesystem::path folder);

// What was installed with the program; read only. By default the folder of the executable.
std::filesystem::path appFolder();
void set_appFolder(std::filesystem::path folder);

// The packer's output; read only. By default "content" beside the app folder.
std::filesystem::path contentFolder();
void set_contentFolder(std::filesystem::path folder);

}  // namespace AppPaths
