/*
 * Writes log lines to daily files, from direct calls and from a listener on the console. Append
 * does the writing for both, and drops lines until OnCreated has set the shared root folder. That
 * happens only with useReporter on, so with it off the static methods can still be called but
 * write no file.
 */
#include "model/app/log_system.h"

#include <mutex>

#include "framework/log/debug.h"
#include "model/game_config.h"
#include "platform/app/application.h"
#include "platform/core/calendar.h"
#include "platform/core/immortal.h"
#include "platform/core/stack_trace.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/scene/node.h"

REGISTER_COMPONENT(LogSystem);

namespace {

// The mutex guards root, which Append may read on any thread. The owner is used only in OnCreated.
struct LogFiles {
    std::mutex mutex;
    std::filesystem::path root;  // empty until a component has registered
    Handle<LogSystem> owner;
};

void Append(std::string_view fileName, std::initializer_list<std::string_view> lines) {
    LogFiles& files = Immortal<LogFiles>();
    // Held through the write, so entries from two threads do not mix. Code below must not log to
    // the console: the listener would call Append again and wait for this same mutex.
    const std::lock_guard lock(files.mutex);
    if (files.root.empty()) return;

    const DateTime now = Calendar::LocalNow();
    std::string text;
    for (const std::string_view line : lines)
        text += Format("{0:00}:{1:00}:{2:000} {3} \r\n\n", now.hour(), now.minute(), now.millisecond(), line);
    try {
        // On 3 July, "Network" goes to Log_0703/Network_07.03.log.
        Files::Append(files.root / Format("Log_{0:00}{1:00}", now.month(), now.day()) /
                          Format("{0}_{1:00}.{2:00}.log", fileName, now.month(), now.day()),
                      text);
    } catch (const FileError&) {
        // Whoever logged may be a socket thread, and there is nowhere left to complain.
    }
}

void OnLogMessageReceived(Console::Level level, std::string_view text) {
    using enum Console::Level;
    // Indexed by the level's numeric value, so the order here has to match the enum.
    constexpr std::array kLevelNames{"Log ", "Warning ", "Assert ", "Error ", "Exception "};
    const std::string name = kLevelNames.at(static_cast<size_t>(level));
    const std::string line = name + std::string(text);
    if (level == Error || level == Exception) {
        Append("Log", {line, name + StackTrace()});
    } else {
        Append("Log", {line});
    }
}

}  // namespace

void LogSystem::OnCreated() {
    if (!GameConfig::instance().useReporter) return;
    LogFiles& files = Immortal<LogFiles>();
    // A second LogSystem removes its own node, so messages are not recorded twice.
    if (files.owner) return node()->Destroy();

    files.owner = this;
    node()->SurviveSceneLoads();
    listener_.emplace(&OnLogMessageReceived);
    Application::onLowMemory().Add(this, [] { Log("OnLowMemory", "OnLowMemory"); });
    const std::lock_guard lock(files.mutex);
    // Set last. From here on, Append writes instead of returning early.
    files.root = AppPaths::dataFolder();
}

void LogSystem::OnStarted() {
    StartRoutine(CoStart());
}

Routine LogSystem::CoStart() {
    co_yield NextFrame;
    const std::string version = GameConfig::instance().clientVersion;
    Log("START", version);
    Debug::Log("==============<" + version + ">============== ");
}

void LogSystem::Log(std::string_view fileName, std::string_view log) {
    Append(fileName, {log});
}

void LogSystem::LogNetwork(std::string_view log) {
    if (!Debug::IsOn()) return;
    // With the listener in place this line also lands in the "Log" file, besides the "Network"
    // file below.
    Debug::Log(log);
    Log("Network", Format(" {0}", log));
}

void LogSystem::LogErrorNetwork(std::string_view log) {
    if (!Debug::IsOn()) return;
    Debug::LogError(log);
    Log("Network Error", Format(" {0}", log));
}
