/*
 * Reads the logger's settings once, at first use, and keeps them for the life of the process.
 * Without the resource both lists stay empty.
 */
#include "framework/logger/logger_settings.h"

#include <algorithm>

#include "framework/utils/colors.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/json.h"

namespace StageExtend {
namespace {

eLogType TypeNamed(const std::string& name) {
    const auto type = ParseEnum<eLogType>(name);
    // EndOfEnum parses like a real name, so it has to be refused separately.
    if (!type || type == eLogType::EndOfEnum) throw Fault("LoggerSettings: there is no log type " + name);
    return *type;
}

LoggerSettings Load() {
    LoggerSettings settings;
    const auto asset = Resources::TryLoad<TextAsset>(LoggerSettings::kAssetName);
    if (!asset) return settings;
    const Json json = Json::Parse(asset->text, asset->name);
    for (const Json& name : json.at("LogOn").items()) settings.AddLogOnTag(TypeNamed(name.AsString()));
    for (const auto& [name, hex] : json.at("LogColor").members()) {
        settings.LogColor.push_back({TypeNamed(name), Utils::HexToColor(hex.AsString())});
    }
    return settings;
}

}  // namespace

LoggerSettings& LoggerSettings::Inst() {
    // If Load throws, nothing is kept and the next call tries again.
    static auto* const settings = new LoggerSettings(Load());
    return *settings;
}

void LoggerSettings::AddLogOnTag(eLogType type) {
    // Inserting at the upper bound keeps LogOn sorted: Error and then Warning gives Warning,
    // Error. A category added twice stays in twice.
    LogOn.insert(std::ranges::upper_bound(LogOn, type), type);
}

}  // namespace StageExtend
