/*
 * Passes messages to the engine's console behind a switch that is read from GameConfig at each
 * call, so a change of useReporter takes effect with the next message, and a message refused is
 * not kept.
 */
#include "framework/log/debug.h"

#include "model/game_config.h"
#include "platform/core/console.h"
#include "platform/device/system_info.h"

bool Debug::IsOn() {
    return GameConfig::instance().useReporter;
}

bool Debug::isDebugBuild() {
    return SystemInfo::Current().isDevelopmentBuild;
}

void Debug::Log(std::string_view message) {
    if (IsOn()) Console::Log(message);
}

void Debug::LogWarning(std::string_view message) {
    if (IsOn()) Console::Warning(message);
}

void Debug::LogError(std::string_view message) {
    if (IsOn()) Console::Error(message);
}

void Debug::LogException(const std::exception& exception) {
    if (IsOn()) Console::Write(Console::Level::Exception, exception.what());
}
