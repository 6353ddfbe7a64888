/*
 * Runs code through EarlierRun and checks from the calling test what it leaves behind: settings,
 * clock and account carry over, web requests made inside it do not enter the outer count, and a
 * failure inside comes out as an exception.
 */
#include "platform/core/calendar.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "support/game_tour.h"
#include "support/servers/wire_client.h"

namespace {

class EarlierRuns : public GameTour {};

TEST_F(EarlierRuns, HandOnTheFilesTheAccountsAndTheCalendar) {
    const DateTime start = Calendar::UtcNow();
    EarlierRun([&] {
        Enrol(Veteran().WithChips(777));
        StoredSettings::SetInt("visits", 1);
        Wait(60);
    });
    EXPECT_EQ(StoredSettings::GetInt("visits"), 1);
    EXPECT_GE((Calendar::UtcNow() - start).totalSeconds(), 60);
    EXPECT_EQ(servers.Balance(), 777);
    EXPECT_EQ(WireClient(servers.casino(), Server::Lobby).LogIn(DeviceId()).m_iMoney, "777");
}

TEST_F(EarlierRuns, EachLaunchesAGameThatFindsTheServers) {
    const auto launch = [&] {
        Launch();
        WaitFor("the manifest request", [&] { return servers.CountWeb("/ContentPacks/Linux/Linux") == 1; });
    };
    EarlierRun(launch);
    EXPECT_EQ(servers.CountWeb("/"), 0);
    launch();
}

TEST_F(EarlierRuns, PassOnEveryKindOfFailure) {
    // The last of these ends the process with a success status and no message, so a run that stops
    // short has to count as failed whatever its exit code.
    const std::function<void()> failures[] = {
        [] { ADD_FAILURE() << "on purpose"; },
        [this] { GiveUp("on purpose"); },
        [] { ReportMiss("sprite", "on purpose"); },
        [] { std::_Exit(0); },
    };
    for (const auto& failure : failures) EXPECT_THROW(EarlierRun(failure), std::exception);
}

}  // namespace
