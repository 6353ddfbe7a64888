#pragma once

#include <string>
#include <string_view>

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

}  // namespace StoredSettings
