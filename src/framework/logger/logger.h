#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/logger/log_type.h"
#include "platform/core/color.h"
#include "platform/core/immortal.h"

namespace StageExtend {

struct LogMsg {
    // A tag such as "#RGB(255,128,000)" in the text is taken out, and colours the message.
    LogMsg(eLogType type, std::string text);

    eLogType type;
    std::string text;
    std::vector<std::string> extraLines;
    bool usesDefaultColor = true;
    Color color;
};

// A list of messages by category, for a log view. Its writing side is off in every build: the game logs
// through Debug.
class Logger {
public:
    static constexpr int kMaxMsgSize = 5000;

    static Logger& Inst() { return Immortal<Logger>(); }

    Logger();

    static int Push(const auto&...) { return 0; }
    static void PushAdd(int, const auto&...) {}
    int WriteMsg(eLogType, std::string_view) const { return static_cast<int>(messages_.size()); }

    void PushSpace() { messages_.emplace_back(eLogType::Log, ""); }
    // Messages are numbered from 1.
    void WriteAddMsg(int messageNumber, std::string_view line);
    void Clear() { messages_.clear(); }

    const std::vector<LogMsg>& messages() const { return messages_; }
    bool IsShown(eLogType type) const;
    static Color ColorOf(eLogType type);

    static std::string MakeColorLogStringFormat(std::string_view log, std::string_view hexColor);
    // "Class.Method()  << Class.Caller()  << ", from this function itself less `skipped` frames, for at most
    // `maxDepth` frames unless that is 0.
    static std::string GetCalledStackTrace(int skipped, int maxDepth, std::string_view tag);

private:
    std::vector<eLogType> shown_;
    std::vector<LogMsg> messages_;
};

}  // namespace StageExtend
