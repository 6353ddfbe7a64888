#include <climits>
#include <cmath>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "platform/core/console.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"

namespace {

namespace fs = std::filesystem;
using namespace StoredSettings;

constexpr std::string_view kProbe = "written by the fuzzer";

const ScratchFolder scratch("settings_fuzzer");

int turn = 0;

// A value as the typed getters give it back, or none for one that they never give.
std::optional<SqlValue> AsRead(const SqlValue& value) {
    if (value.isString()) return value;
    if (value.isInteger() && value.AsInt64() >= INT_MIN && value.AsInt64() <= INT_MAX) return value;
    if (value.isDouble() && std::isfinite(static_cast<float>(value.AsDouble())))
        return static_cast<double>(static_cast<float>(value.AsDouble()));
    return std::nullopt;
}

SqlValue Get(const std::string& key, const SqlValue& like) {
    if (like.isString()) return GetString(key, "\x01");
    if (like.isInteger()) return GetInt(key, INT_MIN);
    return static_cast<double>(GetFloat(key, NAN));
}

void Put(const std::string& key, const SqlValue& value) {
    if (value.isString()) SetString(key, value.AsString());
    if (value.isInteger()) SetInt(key, value.AsInt());
    if (value.isDouble()) SetFloat(key, static_cast<float>(value.AsDouble()));
}

// Switches away and back, so that the store reads the file again.
void Reopen(const fs::path& folder) {
    AppPaths::set_dataFolder(scratch / "elsewhere");
    HasKey(kProbe);
    fs::remove_all(scratch / "elsewhere");
    AppPaths::set_dataFolder(folder);
}

}  // namespace

// The input is a settings file as a start finds it in the data folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Two folders in turn, so that the store always sees a new one.
    const fs::path folder = scratch / (turn++ % 2 == 0 ? "a" : "b");
    const fs::path file = folder / "settings.db";
    fs::remove_all(folder);
    Files::Write(file, ByteView(data, size));

    std::optional<Values> stored;
    try {
        stored = ReadBack(file).values;
    } catch (const FileError&) {
    }

    bool isReported = false;
    const Console::Listener listener([&](Console::Level level, std::string_view) {
        if (level >= Console::Level::Error) isReported = true;
    });
    AppPaths::set_dataFolder(folder);
    Check(HasKey(kProbe) == (stored && stored->contains(kProbe)), "start reads what the file holds");
    Check(stored.has_value() != isReported, "a file is refused exactly when the store says so");

    // What was read and written again reads the same, also from the file.
    std::map<std::string, SqlValue> expected;
    if (stored) {
        for (const auto& [key, value] : *stored) {
            if (const auto read = AsRead(value); read && key != kProbe) expected.emplace(key, *read);
        }
    }
    for (const auto& [key, value] : expected) {
        Check(Get(key, value) == value, "each value reads as it is stored");
        Put(key, value);
    }
    SetString(kProbe, "yes");
    Check(GetString(kProbe) == "yes", "a change holds for the run, whatever the file");
    if (!stored || isReported) return 0;

    Reopen(folder);
    Check(GetString(kProbe) == "yes", "a change that was not reported as failed is in the file");
    Check(!isReported, "a file that served once serves again");
    for (const auto& [key, value] : expected)
        Check(Get(key, value) == value, "what was written reads back the same");
    return 0;
}
