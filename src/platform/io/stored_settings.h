#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/io/database.h"

// Texts and numbers kept between runs, in the data folder. Every change is written at once, so there is
// nothing to save. A key holds one value: asking for another type than was stored gives the fallback. If the
// file cannot be used, that is logged as an error once and the settings last for this run only.
namespace StoredSettings {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Closes the file, and reads it again at the next use: for what another process has written to it.
void Reread();

// A settings file as each start reads it back, made one first if it is empty. Throws a FileError when it
// cannot serve, also for a setting without a name or a file that holds anything but the settings table,
// which only damage or another program can leave. Such a file is left as it is.
using Values = std::map<std::string, SqlValue, std::less<>>;
struct File {
    Database database;
    Values values;
};
File ReadBack(const std::filesystem::path& file);

}  // namespace StoredSettings
