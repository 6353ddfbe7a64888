#include "standin/transport/socket_host.h"

#include <chrono>
#include <thread>

#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "standin/transport/wall_clock.h"
#include "standin_test.h"

// ThreadSanitizer cannot see the guards of the statics in the web server's library, which is built without
// it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}

namespace {

using namespace std::chrono_literals;

TEST(StandinSockets, CarryALoginARoomAndADownloadAndSeeTheClientGo) {
    const TempFolder folder;
    standin::Casino casino({folder / "accounts.db", AppPaths::contentFolder()}, standin::WallClock());
    standin::SocketHost host(casino);
    // Polls both ends until the condition holds, for at most 10,000 turns of a millisecond or
    // more, so about ten seconds at the least. The condition is asked once more at the end, as the
    // last turn may have fulfilled it.
    const auto until = [&](const std::function<bool()>& holds) {
        for (int turn = 0; turn < 10'000 && !holds(); ++turn) {
            host.Poll();
            Network::Current().Poll();
            std::this_thread::sleep_for(1ms);
        }
        return holds();
    };

    WireClient lobby(casino, Server::Lobby, until);
    const CLLSLoginAck login = lobby.LogIn("device");
    {
        // The inner scope closes the game connection. The server learns of that only by polling
        // its socket, so the empty list of sessions is waited for below.
        WireClient game(casino, Server::Game, until);
        game.Send(CLGSLoginReq(login.m_usn, login.m_szEncryptKey));
        EXPECT_EQ(game.Ask<EnterSlotRoomAck>(QuickEnterGameRoomReq(3, 2, 0, 1)).m_nGameNo, 2);
    }
    EXPECT_TRUE(until([&] { return casino.Sessions(Server::Game).empty(); }));

    const std::string site = casino.addresses.webUrl();
    // The ampersand would end the field if the form were sent unescaped, and the version would
    // come back as 1.
    const auto version = Http::PostForm(site + "/WebFront/v100/AppStart/VersionCheck", {{"Ver", "1&2"}});
    const auto pack = Http::Get(site + "/ViduvEdizu/PatchNew/1/ContentPacks/Linux/tables");
    // The slashes are escaped, so the path climbs out of the folder only once it is decoded; it
    // must still find nothing.
    const auto outside = Http::Get(site + "/ViduvEdizu/tables/..%2f..%2fapp.pack");
    ASSERT_TRUE(until([&] { return version->isDone() && pack->isDone() && outside->isDone(); }));
    EXPECT_EQ(Json::Parse(version->body())["ResultData"]["Version"], "1&2");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary packs.
    EXPECT_TRUE(pack->body() == casino.hostedFiles.Read("packs/Linux/tables"));
    EXPECT_EQ(outside->status(), 404);

    // A second login from the same device pushes out the first: the older client is sent result 3
    // and then closed.
    WireClient(casino, Server::Lobby, until).LogIn("device");
    EXPECT_EQ(static_cast<int>(lobby.Await<CLLSLoginAck>().m_Result), 3);
    EXPECT_TRUE(until([&] { return lobby.isClosed(); }));
}

// A game still open when its servers restart on the same accounts reaches them again, at the ports and with
// the key it was given; ports that another server holds by then are given up for free ones.
TEST(StandinSockets, ARestartOnTheSameAccountsListensWhereItDidWithTheSameKey) {
    const TempFolder folder;
    // Each run draws from another seed, as the program's do.
    uint64_t seed = 1;
    // The name picks the folder of the accounts, so opening "player" twice meets the same data.
    // The seeds are 2, 3 and 4 in the order of the calls, so the repeated key below cannot come
    // from a repeated draw.
    const auto open = [&](const std::string& name) {
        return std::make_unique<standin::Casino>(
            standin::Casino::Settings{folder / name / "accounts.db", AppPaths::contentFolder(), ++seed},
            standin::WallClock());
    };
    const auto portsOf = [](const standin::Casino& casino) {
        const standin::Addresses& at = casino.addresses;
        return std::tuple(at.lobbyPort, at.gamePort, at.webPort);
    };

    auto first = open("player");
    auto firstHost = std::make_unique<standin::SocketHost>(*first);
    // Read after the host has been made, because making it can change the ports, as the other
    // casino shows below.
    const auto ports = portsOf(*first);
    const std::string config = first->ClientConfig().Dump();

    auto other = open("other");
    // Gives the second casino the ports the first host is still listening on, so that its own host
    // finds them taken and has to choose others.
    other->addresses = first->addresses;
    other->KeepAddresses();
    standin::SocketHost otherHost(*other);
    EXPECT_NE(std::get<0>(portsOf(*other)), std::get<0>(ports));
    EXPECT_NE(std::get<1>(portsOf(*other)), std::get<1>(ports));
    EXPECT_NE(std::get<2>(portsOf(*other)), std::get<2>(ports));

    // The host refers to the casino, so it goes first. Both must be gone before the next ones
    // open, or the ports and the accounts would still be in use.
    firstHost.reset();
    first.reset();
    auto again = open("player");
    standin::SocketHost againHost(*again);
    EXPECT_EQ(portsOf(*again), ports);
    EXPECT_EQ(again->ClientConfig().Dump(), config);
}

}  // namespace
