#include "platform/device/desktop/installation.h"

#include <random>

#include <fmt/format.h>

#include "platform/core/digest.h"
#include "platform/io/stored_settings.h"

namespace Installation {

std::string Id(std::string_view purpose) {
    constexpr std::string_view kSeedKey = "Device.Seed";
    if (StoredSettings::GetString(kSeedKey).empty()) StoredSettings::SetString(kSeedKey, FreshId());
    return Hash128::Of(fmt::format("{}/{}", StoredSettings::GetString(kSeedKey), purpose)).ToString();
}

// Not drawn from the game's source of chance: two players with the same seed are still two devices.
std::string FreshId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace Installation
