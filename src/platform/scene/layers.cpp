/*
 * Maps a layer name to its number: the fixed names first, then a numeral from 0 to 31, then a
 * shared list in which a name's place decides its layer.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/fault.h"
#include "platform/core/immortal.h"
#include "platform/core/names.h"
#include "platform/core/parse.h"

namespace {

constexpr int kWater = 4;  // scenery, which the UI camera sees too
constexpr int kFirstNamed = 16;
constexpr int kCount = 32;

struct GivenNames : std::vector<std::string> {};

}  // namespace

int Layers::Named(std::string_view name) {
    if (SameName(name, "Default")) return kDefault;
    if (SameName(name, "UI")) return kUI;
    if (SameName(name, "Water")) return kWater;
    if (const auto number = TryParseInt(name); number && *number >= 0 && *number < kCount) return *number;

    auto& names = Immortal<GivenNames>();
    const int index = static_cast<int>(std::ranges::find(names, NameKey(name)) - names.begin());
    // New names get 16, 17 and so on up to 31. A seventeenth has index 16, and 16 + 16 is kCount,
    // so it throws before it is added.
    if (kFirstNamed + index == kCount) throw Fault("No layer is left for " + std::string(name));
    if (index == std::ssize(names)) names.push_back(NameKey(name));
    return kFirstNamed + index;
}
