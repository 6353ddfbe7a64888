/*
 * Checks the logger's settings file, its message list, colour tags and call-stack text. Settings
 * come from packed content, which must be installed before LoggerSettings is first read in the
 * test.
 */
#include "framework/logger/logger.h"

#include <gtest/gtest.h>

#include "framework/logger/logger_settings.h"
#include "support/packed_content.h"

namespace {

using namespace StageExtend;

TEST(Logger, FollowsItsSettingsAndKeepsItsList) {
    const PackedContent content(PackedContent::Sources{
        {"app/LoggerSettings.json", R"({"LogOn": ["Error", "Log"], "LogColor": {"Error": "ff0000"}})"}});
    content.Install();
    // The file lists Error before Log, but the values come back in the order Log, Error.
    EXPECT_EQ(LoggerSettings::Inst().LogOn, (std::vector{eLogType::Log, eLogType::Error}));

    Logger& logger = Logger::Inst();
    EXPECT_TRUE(logger.IsShown(eLogType::Error));
    EXPECT_FALSE(logger.IsShown(eLogType::Warning));
    // The pushed space indents what is written afterwards, as the ten blanks expected below show.
    logger.PushSpace();
    for (const int number : {0, 1, 2}) logger.WriteAddMsg(number, "more");
    EXPECT_EQ(logger.messages().at(0).extraLines, std::vector<std::string>{"          more"});
}

TEST(Logger, AColourTagLeavesTheMessage) {
    // A plain # stays in the text; only the whole RGB tag is removed. Its parts are decimal, so
    // 051 means 51.
    const LogMsg tagged(eLogType::Log, "#1 #RGB(255,000,051)won");
    EXPECT_EQ(tagged.text, "#1 won");
    EXPECT_EQ(tagged.color, Color::Bytes(255, 0, 51));
    EXPECT_TRUE(LogMsg(eLogType::Log, "#RGB(255").usesDefaultColor);
}

TEST(Logger, TracesTheCallStack) {
    EXPECT_EQ(Logger::GetCalledStackTrace(1000, 0, ""), "");
    const std::string trace = Logger::GetCalledStackTrace(0, 1, "here");
    // An empty trace is taken to mean missing symbols, so the test is skipped, not failed.
    if (trace.empty()) GTEST_SKIP() << "This build has no symbols";
    EXPECT_EQ(trace, "StageExtend.Logger.GetCalledStackTrace()  [ here ]      << ");
}

}  // namespace
