/*
 * Keeps messages in memory for a view to draw. A message settles its text, and any colour of its
 * own, while it is built; further lines are then hung on it by its number. The filter of shown
 * categories is taken from LoggerSettings when the Logger is made. The static helpers stand apart
 * from the list: they choose a category's colour, wrap text in colour markup and turn the call
 * stack into one line.
 */
#include "framework/logger/logger.h"

#include <algorithm>

#include "framework/logger/logger_settings.h"
#include "platform/core/call_stack.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

namespace StageExtend {

LogMsg::LogMsg(eLogType type, std::string message) : type(type), text(std::move(message)) {
    constexpr std::string_view kTag = "#RGB(rrr,ggg,bbb)";
    const size_t start = text.find("#RGB");
    // A tag cut short by the end of the text is left in place, which also keeps the substr calls
    // below inside the text.
    if (start == text.npos || text.size() - start < kTag.size()) return;
    // The letters of kTag serve as offsets: r, g and b are first found at 5, 9 and 13. Each
    // channel must therefore fill three characters: "#RGB(255,128,000)" is read as 255, 128 and
    // 000.
    const auto channel = [&](char letter) { return TryParseInt(text.substr(start + kTag.find(letter), 3)); };
    const auto red = channel('r'), green = channel('g'), blue = channel('b');
    // One channel that is not a number leaves the text whole and the default colour in use.
    if (!red || !green || !blue) return;
    color = Color::Bytes(*red, *green, *blue);
    usesDefaultColor = false;
    text.erase(start, kTag.size());
}

// A copy, so categories added to the settings later do not reach this Logger.
Logger::Logger() : shown_(LoggerSettings::Inst().LogOn) {}

void Logger::WriteAddMsg(int messageNumber, std::string_view line) {
    // A number with no message is ignored, and so is the 0 that Push returns.
    if (messageNumber < 1 || messageNumber > std::ssize(messages_)) return;
    messages_[messageNumber - 1].extraLines.push_back(std::string(10, ' ').append(line));
}

bool Logger::IsShown(eLogType type) const {
    return std::ranges::find(shown_, type) != shown_.end();
}

Color Logger::ColorOf(eLogType type) {
    using enum eLogType;
    const struct {
        Color color;
        std::vector<eLogType> types;
    } groups[] = {
        {Color::Bytes(255, 235, 4), {Warning, Serializer, UxEx_Progress, UxEx_Fade, UI_Callback}},
        {Color::Bytes(255, 0, 0), {Error, UIMgr_SystemPopup, Net_Error}},
        {Color::Bytes(181, 200, 136), {OnBtnMsg}},
        {Color::Bytes(0, 255, 0), {GameMgr_State, UIMgr_Update, Net_Request, Net_SendMeta}},
        {Color::Bytes(124, 188, 120), {GD_Init}},
        {Color::Bytes(134, 95, 197),
         {Event_GameEvent, Event_LiveMatch, Event_LiveOdds, Event_PreMatch, Event_PreOdds}},
        {Color::Bytes(206, 204, 51), {UIMgr_Open, Net_Log, Net_LiveResponse, Net_LiveOdds}},
        {Color::Bytes(240, 176, 0), {UIMgr_Close}},
        {Color::Bytes(255, 100, 100), {UIMgr_LoadingCircle}},
        {Color::Bytes(0, 255, 255), {Net_Response}},
        {Color::Bytes(255, 104, 51), {Net_LiveMatch}},
        {Color::Bytes(150, 200, 51), {Net_PreMatch}},
        {Color::Bytes(255, 204, 150), {Net_PreOdds}},
        {Color::Bytes(200, 224, 150), {Net_RecvMeta}},
    };
    // The first group that holds the type wins. A type in no group, such as Log, is white.
    for (const auto& [color, types] : groups) {
        if (std::ranges::find(types, type) != types.end()) return color;
    }
    return Color::White();
}

std::string Logger::MakeColorLogStringFormat(std::string_view log, std::string_view hexColor) {
    return Format("<color=#{0}>{1}</color>", hexColor, log);
}

std::string Logger::GetCalledStackTrace(int skipped, int maxDepth, std::string_view tag) {
    const std::vector<std::string> frames = CallStack();
    // With 12 frames, 2 skipped and a maxDepth of 5, frames 2 to 6 are read. Skipping more frames
    // than there are makes the depth negative, and the trace stays empty.
    int depth = static_cast<int>(frames.size()) - skipped;
    if (maxDepth != 0) depth = std::min(depth, maxDepth);
    std::string trace;
    for (int i = 0; i < depth; ++i) {
        const std::string name = Replace(frames.at(skipped + i), "::", ".");
        // A frame without a name is left out but still uses up one step of the depth.
        if (name.empty()) continue;
        // The trace ends before the first frame that only invokes a callback; the "::" was
        // replaced above, so the test is for a dot.
        if (name.ends_with(".Invoke") || name.ends_with(".InternalInvoke")) break;
        trace += name + "() ";
        if (i == 0 && !tag.empty()) trace += Format(" [ {0} ]     ", tag);
        trace += " << ";
    }
    return trace;
}

}  // namespace StageExtend
