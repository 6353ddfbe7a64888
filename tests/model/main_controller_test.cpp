/*
 * Runs MainController over a network that records requests and never completes them, and checks
 * the install report, the choice of the local address and the effects of a long pause. The fixture
 * sets the data folder, the clock and the network before a test body first asks for the
 * controller, which would otherwise start with the real ones. Time moves only when a test pins the
 * clock anew, so a pause of ten minutes takes no waiting.
 */
#include "model/app/main_controller.h"

#include <gmock/gmock.h>

#include "model/db/application.h"
#include "model/db/lobby.h"
#include "model/db/native.h"
#include "model/game_config.h"
#include "platform/app/application.h"
#include "platform/core/calendar.h"
#include "platform/device/desktop/desktop_identity.h"
#include "platform/io/app_paths.h"
#include "platform/io/network.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/temp_folder.h"

namespace {

// Takes requests and never answers.
struct SilentNetwork : Network {
    Reachability reachability() const override { return Reachability::LocalAreaNetwork; }
    std::vector<IpAddress> Resolve(const std::string&) override { return addresses; }
    std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions, TcpEvents) override { return nullptr; }
    std::shared_ptr<const Ping> StartPing(const std::string&) override { return nullptr; }
    void StartHttp(Handle<HttpRequest> request) override { urls.push_back(request->message().url); }
    void Poll() override {}

    std::vector<IpAddress> addresses{{"::1"}, {"10.0.0.7"}};
    std::vector<std::string> urls;
};

class MainControllerTest : public testing::Test {
protected:
    MainControllerTest() {
        AppPaths::set_dataFolder(folder.path());
        Calendar::Pin(DateTime(2026, 5, 1));
        // Lets messages reach the log. Without it, finding no trace of the secret there would
        // prove nothing.
        GameConfig::instance().useReporter = true;
        Network::Replace(network);
    }

    TempFolder folder;
    std::shared_ptr<SilentNetwork> network = std::make_shared<SilentNetwork>();
};

TEST_F(MainControllerTest, ReportsTheInstallOnceBothIdentifiersHaveCome) {
    // With "NULL" as the advertising identifier the report carries udid=9999. The "&" in the uuid
    // has to be escaped as %26, or it would end the parameter early.
    DesktopIdentity::Instance().advertisingId = "NULL";
    DesktopIdentity::Instance().uuid = "my&secret";
    const LogCapture log;
    const auto root = MainController::instance();
    RunFrames(10);
    const std::string report =
        GameConfig::instance().hosts.tracking + "/viduvedizu/loginstall.php?udid=9999&uuid=my%26secret";
    // Ten frames have run, so a report that was repeated each frame would fail here.
    EXPECT_THAT(network->urls, testing::Contains(report).Times(1));
    EXPECT_EQ(DB::Native().uuid.value(), "my&secret");
    EXPECT_EQ(log.Count("secret"), 0);

    // The IPv6 loopback address comes first in the list and must be passed over. Removing the last
    // address then leaves only that one.
    EXPECT_EQ(MainController::GetLocalIPAddress(), "10.0.0.7");
    network->addresses.pop_back();
    EXPECT_FALSE(root->isEqualIP());
}

TEST_F(MainControllerTest, OnlyAPauseOfMoreThanTenMinutesTestsTheConnections) {
    const struct {
        double seconds;
        bool clearsComeback;
        int restarts;
    } cases[] = {{599, false, 0}, {600, true, 0}, {601, true, 1}};
    MainController::instance();
    for (const auto& [seconds, clearsComeback, restarts] : cases) {
        SCOPED_TRACE(seconds);
        const LogCapture log;
        // Set again in each round, since a long pause clears it.
        DB::Lobby().bComebackCallback.set_value(true);
        Application::SetPaused(true);
        EXPECT_TRUE(DB::Application().isPaused.value());
        Calendar::Pin(Calendar::UtcNow().AddSeconds(seconds));
        Application::SetPaused(false);
        EXPECT_FALSE(DB::Application().isPaused.value());
        EXPECT_EQ(DB::Lobby().bComebackCallback.value(), !clearsComeback);
        // A restart is recognised by a fragment of its log message.
        EXPECT_EQ(log.Count("끊어져서"), restarts);
    }
}

}  // namespace
