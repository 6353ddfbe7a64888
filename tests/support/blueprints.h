#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/blueprint.h"

// A blueprint that does not ship, packed on the spot. It sees the shared look and the app's assets.
// `xml` is the text of a blueprint file with one blueprint; a mistake in it throws.
Ref<Blueprint> FixtureBlueprint(const std::string& xml);

// The same from a file, by its path below tests/.
Ref<Blueprint> FixtureBlueprintFile(const std::filesystem::path& path);
