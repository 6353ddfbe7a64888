#pragma once

#include <string>
#include <string_view>

#include "platform/core/format.h"

// GoToIntroScenePopup is an error that the player sees too, in a box whose button leads back to the intro.
enum class LogTypeEx { Error, Assert, Warning, Log, Exception, GoToIntroScenePopup };

namespace LogMaker {

// Writes "[name] message".
void Log(LogTypeEx logType, std::string_view name, std::string_view message);

template <class... Args>
void LogFormat(LogTypeEx logType, std::string_view name, std::string_view format, const Args&... args) {
    Log(logType, name, Format(format, args...));
}

}  // namespace LogMaker

// Logs under an object's own name, and can be silenced.
class BaseLog {
public:
    explicit BaseLog(std::string name, bool use = true) : name_(std::move(name)), use_(use) {}

    void SetName(std::string name) { name_ = std::move(name); }
    void SetUse(bool use) { use_ = use; }

    void Log(LogTypeEx logType, std::string_view message) const {
        if (use_) LogMaker::Log(logType, name_, message);
    }

    template <class... Args>
    void LogFormat(LogTypeEx logType, std::string_view format, const Args&... args) const {
        if (use_) LogMaker::LogFormat(logType, name_, format, args...);
    }

private:
    std::string name_;
    bool use_;
};
