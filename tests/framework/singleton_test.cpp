/*
 * Checks the life of a component singleton from first use to quitting, and the switches that
 * decide whether BaseLog and Debug write. The logging tests share GameConfig's reporter flag, so
 * they set it before they write.
 */
#include "framework/singleton.h"

#include <gtest/gtest.h>

#include "framework/log/debug.h"
#include "model/game_config.h"
#include "platform/device/system_info.h"
#include "platform/scene/world.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

class Manager : public ComponentSingleton<Manager> {};

// Asks for the manager while it is itself being created, which can be before a Manager on the same
// node has been created.
class EagerUser : public Component {
    void OnCreated() override { Manager::instance(); }
};

TEST(ComponentSingleton, IsMadeOnceReplacedWhenDestroyedAndGoneAfterQuitting) {
    World::set_activeScene("Lobby");
    const auto first = Manager::instance();
    // The singleton's node belongs to no scene, even though Lobby is active when it is made.
    EXPECT_EQ(first->node()->scene, "");
    const auto duplicate = Node::Create("duplicate")->AddComponent<Manager>();
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Manager::instance(), first);

    first->node()->Destroy();
    RunFrames();
    // After the node is destroyed the next request makes a new instance, but after quitting there
    // is none to get.
    EXPECT_TRUE(Manager::instance());
    World::NotifyQuit();
    EXPECT_FALSE(Manager::instance());
}

TEST(ComponentSingleton, FoundBeforeItWasCreatedKeepsItsNode) {
    const auto node = Node::Create("placed");
    // Creation waits while the node is hidden, so both components are in place before either is
    // created. EagerUser was added first and must find the placed Manager, not make another.
    node->SetActive(false);
    node->AddComponent<EagerUser>();
    const auto placed = node->AddComponent<Manager>();
    node->SetActive(true);
    RunFrames();
    EXPECT_TRUE(placed);
    EXPECT_EQ(Manager::instance(), placed);
}

TEST(BaseLog, WritesUnderItsNameWhileBothSwitchesAreOn) {
    const LogCapture log;
    BaseLog reel("Reel");
    GameConfig::instance().useReporter = false;
    reel.Log(LogTypeEx::Error, "reporter off");
    GameConfig::instance().useReporter = true;
    reel.LogFormat(LogTypeEx::Warning, "{0}-{1}", 1, 2);
    reel.Log(LogTypeEx::Assert, "never written");
    reel.SetUse(false);
    // The argument is missing on purpose: with the log switched off, the call must return before
    // it formats.
    reel.LogFormat(LogTypeEx::Log, "{0} is not even formatted");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[Reel] 1-2"});
}

TEST(Debug, WritesOnlyWhileTheReporterIsOnAndNeverAsserts) {
    const LogCapture log;
    SystemInfo::Current().isDevelopmentBuild = true;
    // The same calls run with the reporter off and then on, and the lines expected below appear
    // once, from the second round.
    for (const bool isOn : {false, true}) {
        GameConfig::instance().useReporter = isOn;
        Debug::Log("plain");
        Debug::LogError("error");
        Debug::LogException(std::runtime_error("exception"));
        Debug::LogWarningFormat("{0}-{1}", 1, 2);
        Debug::Assert(false, "assertion");
        Debug::LogAssertionFormat("{0}", "assertion");
        EXPECT_TRUE(Debug::isDebugBuild());
    }
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"plain", "error", "exception", "1-2"}));
}

}  // namespace
