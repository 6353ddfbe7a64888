#pragma once

#include <exception>
#include <string_view>

#include "platform/core/format.h"

// The game's way into the engine's log. It writes, and formats, only while GameConfig's useReporter is on.
namespace Debug {

bool IsOn();

// Whatever the switch says.
bool isDebugBuild();

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

template <class... Args>
void LogFormat(std::string_view format, const Args&... args) {
    if (IsOn()) Log(Format(format, args...));
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
    if (IsOn()) LogWarning(Format(format, args...));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
    if (IsOn()) LogError(Format(format, args...));
}

// Assertions are off in every build: these test nothing and write nothing.
void Assert(bool, const auto&...) {}
void AssertFormat(bool, const auto&...) {}
void LogAssertion(const auto&...) {}
void LogAssertionFormat(const auto&...) {}

}  // namespace Debug
