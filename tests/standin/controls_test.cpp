#include "net/lobby/slots.h"
#include "standin_test.h"

namespace {

const std::string kVersionCheck = "/WebFront/v100/AppStart/VersionCheck";

class StandinControls : public StandinTest {};

TEST_F(StandinControls, MessageScriptsRunInOrderAndThenTheHandlerAgain) {
    servers.network().chunkSize = 1;
    servers.Next<CLLSLoginReq>().Refuse<CLLSLoginAck>(6);
    servers.Next<CLLSLoginReq>().Ignore();
    servers.Next<CLLSLoginReq>().Delay(3);
    WireClient client = Connect();
    EXPECT_EQ(Code(client.LogIn("device")), 6);
    EXPECT_THROW(client.LogIn("device"), Fault);

    // Laid after the first two logins have used up their scripts, so it meets the third, which is
    // also the delayed one. The fourth login shows that neither lasts.
    servers.Edit<CLLSLoginAck>([](auto& reply) { reply.m_iMoney = ""; });
    const double start = Clock::time();
    EXPECT_EQ(client.LogIn("device").m_iMoney, "");
    EXPECT_NEAR(Clock::time() - start, 3, 0.1);
    EXPECT_NE(client.LogIn("device").m_iMoney, "");
    EXPECT_EQ(servers.Count<CLLSLoginReq>(), 4);

    CLLSGMNoticeBr notice;
    notice.m_szNotice = "Hello";
    servers.Push(notice);
    EXPECT_EQ(client.Await<CLLSGMNoticeBr>().m_szNotice, "Hello");
}

// A delayed answer lets the connection's later requests pass it; a lagging one holds them back, each answered
// in its turn, as a bet's verdict has to be.
TEST_F(StandinControls, ALaggingRequestHoldsBackTheConnectionsLaterOnesAndADelayedOneDoesNot) {
    WireClient client = Connect();
    ASSERT_EQ(Code(client.LogIn("device")), 0);
    for (const bool isLag : {false, true}) {
        SCOPED_TRACE(isLag ? "lag" : "delay");
        // Takes the first of the two count requests below; the second has no script of its own.
        const MessageScript script = servers.Next<CLLSGetLobbyUserCountReq>();
        isLag ? script.Lag(3) : script.Delay(3);
        const double start = Clock::time();
        client.Send(CLLSGetLobbyUserCountReq());
        client.Send(CLLSGetJackpotPlayCountReq());
        client.Send(CLLSGetLobbyUserCountReq());
        client.Await<CLLSGetJackpotPlayCountAck>();
        // The jackpot request was sent second: it is answered at once past a delay, but after 3
        // seconds behind a lag.
        EXPECT_NEAR(Clock::time() - start, isLag ? 3 : 0, 0.2);
        client.Await<CLLSGetLobbyUserCountAck>();
        client.Await<CLLSGetLobbyUserCountAck>();
        // Measured from the same start: the requests held back by a lag follow at 3 seconds,
        // without a further wait for each.
        EXPECT_NEAR(Clock::time() - start, 3, 0.2);
    }
    EXPECT_EQ(servers.Count<CLLSGetLobbyUserCountReq>(), 4);
}

TEST_F(StandinControls, ConnectionsBreakAndServersGoDown) {
    servers.Next<CLLSServerInfoReq>().Cut();
    servers.Next<CLLSServerInfoReq>().SendRubbish();
    for (int script = 0; script < 2; ++script) {
        WireClient client = Connect();
        client.Send(CLLSServerInfoReq(12));
        EXPECT_TRUE(RunUntil([&] { return client.isClosed(); }));
    }

    WireClient client = Connect();
    // Out of reach, the server leaves the open connection standing and the login fails; taken
    // down, it closes that connection and refuses new ones.
    servers.MakeUnreachable(Server::Lobby);
    EXPECT_THROW(client.LogIn("device"), Fault);
    EXPECT_FALSE(client.isClosed());
    servers.TakeDown(Server::Lobby);
    EXPECT_THROW(Connect(), Fault);
    EXPECT_TRUE(client.isClosed());
    servers.BringUp(Server::Lobby);
    EXPECT_EQ(Code(Connect().LogIn("device")), 0);
}

TEST_F(StandinControls, WebScriptsHoldOnceOrUntilDropped) {
    servers.NextWeb("VersionCheck").Edit({{"OpenYN", 0}});
    servers.NextWeb("VersionCheck").Ignore();
    // Matches the same address as the two scripts above, yet they go first. It is not used up
    // either, hence the two 503 answers in a row until the scripts are dropped.
    servers.EveryWeb("/WebFront/").FailWithStatus(503);
    const Json closed = Json::Parse(Fetch(kVersionCheck, "Ver=1.2.3")->body())["ResultData"];
    EXPECT_EQ(closed["OpenYN"], 0);
    // The edit replaces one field; the version sent in the request still comes back from the
    // handler.
    EXPECT_EQ(closed["Version"], "1.2.3");
    EXPECT_EQ(Fetch(kVersionCheck)->error(), "Request timed out");
    EXPECT_EQ(Fetch(kVersionCheck)->status(), 503);
    EXPECT_EQ(Fetch(kVersionCheck)->status(), 503);
    servers.BehaveAgain();
    EXPECT_FALSE(Fetch(kVersionCheck)->failed());
    servers.TakeDown(Server::Web);
    EXPECT_TRUE(Fetch(kVersionCheck)->failed());
}

}  // namespace
