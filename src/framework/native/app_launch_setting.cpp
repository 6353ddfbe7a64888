/*
 * Reads the query of the link that opened the game as soon as the component is created, and
 * changes GameConfig only if the query carries the developer access code. The query is logged
 * first, with the code's value cut out.
 */
#include "framework/native/app_launch_setting.h"

#include <map>

#include "framework/log/debug.h"
#include "framework/native/native_plugin_controller.h"
#include "model/game_config.h"
#include "platform/core/text.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(AppLaunchSetting);

namespace {

constexpr const char* kAccessCodeKey = "hval";

// In lower case. A key given twice has its last value.
std::map<std::string, std::string> ParsePairs(std::string_view query) {
    std::map<std::string, std::string> values;
    for (const std::string& pair : Split(ToLower(query), '&')) {
        // A piece without "=" is dropped, and a value ends at a second "=", so "a=b=c" stores "b"
        // under "a".
        if (const auto parts = Split(pair, '='); parts.size() >= 2) values[parts[0]] = parts[1];
    }
    return values;
}

}  // namespace

std::string AppLaunchSetting::WithoutAccessCode(std::string_view link) {
    std::vector<std::string> pairs = Split(link, '&');
    for (std::string& pair : pairs) {
        const size_t sign = pair.find('=');
        const std::string key = ToLower(pair.substr(0, sign));
        // In "game?hval=abc&type=dev" the first piece has the key "game?hval". What follows its
        // "?" is compared, and the piece is cut to "game?hval=". Without a "?", find gives npos,
        // and npos + 1 is 0, so the whole key is compared.
        if (sign != std::string::npos && key.substr(key.find('?') + 1) == kAccessCodeKey)
            pair.resize(sign + 1);
    }
    return Join(pairs, "&");
}

void AppLaunchSetting::Describe(Fields& fields) {
    fields.Add("go_Reporter", go_Reporter);
}

void AppLaunchSetting::ProcessCommandLine() {
    const std::string query = NativePluginController::instance()->GetAndroidIntentData().value_or("");
    Debug::Log(WithoutAccessCode(query));

    GameConfig& config = GameConfig::instance();
    auto values = ParsePairs(query);
    // A missing key reads as an empty string, so without the first test a link with no code would
    // match an empty developerAccessCode. The configured code is lowered because ParsePairs lowers
    // the whole query.
    const bool isGranted =
        !config.developerAccessCode.empty() && values[kAccessCodeKey] == ToLower(config.developerAccessCode);
    // Set on every launch, so an ordinary one hides the viewer.
    if (go_Reporter) go_Reporter->SetActive(isGranted && values["check"] == "true");
    if (!isGranted) return;

    // A granted link sets all three flags, not just those it names: without "ver", versionCheck
    // becomes false.
    config.liveServerIP = values["type"] == "live";
    config.versionCheck = values["ver"] == "true";
    config.is_web_test = values["test"] == "true";
    config.pingCheck = false;
    config.useTracking = false;
}
