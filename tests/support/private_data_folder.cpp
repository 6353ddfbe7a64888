#include <optional>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

// Keeps every test away from the player's stored settings, and from those of other tests.
class PrivateDataFolder : public testing::Environment {
public:
    void SetUp() override { setenv("XDG_DATA_HOME", folder_.emplace().path().c_str(), 1); }
    void TearDown() override { folder_.reset(); }

private:
    std::optional<TempFolder> folder_;
};

[[maybe_unused]] const auto* const kRegistered = testing::AddGlobalTestEnvironment(new PrivateDataFolder);

}  // namespace
