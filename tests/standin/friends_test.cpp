#include "net/lobby/friends.h"

#include <algorithm>
#include <optional>

#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/lobby/daily.h"
#include "standin/social/friend_graph.h"
#include "standin/social/star_friends.h"
#include "standin_test.h"

namespace {

using standin::FriendGraph;

class StandinFriends : public StandinTest {
protected:
    // The account that the client logs in to from the device.
    standin::Account& AccountOf(WireClient& client, const std::string& device) {
        return *servers.casino().accounts.Find(client.LogIn(device).m_usn);
    }

    std::vector<int64_t> BotsAsking(standin::Account& player) {
        std::vector<int64_t> asking;
        for (const standin::Account* bot : standin::Bots(servers.casino()))
            if (standin::StatusOf(player, bot->usn) == 2) asking.push_back(bot->usn);
        return asking;
    }
};

TEST_F(StandinFriends, BotsAskThePlayerInTheLobbyNowAndThenOneAtATime) {
    WireClient lobby = Connect();
    const CLLSLoginAck login = lobby.LogIn("device");
    standin::Account& player = *servers.casino().accounts.Find(login.m_usn);
    RunSeconds(FriendGraph::kBotAsking - 1);
    EXPECT_TRUE(BotsAsking(player).empty());
    RunSeconds(2);
    const std::vector<int64_t> first = BotsAsking(player);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(lobby.Await<CLLSFriendInfoUpdateAck>().m_FriendInfo.m_usn, first[0]);

    RunSeconds(FriendGraph::kBotAsking);
    EXPECT_EQ(BotsAsking(player), first);
    EXPECT_EQ(lobby.Ask<CLLSAcceptFriendAck>(CLLSAcceptFriendReq({first[0]})).m_i64FriendList, first);
    RunSeconds(FriendGraph::kBotAsking);
    const std::vector<int64_t> second = BotsAsking(player);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(second[0], first[0]);
    EXPECT_EQ(standin::StatusOf(player, first[0]), 3);
}

// Each purchase buys the next step of slots for its price in gems; the login tells how far the player is.
TEST_F(StandinFriends, StarSlotsAreBoughtStepByStepWithGems) {
    WireClient lobby = Connect();
    const CLLSLoginAck login = lobby.LogIn("device");
    EXPECT_EQ(login.m_nGemFriendMaxIndex, 0);
    standin::Account& player = *servers.casino().accounts.Find(login.m_usn);
    player.SetBalance(standin::Currency::Gems, 20, "test");

    using Ack = CLLSIncreaseMaxStarFriendCountByGemAck;
    using Req = CLLSIncreaseMaxStarFriendCountByGemReq;
    EXPECT_EQ(Code(lobby.Ask<Ack>(Req(2))), 1);
    const Ack bought = lobby.Ask<Ack>(Req(1));
    EXPECT_EQ(Code(bought), 0);
    EXPECT_EQ(bought.m_i64UseGem, 20);
    EXPECT_EQ(player.Balance(standin::Currency::Gems), 0);
    EXPECT_EQ(Code(lobby.Ask<Ack>(Req(2))), 2);
    EXPECT_EQ(Code(lobby.Ask<Ack>(Req(9))), 3);
    EXPECT_EQ(WireClient(servers.casino(), Server::Lobby).LogIn("device").m_nGemFriendMaxIndex, 1);
}

// The bots that befriend a player never outnumber the star slots of the player's tier, also for an account
// that was given more before.
TEST_F(StandinFriends, StarFriendsFitTheTiersSlots) {
    WireClient lobby = Connect();
    standin::Account& player = *servers.casino().accounts.Find(lobby.LogIn("device").m_usn);
    std::vector<int64_t>& friends = player.State<standin::StarFriends>().friends;
    friends.clear();
    standin::BeginDay(player);
    EXPECT_EQ(friends.size(), 1);

    friends.clear();
    player.State<standin::Profile>().tier = 6;
    standin::BeginDay(player);
    EXPECT_EQ(friends.size(), 3);

    player.State<standin::Profile>().tier = 0;
    standin::BeginDay(player);
    EXPECT_EQ(friends.size(), 1);
}

// With every star slot taken, asking a friend, saying yes to a friend who asks, and a bot's late yes to an
// earlier request all leave the player friends, not star friends.
TEST_F(StandinFriends, NoStarFriendIsGainedBeyondTheSlots) {
    WireClient lobby = Connect();
    standin::Account& player = *servers.casino().accounts.Find(lobby.LogIn("device").m_usn);
    standin::BeginDay(player);
    ASSERT_EQ(player.State<standin::StarFriends>().friends.size(), 1);
    const std::vector<standin::Account*> bots = standin::Bots(servers.casino());
    // Bots at even places say yes.
    standin::Account& asked = *bots.at(2);
    standin::Account& asking = *bots.at(4);
    standin::Account& late = *bots.at(6);
    standin::Relate(player, asked, 3);
    standin::Relate(player, asking, 5);
    standin::Relate(player, late, 3);
    const auto ask = [&](const standin::Account& bot) {
        CLLSApplyFriendReq request;
        request.m_iFriendUsn = bot.usn;
        return Code(lobby.Ask<CLLSApplyFriendAck>(request));
    };

    EXPECT_EQ(ask(asked), 9);
    EXPECT_EQ(Code(lobby.Ask<CLLSAcceptFriendAck>(CLLSAcceptFriendReq({asking.usn}))), 4);
    EXPECT_EQ(ask(asking), 9);
    player.State<standin::Profile>().tier = 6;
    EXPECT_EQ(ask(late), 0);
    player.State<standin::Profile>().tier = 0;
    RunSeconds(FriendGraph::kBotThinking + 1);
    EXPECT_EQ(standin::StatusOf(player, asked.usn), 3);
    EXPECT_EQ(standin::StatusOf(player, asking.usn), 5);
    EXPECT_EQ(standin::StatusOf(player, late.usn), 3);
    EXPECT_EQ(player.State<standin::StarFriends>().friends.size(), 1);

    player.State<standin::Profile>().tier = 6;
    EXPECT_EQ(ask(asked), 0);
    RunSeconds(FriendGraph::kBotThinking + 1);
    EXPECT_EQ(standin::StatusOf(player, asked.usn), 6);
}

// A friend starred after a gift to all can be gifted at once, and the next gift to all goes to that friend
// alone.
TEST_F(StandinFriends, EachStarFriendHasAGiftTimeOfItsOwn) {
    WireClient lobby = Connect();
    standin::Account& player = *servers.casino().accounts.Find(lobby.LogIn("device").m_usn);
    standin::BeginDay(player);
    const std::vector<int64_t> first = player.State<standin::StarFriends>().friends;
    ASSERT_EQ(first.size(), 1);
    const auto gift = [&](bool all, int64_t usn) {
        CLLSStarFriendGiftReq request;
        request.m_bAll = all;
        request.m_i64Usn = usn;
        return lobby.Ask<CLLSStarFriendGiftAck>(request);
    };
    const auto giftTimeOf = [&](int64_t usn) {
        const CLLSGetFollowListAck list = lobby.Ask<CLLSGetFollowListAck>(CLLSGetFollowListReq());
        const auto found = std::ranges::find(list.m_FollowListInfo, usn, &FRIEND_INFO::m_usn);
        EXPECT_NE(found, list.m_FollowListInfo.end());
        return found == list.m_FollowListInfo.end() ? -1 : found->m_nDayInitTime;
    };
    const auto usnsOf = [](const CLLSStarFriendGiftAck& reply) {
        std::vector<int64_t> usns;
        for (const FRIEND_GIFT_INFO& each : reply.m_iDayInitFriendList) usns.push_back(each.usn);
        return usns;
    };

    const CLLSStarFriendGiftAck toAll = gift(true, 0);
    ASSERT_EQ(Code(toAll), 0);
    EXPECT_EQ(usnsOf(toAll), first);
    EXPECT_GT(giftTimeOf(first[0]), servers.casino().now());

    player.State<standin::Profile>().tier = 6;
    standin::Account& starred = *standin::Bots(servers.casino()).at(4);
    standin::Relate(player, starred, 6);
    EXPECT_LE(giftTimeOf(starred.usn), servers.casino().now());
    const CLLSStarFriendGiftAck again = gift(true, 0);
    ASSERT_EQ(Code(again), 0);
    EXPECT_EQ(usnsOf(again), std::vector<int64_t>{starred.usn});
    EXPECT_EQ(Code(gift(true, 0)), 5);
    EXPECT_EQ(Code(gift(false, starred.usn)), 3);

    standin::Account& third = *standin::Bots(servers.casino()).at(6);
    standin::Relate(player, third, 6);
    EXPECT_EQ(Code(gift(false, third.usn)), 0);
    EXPECT_EQ(Code(gift(false, first[0])), 3);
}

// A player's gift to another player, alone or with the gift to all, waits among the other's star friends'
// gifts, which pay it; a new day brings none that the player did not send.
TEST_F(StandinFriends, AGiftToAnotherPlayerReachesThem) {
    WireClient giver = Connect();
    WireClient first = Connect();
    WireClient second = Connect();
    standin::Account& player = AccountOf(giver, "giver");
    standin::Account& one = AccountOf(first, "first");
    standin::Account& other = AccountOf(second, "second");
    player.State<standin::Profile>().tier = 6;
    standin::Relate(player, one, 6);
    standin::Relate(player, other, 6);
    const auto giftsOf = [](standin::Account& account) {
        return account.State<standin::StarFriends>().gifts;
    };
    standin::BeginDay(one);
    EXPECT_TRUE(giftsOf(one).empty());

    CLLSStarFriendGiftReq toOne;
    toOne.m_i64Usn = one.usn;
    ASSERT_EQ(Code(giver.Ask<CLLSStarFriendGiftAck>(toOne)), 0);
    ASSERT_EQ(giftsOf(one).size(), 1u);
    EXPECT_EQ(giftsOf(one)[0].sender, player.usn);
    EXPECT_TRUE(giftsOf(other).empty());

    CLLSStarFriendGiftReq toAll;
    toAll.m_bAll = true;
    ASSERT_EQ(Code(giver.Ask<CLLSStarFriendGiftAck>(toAll)), 0);
    EXPECT_EQ(giftsOf(one).size(), 1u);
    ASSERT_EQ(giftsOf(other).size(), 1u);
    EXPECT_EQ(giftsOf(other)[0].sender, player.usn);

    const BigInteger before = one.Balance();
    const CLLSGetStarFriendGiftAllAck paid =
        first.Ask<CLLSGetStarFriendGiftAllAck>(CLLSGetStarFriendGiftAllReq({giftsOf(one)[0].index}));
    ASSERT_EQ(Code(paid), 0);
    EXPECT_GT(one.Balance(), before);
    EXPECT_EQ(one.Balance() - before, BigInteger::Parse(paid.m_iTotalAddMoney));
    EXPECT_TRUE(giftsOf(one).empty());
}

// What the other player is told of a giver who was unstarred and starred again keeps the day's gift spent.
TEST_F(StandinFriends, AGiftStaysSpentForTheDayThroughUnstarringAndStarringAgain) {
    WireClient giverLobby = Connect();
    WireClient takerLobby = Connect();
    standin::Account& giver = *servers.casino().accounts.Find(giverLobby.LogIn("giver").m_usn);
    standin::Account& taker = *servers.casino().accounts.Find(takerLobby.LogIn("taker").m_usn);
    giver.State<standin::Profile>().tier = 6;
    taker.State<standin::Profile>().tier = 6;
    standin::Relate(giver, taker, 6);
    CLLSStarFriendGiftReq gift;
    gift.m_i64Usn = taker.usn;
    const CLLSStarFriendGiftAck given = giverLobby.Ask<CLLSStarFriendGiftAck>(gift);
    ASSERT_EQ(Code(given), 0);
    ASSERT_GT(given.m_DayInitTime, servers.casino().now());

    ASSERT_EQ(Code(takerLobby.Ask<CLLSDeleteFriendAck>(CLLSDeleteFriendReq({giver.usn}))), 0);
    CLLSApplyFriendReq star;
    star.m_iFriendUsn = giver.usn;
    ASSERT_EQ(Code(takerLobby.Ask<CLLSApplyFriendAck>(star)), 0);
    for (const int status : {3, 5}) {
        const FRIEND_INFO told = giverLobby.Await<CLLSFriendInfoUpdateAck>().m_FriendInfo;
        EXPECT_EQ(told.m_usn, taker.usn);
        EXPECT_EQ(told.m_byStatus, status);
        EXPECT_EQ(told.m_nDayInitTime, given.m_DayInitTime);
    }
    ASSERT_EQ(Code(giverLobby.Ask<CLLSAcceptFriendAck>(CLLSAcceptFriendReq({taker.usn}))), 0);
    EXPECT_EQ(Code(giverLobby.Ask<CLLSStarFriendGiftAck>(gift)), 3);

    // The taker, who gave nothing, may give at once.
    const FRIEND_INFO starred = takerLobby.Await<CLLSFriendInfoUpdateAck>().m_FriendInfo;
    EXPECT_EQ(starred.m_byStatus, 6);
    EXPECT_EQ(starred.m_nDayInitTime, 0);
}

// The bots who befriend a player on the first day count the player among their star friends too.
TEST_F(StandinFriends, ABotsProfileCountsThePlayerWhoseStarFriendItIs) {
    WireClient lobby = Connect();
    standin::Account& player = *servers.casino().accounts.Find(lobby.LogIn("device").m_usn);
    standin::BeginDay(player);
    const std::vector<int64_t> stars = player.State<standin::StarFriends>().friends;
    ASSERT_EQ(stars.size(), 1);
    const auto profileOf = [&](int64_t usn) {
        return lobby.Ask<CLLSGetUserInfoAck>(CLLSGetUserInfoReq(usn)).m_UserInfo;
    };
    EXPECT_EQ(profileOf(stars[0]).m_nStarFriendCount, 1);
    EXPECT_EQ(profileOf(stars[0]).m_nFriendCount, 1);
    EXPECT_EQ(profileOf(player.usn).m_nStarFriendCount, 1);
    EXPECT_EQ(standin::StatusOf(*servers.casino().accounts.Find(stars[0]), player.usn), 6);

    // Slots the player no longer has take the friendship away on both sides.
    standin::Relate(player, *standin::Bots(servers.casino()).at(4), 6);
    standin::BeginDay(player);
    EXPECT_EQ(player.State<standin::StarFriends>().friends, stars);
    EXPECT_EQ(profileOf(standin::Bots(servers.casino()).at(4)->usn).m_nStarFriendCount, 0);
}

// Friends in the lobby hear of a friend's login and of the end of the friend's lobby connection; one who
// has only asked to be a friend hears of neither.
TEST_F(StandinFriends, FriendsInTheLobbyHearWhenAFriendComesAndGoes) {
    WireClient friendOne = Connect();
    WireClient starFriend = Connect();
    WireClient asker = Connect();
    standin::Account& one = AccountOf(friendOne, "one");
    standin::Account& star = AccountOf(starFriend, "star");
    standin::Account& asking = AccountOf(asker, "asker");
    std::optional<WireClient> comer;
    comer.emplace(servers.casino(), Server::Lobby);
    standin::Account& player = AccountOf(*comer, "comer");
    comer.reset();
    RunSeconds(2);
    ASSERT_FALSE(servers.casino().SessionOf(player.usn, Server::Lobby));
    standin::Relate(player, one, 3);
    standin::Relate(player, star, 6);
    standin::Relate(asking, player, 1);
    const int askerHeard = asker.unreadCount();

    comer.emplace(servers.casino(), Server::Lobby);
    comer->LogIn("comer");
    for (WireClient* client : {&friendOne, &starFriend}) {
        const auto note = client->Await<CLLSFriendLoginStateUpdateNt>();
        EXPECT_EQ(note.m_iFriendUsn, player.usn);
        EXPECT_EQ(note.m_byLoginState, 1);
    }

    comer.reset();
    for (WireClient* client : {&friendOne, &starFriend}) {
        const auto note = client->Await<CLLSFriendLoginStateUpdateNt>();
        EXPECT_EQ(note.m_iFriendUsn, player.usn);
        EXPECT_EQ(note.m_byLoginState, 0);
    }
    RunSeconds(1);
    EXPECT_EQ(asker.unreadCount(), askerHeard);
}

}  // namespace
