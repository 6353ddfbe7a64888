/*
 * Breaks the start-up in one place at a time and checks that the player still ends up in the lobby
 * with the right account. `AllTroubles()` lists the cases, each with a name, a cause and the
 * expected outcome, and every case becomes a test of its own. The test applies the cause before
 * launching, plays on until a box or the lobby appears and compares that with the expectation.
 * Where a box was due, it brings the servers back and starts over from its button.
 */
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/lobby/matching.h"
#include "net/lobby/quests.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "net/lobby/store.h"
#include "support/game_tour.h"

namespace {

// What the player meets: a message box whose button starts over, or nothing, as the start-up goes on.
enum class Then { Box, GoesOn };
using enum Then;

// One case of the list. `name` becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Trouble {
    std::string name;
    // Run by the test on its own servers before the launch. The list is built before any fixture
    // exists, so the servers come in as an argument.
    std::function<void(TestServers&)> cause;
    Then then;
};

// The helpers append cases and form their names from a prefix and a suffix: `Web("Pack", ...)`
// adds `PackFails`, `PackIsSilent`, `PackIsCut`, `PackRefuses` and `PackIsRubbish`.
struct Troubles : std::vector<Trouble> {
    // `noReply` holds for a failure, a silence and a cut; `badReply` for a refusal and for rubbish.
    void Web(const std::string& name, const std::string& page, Then noReply, Then badReply) {
        // The page is captured by copy, because the cause runs long after this call and its
        // arguments are gone.
        push_back({name + "Fails", [=](TestServers& s) { s.NextWeb(page).FailWithStatus(500); }, noReply});
        push_back({name + "IsSilent", [=](TestServers& s) { s.NextWeb(page).Ignore(); }, noReply});
        push_back({name + "IsCut", [=](TestServers& s) { s.NextWeb(page).Cut(); }, noReply});
        push_back({name + "Refuses", [=](TestServers& s) { s.NextWeb(page).Refuse(0); }, badReply});
        push_back({name + "IsRubbish", [=](TestServers& s) { s.NextWeb(page).SendRubbish(); }, badReply});
    }

    // Rubbish closes the connection, so past the first requests a cut stands for both.
    template <class Request>
    void Cut(const std::string& name) {
        push_back({name + "IsCut", [](TestServers& s) { s.Next<Request>().Cut(); }, Box});
    }
    template <class Request>
    void Rubbish(const std::string& name) {
        push_back({name + "IsRubbish", [](TestServers& s) { s.Next<Request>().SendRubbish(); }, Box});
    }
    template <class Request>
    void CutOrSilent(const std::string& name) {
        Cut<Request>(name);
        // Unlike a cut, which must show a box, a request left without an answer must not hold up
        // the start-up.
        push_back({name + "IsSilent", [](TestServers& s) { s.Next<Request>().Ignore(); }, GoesOn});
    }

    // The test below looks for `LoginResult3` by name, so the prefix and the bare number have to
    // stay as they are.
    void LoginResult(int result, Then then) {
        push_back({"LoginResult" + std::to_string(result),
                   [=](TestServers& s) { s.Next<CLLSLoginReq>().Refuse<CLLSLoginAck>(result); }, then});
    }
};

