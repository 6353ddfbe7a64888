/*
 * Drives the casino servers through wire clients to check accounts: logging in, what is saved,
 * linking a platform identity, and which connections and keys stay valid. A test connects, logs in
 * by device key and asks typed requests, comparing result codes and fields. It can also reach past
 * the wire to the server's player, to change or inspect balance, ledger and state. Starting the
 * servers again makes them reload from the accounts database, which is how the tests tell saved
 * data from data in memory.
 */
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/lobby/matching.h"
#include "net/lobby/quests.h"
#include "net/lobby/rewards.h"
#include "net/lobby/slots.h"
#include "net/lobby/store.h"
#include "platform/core/text.h"
#include "platform/io/database.h"
#include "standin/account/tutorials.h"
#include "standin_test.h"

using standin::Currency;

namespace {

// Passed to LogIn as the kind of platform identity. The kind is part of the identity: the same id
// under the other kind belongs to another account.
constexpr int kFacebook = 1;
constexpr int kApple = 2;

class StandinAccounts : public StandinTest {};

TEST_F(StandinAccounts, AVeteranGetsAnAnswerToEverythingUpToTheLobby) {
    // Enrolled under the device key before anyone connects, so the login below finds this account
    // instead of making a new one.
    servers.Enrol("device", Veteran().Named("Ann"));
    WireClient client = Connect();
    EXPECT_EQ(Code(client.Ask<CLLSServerInfoAck>(CLLSServerInfoReq(11))), 1);
    EXPECT_EQ(Code(client.Ask<CLLSServerInfoAck>(CLLSServerInfoReq(12))), 0);

    const CLLSLoginAck login = client.LogIn("device");
    EXPECT_EQ(login.m_szNickName, "Ann");
    EXPECT_EQ(login.m_iMoney, servers.Balance().ToString());
    EXPECT_EQ(login.m_iUpdateRewardMoney, "0");
    EXPECT_EQ(login.m_nServerLocalTime, Calendar::UtcNow().unixSeconds());
    EXPECT_EQ(login.m_bySlotTutorialCompletedStage, 5);
    EXPECT_EQ(login.m_byBlackjackTutorialCompletedStage, Common::TUTORIAL_MAX_STAGE_BLACKJACK);
    EXPECT_EQ(login.m_byBaccaratTutorialCompletedStage, Common::TUTORIAL_MAX_STAGE_BACCARAT);
    EXPECT_TRUE(login.m_bFreeStoreBonusTutorialCompleted);
    EXPECT_GE(login.m_cumulativePaymentBuffPercent, 100);
    EXPECT_GE(login.m_bySlotMatchingIndex, 1);
    EXPECT_GT(login.m_iExp, 0);
    EXPECT_NE(login.m_byGender, 0);

    const auto character = client.Ask<CLLSGetUserCharacterInfoAck>(CLLSGetUserCharacterInfoReq(login.m_usn));
    EXPECT_EQ(character.m_UserCharacterInfo.m_byGender, login.m_byGender);
    EXPECT_EQ(client.Ask<CLLSGetUserInfoAck>(CLLSGetUserInfoReq(login.m_usn)).m_UserInfo.m_wLevel,
              login.m_sLevel);
    // Nobody is enrolled as 7, so the answer carries a code rather than a profile.
    EXPECT_EQ(Code(client.Ask<CLLSGetUserInfoAck>(CLLSGetUserInfoReq(7))), 2);
    EXPECT_EQ(Code(client.Ask<CLLSUserOfferInfoAck>(CLLSUserOfferInfoReq(4))), 1);
    EXPECT_EQ(client.Ask<CLLSGetFollowListAck>(CLLSGetFollowListReq()).isEnd, 255);
    EXPECT_FALSE(client.Ask<CLLSGetUserDailyInfoAck>(CLLSGetUserDailyInfoReq()).m_bDailyBonus);
    EXPECT_EQ(client.Ask<CLLSGetUserInfoInDbAck>(CLLSGetUserInfoInDbReq()).m_iExp, login.m_iExp);
    EXPECT_EQ(client.Ask<CLLSGetUserDailyMaxMoneyAck>(CLLSGetUserDailyMaxMoneyReq()).m_iDailyMaxMoney,
              login.m_iMoney);
    const auto tournament = client.Ask<CLLSGetSlotTournamentInfoAck>(CLLSGetSlotTournamentInfoReq());
    // A tournament has to be running at login: started by now and not yet over.
    EXPECT_LE(tournament.m_tStartTime, login.m_nServerLocalTime);
    EXPECT_GT(tournament.m_tEndTime, login.m_nServerLocalTime);

    // Sent without waiting, as this request has no answer. The ones below discard theirs: what
    // counts is that an answer of the right type arrives.
    client.Send(CLLSUpdateAreaReq());
    client.Ask<CLLSGetUserInventoryListAck>(CLLSGetUserInventoryListReq(login.m_usn));
    client.Ask<CLLSGetGameUnLockListAck>(CLLSGetGameUnLockListReq());
    client.Ask<CLLSGetOnlyOnePurchaseListAck>(CLLSGetOnlyOnePurchaseListReq());
    client.Ask<CLLSLimitTimeItemListAck>(CLLSLimitTimeItemListReq());
    client.Ask<CLLSGetSlotMatchingProfileInfoAck>(CLLSGetSlotMatchingProfileInfoReq());
    client.Ask<CLLSGetUserAchievementsListAck>(CLLSGetUserAchievementsListReq());
    client.Ask<CLLSGetLobbyUserCountAck>(CLLSGetLobbyUserCountReq());
    client.Ask<CLLSGetUserDailyQuestListAck>(CLLSGetUserDailyQuestListReq());
    client.Ask<CLLSGetInboxAck>(CLLSGetInboxReq(1, 0));
    client.Ask<CLLSGuildBonusListAck>(CLLSGuildBonusListReq());
    client.Ask<CLLSGuildMissionInfoAck>(CLLSGuildMissionInfoReq());
    client.Ask<CLLSGetJackpotPlayCountAck>(CLLSGetJackpotPlayCountReq());
    // Each Ask took its own answer, so a leftover would be a message that nobody asked for.
    EXPECT_EQ(client.unreadCount(), 0);

    // A quiet client is asked by the server for a sign of life within this time.
    RunSeconds(30);
    client.Await<CLLSKeepAliveReq>();
}

TEST_F(StandinAccounts, BalancesLedgerAndAreaRecordsSurviveARestart) {
    const CLLSLoginAck first = Connect().LogIn("secret-device");
    EXPECT_EQ(first.m_byGender, 0);
    // A new account has both card tables' lessons to play, and the store's free bonus's.
    EXPECT_EQ(first.m_byBlackjackTutorialCompletedStage, 0);
    EXPECT_EQ(first.m_byBaccaratTutorialCompletedStage, 0);
    EXPECT_FALSE(first.m_bFreeStoreBonusTutorialCompleted);
    // 10 to the power 30 is far beyond 64 bits, so the balance has to be stored and read back
    // without passing through a machine integer.
    const BigInteger huge = BigInteger::Pow(10, 30);
    // More than a new account owns: the debit is refused as a whole, and the sum checked after the
    // restart shows that it took nothing.
    EXPECT_FALSE(servers.player().Debit(Currency::Chips, huge, "too much"));
    servers.player().Credit(Currency::Chips, huge, "jackpot");
    servers.player().State<standin::Tutorials>().blackjack = 1;

    servers.Start();
    const CLLSLoginAck again = Connect().LogIn("secret-device");
    EXPECT_EQ(again.m_usn, first.m_usn);
    EXPECT_EQ(again.m_iMoney, (BigInteger::Parse(first.m_iMoney) + huge).ToString());
    EXPECT_EQ(again.m_byBlackjackTutorialCompletedStage, 1);
    EXPECT_EQ(servers.player().Ledger().back(), (standin::LedgerEntry{Currency::Chips, huge, "jackpot"}));
    EXPECT_NE(Connect().LogIn("another").m_usn, first.m_usn);

    // The servers are stopped before the file is read. The device key logs a player in, so it must
    // not stand in the database as plain text.
    servers.Stop();
    EXPECT_FALSE(Contains(Files::ReadText(folder / "StandIn/accounts.db"), "secret-device"));
}

// A statement can fail after others of the same save went through, as on a full disk; the save is undone
// as a whole, so all of it is written again the next time.
TEST_F(StandinAccounts, ASaveThatFailsHalfwayIsMadeAgainInFull) {
    // The failing save is reported as a fault, so it has to be announced first; the word matches
    // the trigger's message.
    ExpectFault("refused");
    const BigInteger start = BigInteger::Parse(Connect().LogIn("secret-device").m_iMoney);
    // A second connection to the same file lets the test plant and drop the trigger while the
    // servers run.
    Database other = Database::Open(folder / "StandIn/accounts.db");
    other.ExecuteScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON ledger BEGIN SELECT RAISE(ABORT, 'refused'); END");
    servers.casino().Run([&] { servers.player().Credit(Currency::Chips, 5, "prize"); });
    other.ExecuteScript("DROP TRIGGER refuse");
    // Work that changes nothing still ends in a save, which now picks up what the failed one left
    // unwritten.
    servers.casino().Run([] {});

    servers.Start();
    // Exactly 5 more: the prize was neither lost with the failed save nor counted twice by the
    // repeat.
    EXPECT_EQ(Connect().LogIn("secret-device").m_iMoney, (start + 5).ToString());
    EXPECT_EQ(servers.player().Ledger().back(), (standin::LedgerEntry{Currency::Chips, 5, "prize"}));
}

TEST_F(StandinAccounts, APlatformLoginTakesOverTheGuestOnce) {
    // The id is f&1; its ampersand is escaped as %26 because a bare one would end the form field.
    const auto accountCheck = [&](const std::string& device) {
        return Json::Parse(
            Fetch("/WebLobby/v100/AppStart/GameIntroProcess", "DeviceKey=" + device + "&PlatformID=f%261")
                ->body());
    };
    const int64_t guest = Connect().LogIn("phone").m_usn;
    EXPECT_EQ(accountCheck("phone")["ResultCode"], 2);
    EXPECT_EQ(Connect().LogIn("phone", kFacebook, "f&1").m_usn, guest);
    EXPECT_EQ(accountCheck("phone")["ResultCode"], 2);

    // The phone's guest account already went to the first identity, so a second identity on the
    // same phone gets an account of its own.
    const int64_t apple = Connect().LogIn("phone", kApple, "f&1").m_usn;
    EXPECT_NE(apple, guest);
    EXPECT_EQ(Connect().LogIn("tablet", kApple, "f&1").m_usn, apple);

    servers.Enrol("tablet", NewPlayer().Named("Tab"));
    // The tablet's guest and the identity's owner are now different accounts, so the check lists
    // both: the platform account first, then the device's.
    const Json users = accountCheck("tablet")["ResultData"]["Users"];
    EXPECT_EQ(users[0]["PlatformType"], kFacebook);
    EXPECT_EQ(users[1]["Name"], "Tab");
    // An identity that has an owner leads to that owner from any device; the tablet's guest is not
    // taken over.
    EXPECT_EQ(Connect().LogIn("tablet", kFacebook, "f&1").m_usn, guest);

    // An empty device key, an empty platform id and an unknown platform kind are all refused with
    // the same code.
    EXPECT_EQ(Code(Connect().LogIn("")), 1);
    EXPECT_EQ(Code(Connect().LogIn("phone", kFacebook, "")), 1);
    EXPECT_EQ(Code(Connect().LogIn("phone", 3, "Goldie")), 1);
}

TEST_F(StandinAccounts, LinkingPaysOnceAndNamesTheOwnerOfATakenIdentity) {
    const CLLSLinkFaceBookReq link(kFacebook, "f1", "token");
    WireClient ann = Connect();
    const CLLSLoginAck login = ann.LogIn("ann");
    // Refused for its empty token, and without claiming the identity, since the next request can
    // still link it.
    EXPECT_EQ(Code(ann.Ask<CLLSLinkFaceBookAck>(CLLSLinkFaceBookReq(kFacebook, "f1", ""))), 1);
    const auto linked = ann.Ask<CLLSLinkFaceBookAck>(link);
    EXPECT_EQ(Code(ann.Ask<CLLSLinkFaceBookAck>(link)), 2);
    EXPECT_GT(BigInteger::Parse(linked.m_iAddMoney), 0);
    // One bonus on top of the login balance: neither the refused request nor the repeat paid
    // anything.
    EXPECT_EQ(servers.Balance(), BigInteger::Parse(login.m_iMoney) + BigInteger::Parse(linked.m_iAddMoney));

    WireClient bob = Connect();
    bob.LogIn("bob");
    const auto taken = bob.Ask<CLLSLinkFaceBookAck>(link);
    // The identity stays with its first owner, whose nickname is sent so that the player can tell
    // which account holds it.
    EXPECT_EQ(Code(taken), 3);
    EXPECT_EQ(taken.m_szLinkedNickName, login.m_szNickName);
}

TEST_F(StandinAccounts, ASecondLoginThrowsOutTheFirstAndVoidsItsKey) {
    Visitor first(servers, "device");
    WireClient second = Connect();
    const CLLSLoginAck login = second.LogIn("device");
    EXPECT_EQ(Code(login), 0);
    // The first connection receives a login answer it did not ask for; code 3 tells it that it was
    // replaced.
    EXPECT_EQ(Code(first.lobby.Await<CLLSLoginAck>()), 3);
    // The lobby connection stays open for a moment so that the message can still arrive, and both
    // connections are closed within two seconds.
    EXPECT_FALSE(first.lobby.isClosed());
    RunSeconds(2);
    EXPECT_TRUE(first.lobby.isClosed() && first.game.isClosed());

    WireClient game = Connect(Server::Game);
    // Same account, but the key of the replaced login: the second login issued a new one. The next
    // line pairs the new key with a number that is not its owner's, and only the matching pair
    // gets in.
    EXPECT_EQ(Code(game.Ask<CLGSLoginAck>(CLGSLoginReq(login.m_usn, first.login.m_szEncryptKey))), 2);
    EXPECT_EQ(Code(game.Ask<CLGSLoginAck>(CLGSLoginReq(7, login.m_szEncryptKey))), 1);
    EXPECT_EQ(Code(game.Ask<CLGSLoginAck>(CLGSLoginReq(login.m_usn, login.m_szEncryptKey))), 0);
}

TEST_F(StandinAccounts, StrayRequestsGetNoAnswer) {
    ExpectMiss("QZMMPacketTestReq");
    ExpectMiss("type 0 on Game");
    WireClient lobby = Connect();
    WireClient game = Connect(Server::Game);
    // This request needs a login, which the connection has not made, so it is dropped silently.
    // The two on the game connection have no handler there and are the misses announced above.
    lobby.Send(CLLSGetUserInfoInDbReq());
    game.Send(QZMMPacketTestReq());
    game.Send(CLLSServerInfoReq(12));
    RunSeconds(1);
    EXPECT_EQ(lobby.unreadCount() + game.unreadCount(), 0);

    // Bytes that do not form a frame end the connection, unlike a well-formed request that is
    // merely out of place.
    lobby.SendBytes(AsBytes("GET / HTTP/1.1"));
    EXPECT_TRUE(RunUntil([&] { return lobby.isClosed(); }));
}

}  // namespace
