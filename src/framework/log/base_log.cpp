/*
 * Sends a named message to the Debug function that fits its type, so Debug's own switch decides
 * whether a line is written; an assertion never writes one.
 */
#include "framework/log/base_log.h"

#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"

namespace {

constexpr std::string_view kLine = "[{0}] {1}";

}  // namespace

void LogMaker::Log(LogTypeEx logType, std::string_view name, std::string_view message) {
    switch (logType) {
        case LogTypeEx::Error:
        case LogTypeEx::Exception: Debug::LogErrorFormat(kLine, name, message); break;
        case LogTypeEx::Assert: Debug::LogAssertionFormat(kLine, name, message); break;
        case LogTypeEx::Warning: Debug::LogWarningFormat(kLine, name, message); break;
        case LogTypeEx::GoToIntroScenePopup:
            Debug::LogErrorFormat(kLine, name, message);
            // The box gets the message without the name, and is asked for even while Debug's
            // switch is off.
            MainScene::instance()->ShowReloadBox(message);
            break;
        default: Debug::LogFormat(kLine, name, message);
    }
}
