/*
 * Drives the developers' aids through the UI and checks the exact text that they log or show. Each
 * test sets its tool under the shared gui node, by hand or from a small blueprint, feeds it and
 * then reads the result. The order of steps counts, since the tests tell apart what happens before
 * a tool is tapped or shown and what happens after.
 */
#include <gmock/gmock.h>

#include "model/app/missing_finder.h"
#include "model/game_config.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/blueprints.h"
#include "support/servers/test_servers.h"
#include "support/ui_tour.h"

namespace {

class DeveloperToolsTour : public UiTour {};

TEST_F(DeveloperToolsTour, TheFinderReportsSpritesWithoutPictures) {
    GameConfig::instance().useReporter = true;
    const Handle<Node> top = Node::Create("Top", gui->node());
    Handle<Node> deepest = top;
    for (int level = 1; level <= 12; ++level) deepest = Node::Create(std::to_string(level), deepest);
    deepest->AddComponent<Ux2DSprite>();
    deepest->SetActive(false);
    top->AddComponent<MissingFinder>();

    const LogCapture log;
    Tap("MissingFinderButton/Button");
    Shot("missing_finder");
    EXPECT_EQ(log.Count("확인하세요"), 1);
    // Thirteen names lead from Top to 12, and the report keeps the last eleven: Top and 1 fall off
    // the front.
    EXPECT_THAT(log.lines(), testing::Contains("2/3/4/5/6/7/8/9/10/11/12 확인하세요."));

    top->SetActive(false);
    WaitUntilGone("MissingFinderButton");
}

TEST_F(DeveloperToolsTour, TheLogViewerShowsTheNewestLinesEvenFromBeforeItWasShown) {
    const Handle<Node> viewer =
        FixtureBlueprint(R"(<LogViewer name="Reporter"/>)")->InstantiateInactive(gui->node());
    for (int line = 1; line <= 40; ++line) Console::Log(fmt::format("line {}.", line));
    viewer->SetActive(true);
    Wait(0.1);
    Shot("log_viewer");
    EXPECT_THAT(TextOf("Reporter/Lines"), testing::HasSubstr("line 40."));
    EXPECT_THAT(TextOf("Reporter/Lines"), testing::Not(testing::HasSubstr("line 1.")));
}

TEST_F(DeveloperToolsTour, ThePingScreenListsTheLatestRoundTripsUntilOneTimesOut) {
    TestServers servers(dataFolder.path());
    GameConfig::instance().hosts.ping = "127.0.0.1";
    FixtureBlueprint(R"(<PingScreen name="Ping"/>)")->Instantiate(gui->node());
    Wait(5);
    Shot("ping_screen");
    EXPECT_THAT(TextOf("Ping/Lines"), testing::StartsWith("IP : 127.0.0.1, time : "));
    EXPECT_EQ(std::ranges::count(TextOf("Ping/Lines"), '\n'), 18);

    servers.network().latency = 2;
    Wait(1.5);
    // The failed trip is expected at the head of the text, with -1 for its time.
    EXPECT_THAT(TextOf("Ping/Lines"), testing::StartsWith("Time Out\nIP : 127.0.0.1, time : -1"));
}

}  // namespace
