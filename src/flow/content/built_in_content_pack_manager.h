#pragma once

#include <string>
#include <vector>

#include "platform/core/routine.h"

// The index of the content packs that were installed with the app, and of their versions.
namespace BuiltInContentPackManager {

// Reads the app's index. Without one, looks for each of `names` in the built-in folder. Only the first call
// does anything.
Routine Initialize(std::vector<std::string> names);

bool Contains(const std::string& name);
// Empty for a pack that is not built in.
std::string GetContentPackHash(const std::string& name);
int GetAllContentPacksCount();

std::string GetContentPackPath(std::string_view name);
// The built-in folder's location, with its closing slash. Empty before Initialize.
const std::string& contentPackManifestURL();

}  // namespace BuiltInContentPackManager