std::vector<Trouble> AllTroubles() {
    Troubles all;
    all.push_back({"WebIsDown", [](TestServers& s) { s.TakeDown(Server::Web); }, Box});
    all.Web("Manifest", "Linux/Linux", GoesOn, GoesOn);
    all.Web("VersionCheck", "VersionCheck", Box, Box);
    // A lone "2" lacks the dotted parts of a version such as 1.0.30 and counts as a bad answer.
    all.push_back({"VersionIsNoVersion",
                   [](TestServers& s) { s.NextWeb("VersionCheck").Edit({{"Version", "2"}}); }, Box});
    // The two outcomes differ here: with no answer the start-up goes on, but an answer it cannot
    // use leads to a box.
    all.Web("ServerList", "ServerList", GoesOn, Box);
    all.push_back({"ServerListHasNoLobby",
                   [](TestServers& s) {
                       // Three entries, so the list is not empty: what it lacks is a lobby among
                       // them.
                       const Json game = Json::Object({{"serverType", 2}});
                       s.NextWeb("ServerList").Edit({{"Servers", Json::Array({game, game, game})}});
                   },
                   Box});
    all.push_back({"LobbyIsDown", [](TestServers& s) { s.TakeDown(Server::Lobby); }, Box});
    all.push_back({"LobbyIsUnreachable", [](TestServers& s) { s.MakeUnreachable(Server::Lobby); }, Box});
    all.Cut<CLLSServerInfoReq>("ServerInfo");
    all.Rubbish<CLLSServerInfoReq>("ServerInfo");
    all.Web("TableVersion", "1.0.0.json", Box, Box);
    all.Web("TableArchive", ".zip", Box, Box);

    all.Cut<CLLSLoginReq>("Login");
    all.Rubbish<CLLSLoginReq>("Login");
    all.push_back({"LoginMoneyIsNoNumber",
                   [](TestServers& s) {
                       // The fault has to be announced before it happens. The amount is text that
                       // cannot be read as a number.
                       ExpectFault("the login reply");
                       s.Edit<CLLSLoginAck>([](auto& reply) { reply.m_iMoney = "plenty"; });
                   },
                   Box});
    // Results 1 and 2 show no box, so `PlayOn()` may have to log in again. Results 3 to 7 each
    // bring one up.
    for (const int result : {1, 2}) all.LoginResult(result, GoesOn);
    for (const int result : {3, 4, 5, 6, 7}) all.LoginResult(result, Box);

    all.Cut<CLLSGetUserCharacterInfoReq>("Character");
    all.Cut<CLLSGetUserInventoryListReq>("Inventory");
    all.CutOrSilent<CLLSGetGameUnLockListReq>("UnlockList");
    all.CutOrSilent<CLLSUserOfferInfoReq>("Offer");
    all.CutOrSilent<CLLSGetSlotTournamentInfoReq>("Tournament");
    all.Web("WebApi", "WebApiProcess", GoesOn, GoesOn);
    all.Cut<CLLSGetFollowListReq>("Friends");
    all.Cut<CLLSGetOnlyOnePurchaseListReq>("Purchases");
    all.CutOrSilent<CLLSLimitTimeItemListReq>("LimitedItems");
    all.Web("EventShop", "EventShopList", GoesOn, GoesOn);
    all.Web("Notices", "NoticeList", GoesOn, GoesOn);
    all.CutOrSilent<CLLSGetSlotMatchingProfileInfoReq>("MatchingProfile");
    all.CutOrSilent<CLLSGetUserDailyInfoReq>("DailyInfo");
    all.CutOrSilent<CLLSGetUserInfoInDbReq>("Balances");

    all.Web("Pack", "halloween", GoesOn, GoesOn);
    // The pack is altered rather than withheld, and the start-up is still expected to go on.
    all.push_back(
        {"PackIsTamperedWith", [](TestServers& s) { s.TamperWithPack("ui/windows/halloween"); }, GoesOn});
    all.CutOrSilent<CLLSGetUserAchievementsListReq>("Achievements");
    all.CutOrSilent<CLLSGetLobbyUserCountReq>("UserCount");
    all.CutOrSilent<CLLSGetUserDailyQuestListReq>("Quests");
    all.CutOrSilent<CLLSGetInboxReq>("GiftInbox");
    return all;
}

class TroubleTour : public GameTour, public testing::WithParamInterface<Trouble> {
protected:
    // Logs in whenever that is offered, until there is a box or the lobby.
    void PlayOn() {
        const auto hasArrived = [] { return IsShown(kBox) || IsInLobby(); };
        // Three rounds bound the retries, so a login that keeps failing cannot loop forever. If
        // they run out, the method just returns and the checks of the test decide.
        for (int login = 0; login < 3 && !hasArrived(); ++login) {
            // The login buttons end the wait too, since a login turned down without a box leads
            // back to them.
            WaitFor(
                "a box, the lobby or the buttons", [&] { return hasArrived() || CanTap(kGuestButton); },
                2 * kLoadingLimit);
            // The wait may have ended with a box or the lobby, where there is nothing to log in
            // to.
            if (!hasArrived()) Tap(kGuestButton);
            Wait(0.5);
        }
    }
};

TEST_P(TroubleTour, EndsInTheLobby) {
    Enrol(Veteran().AtLevel(42).WithChips(7'654'321).WithComps(500));
    GetParam().cause(servers);
    Launch();
    PlayOn();
    // Checks both directions, a missing box and an unexpected one. It is an assertion because the
    // taps below rely on the outcome.
    ASSERT_EQ(IsShown(kBox), GetParam().then == Box);

    if (GetParam().then == Box) {
        // Both are brought up whatever the cause was. Otherwise a server taken down or made
        // unreachable would stop the second start as well.
        servers.BringUp(Server::Web);
        servers.BringUp(Server::Lobby);
        Tap(kBoxRight);
        Wait(0.5);
        // Closing the connections, as the box about another device does, leads to the reload box.
        if (GetParam().name == "LoginResult3") Tap(kBoxRight);
        LoginAsGuest();
    }
    Wait(1);
    EXPECT_TRUE(IsInLobby());
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_TRUE(LobbyServer::instance()->HadBeenConnected());
    // These are the figures enrolled above, so no trouble may lose or alter them on the way.
    EXPECT_EQ(DB::Account().level.value(), 42);
    EXPECT_EQ(DB::Account().balance.value(), 7'654'321);
    EXPECT_EQ(DB::Account().comp.value(), 500);
    EXPECT_FALSE(DB::Packet().sHotOfferInfo.value());
}

// The case's name replaces the usual index, as in
// `StartUp/TroubleTour.EndsInTheLobby/ManifestFails`, so a single case can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(StartUp, TroubleTour, testing::ValuesIn(AllTroubles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
