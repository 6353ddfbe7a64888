#include "net/lobby/clan.h"

#include <algorithm>
#include <memory>

#include "net/lobby/clan_members.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/clan_talk.h"
#include "standin/account/bots.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin_test.h"

namespace {

using standin::ClanMembership;
using standin::ClanRole;

constexpr int kHouseClan = 7;
constexpr int kNoRight = 5;
constexpr int kNotThatRight = 6;

// Logged in to the lobby as a member of a house clan, in the role given.
class StandinClans : public StandinTest {
protected:
    struct Member {
        std::unique_ptr<WireClient> lobby;
        standin::Account& account;
    };

    Member Join(const std::string& device, int job, int clan = kHouseClan) {
        auto lobby = std::make_unique<WireClient>(servers.casino(), Server::Lobby);
        const CLLSLoginAck login = lobby->LogIn(device);
        standin::Account& account = *servers.casino().accounts.Find(login.m_usn);
        standin::MembersOf(servers.casino(), clan);  // makes the house's clans first
        account.State<ClanMembership>().clan = clan;
        account.State<ClanRole>().job = job;
        return {std::move(lobby), account};
    }

    // Lucky Lola leads house clan 7, Ace Marco is its co-leader, Ruby Rose and Big Ben are members.
    standin::Account& HouseBot(const std::string& name) {
        standin::MembersOf(servers.casino(), kHouseClan);
        return standin::Bot(servers.casino(), name);
    }

    static int JobOf(standin::Account& account) { return account.State<ClanRole>().job; }
    static int ClanOf(standin::Account& account) { return account.State<ClanMembership>().clan; }
};

// A plain member is refused whatever the client sends, and nothing changes.
TEST_F(StandinClans, AMemberMayNotManageTheClanWhateverItSends) {
    Member me = Join("device", standin::kClanMember);
    standin::Account& ruby = HouseBot("Ruby Rose");
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildExpellAck>(CLLSGuildExpellReq(ruby.usn))), kNoRight);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildJobUpdateAck>(CLLSGuildJobUpdateReq(ruby.usn, 1))), kNoRight);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildUpdateAck>(CLLSGuildUpdateReq(4, 2, 30, 7))), kNoRight);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildInviteInfoAck>(CLLSGuildInviteInfoReq())), kNoRight);
    EXPECT_EQ(ClanOf(ruby), kHouseClan);
    EXPECT_EQ(JobOf(ruby), standin::kClanMember);
    const standin::FoundedClan& clan = HouseBot("Lucky Lola").State<standin::FoundedClan>();
    EXPECT_EQ(clan.joinType, 1);
    EXPECT_EQ(clan.symbol, 3);

    // Nor does a member write a notice or delete a post; their own post they may write and edit.
    me.lobby->Send(CLLSGuildBoardWriteReq(1, "Hear me", "Everyone listen"));
    EXPECT_EQ(static_cast<int>(me.lobby->Await<CLLSGuildBoardWriteNt>().m_Result), 2);
    const auto board = me.lobby->Ask<CLLSGuildBoardSelectAck>(CLLSGuildBoardSelectReq(0, 0));
    ASSERT_FALSE(board.m_dataArray.empty());
    const int64_t notice = board.m_dataArray.front().boardIdx;
    me.lobby->Send(CLLSGuildBoardDeleteReq(notice));
    EXPECT_EQ(static_cast<int>(me.lobby->Await<CLLSGuildBoardDeleteNt>().m_Result), 2);
    me.lobby->Send(CLLSGuildBoardModifyReq(notice, "Mine now", "Not your post"));
    EXPECT_EQ(static_cast<int>(me.lobby->Await<CLLSGuildBoardModifyNt>().m_Result), 2);
    me.lobby->Send(CLLSGuildBoardWriteReq(2, "Hi all", "Nice to meet you"));
    const GUILD_BOARD_DATA mine = me.lobby->Await<CLLSGuildBoardWriteNt>().writeData;
    EXPECT_EQ(mine.writerUsn, me.account.usn);
    me.lobby->Send(CLLSGuildBoardModifyReq(mine.boardIdx, "Hi again", "Nice to meet you all"));
    EXPECT_EQ(me.lobby->Await<CLLSGuildBoardModifyNt>().m_title, "Hi again");
}

// A co-leader manages plain members only, and names nobody.
TEST_F(StandinClans, ACoLeaderExpelsPlainMembersOnly) {
    Member me = Join("device", standin::kClanCoMaster);
    standin::Account& marco = HouseBot("Ace Marco");
    standin::Account& ruby = HouseBot("Ruby Rose");
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildExpellAck>(CLLSGuildExpellReq(marco.usn))), kNotThatRight);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildExpellAck>(CLLSGuildExpellReq(HouseBot("Lucky Lola").usn))),
              kNotThatRight);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildJobUpdateAck>(CLLSGuildJobUpdateReq(ruby.usn, 1))), kNoRight);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildExpellAck>(CLLSGuildExpellReq(ruby.usn))), 0);
    EXPECT_EQ(ClanOf(ruby), 0);
    EXPECT_EQ(ClanOf(marco), kHouseClan);
    EXPECT_EQ(Code(me.lobby->Ask<CLLSGuildInviteInfoAck>(CLLSGuildInviteInfoReq())), 0);
}

// The master names as many co-leaders as the clan's level allows, and hands the lead to one of them: every
// member hears only of the new master.
TEST_F(StandinClans, TheMasterPromotesWithinTheLimitAndHandsOver) {
    standin::Account& lola = HouseBot("Lucky Lola");
    lola.State<ClanRole>().job = standin::kClanMember;
    Member me = Join("device", standin::kClanMaster);
    Member watcher = Join("watcher", standin::kClanMember);
    standin::Account& marco = HouseBot("Ace Marco");
    standin::Account& ben = HouseBot("Big Ben");
    using Ack = CLLSGuildJobUpdateAck;
    EXPECT_EQ(Code(me.lobby->Ask<Ack>(CLLSGuildJobUpdateReq(ben.usn, 2))), kNotThatRight);  // not a co-leader
    // At level 1 there is one seat, and Marco has it.
    EXPECT_EQ(Code(me.lobby->Ask<Ack>(CLLSGuildJobUpdateReq(ben.usn, 1))), 3);
    EXPECT_EQ(JobOf(ben), standin::kClanMember);
    EXPECT_EQ(Code(me.lobby->Ask<Ack>(CLLSGuildJobUpdateReq(marco.usn, 0))), 0);
    EXPECT_EQ(watcher.lobby->Await<Ack>().m_i64JobUsn, marco.usn);
    EXPECT_EQ(Code(me.lobby->Ask<Ack>(CLLSGuildJobUpdateReq(ben.usn, 1))), 0);
    EXPECT_EQ(watcher.lobby->Await<Ack>().m_i64JobUsn, ben.usn);

    const Ack handedOver = me.lobby->Ask<Ack>(CLLSGuildJobUpdateReq(ben.usn, 2));
    EXPECT_EQ(Code(handedOver), 0);
    EXPECT_EQ(handedOver.m_byJob, 2);
    const Ack heard = watcher.lobby->Await<Ack>();
    EXPECT_EQ(heard.m_i64JobUsn, ben.usn);
    EXPECT_EQ(heard.m_byJob, 2);
    EXPECT_EQ(JobOf(ben), standin::kClanMaster);
    EXPECT_EQ(JobOf(me.account), standin::kClanMember);
    EXPECT_EQ(watcher.lobby->unreadCount(), 0);
    // The old master has no rights left.
    EXPECT_EQ(Code(me.lobby->Ask<Ack>(CLLSGuildJobUpdateReq(lola.usn, 1))), kNoRight);
}

// A master leaves only when alone, and then the clan closes; any other member simply goes.
TEST_F(StandinClans, AMasterLeavesOnlyTheLastAndClosesTheClan) {
    WireClient lobby = Connect();
    const CLLSLoginAck login = lobby.LogIn("device");
    standin::Account& me = *servers.casino().accounts.Find(login.m_usn);
    me.SetBalance(standin::Currency::Gems, 150, "test");
    CLLSGuildCreateReq found;
    found.m_szGuildName = "Lucky Stars";
    found.m_sSimbol = 4;
    found.m_byIsInvite = 2;
    found.m_nConditionUserLevel = 30;
    found.m_byGuildGuard = 14;
    const auto founded = lobby.Ask<CLLSGuildCreateAck>(found);
    ASSERT_EQ(Code(founded), 0);
    EXPECT_EQ(me.Balance(standin::Currency::Gems), 50);
    EXPECT_EQ(me.Ledger().back().amount, BigInteger(-100));
    const int clan = founded.m_nGuildIndex;
    EXPECT_EQ(ClanOf(me), clan);
    EXPECT_EQ(JobOf(me), standin::kClanMaster);

    // Bots ask to join an invite-only clan; one is let in, the other turned down.
    const auto asking = lobby.Ask<CLLSGuildInviteInfoAck>(CLLSGuildInviteInfoReq());
    ASSERT_EQ(asking.m_GuildInviteInfoList.size(), 2u);
    EXPECT_GT(asking.m_GuildInviteInfoList[0].m_nExitTime, servers.casino().now());
    const int64_t pixie = asking.m_GuildInviteInfoList[0].m_i64USN;
    const int64_t hopper = asking.m_GuildInviteInfoList[1].m_i64USN;
    using Select = CLLSGuildInviteSelectAck;
    EXPECT_EQ(Code(lobby.Ask<Select>(CLLSGuildInviteSelectReq(pixie, 0))), 0);
    EXPECT_EQ(Code(lobby.Ask<Select>(CLLSGuildInviteSelectReq(hopper, 1))), 0);
    EXPECT_EQ(Code(lobby.Ask<Select>(CLLSGuildInviteSelectReq(hopper, 0))), 1);
    EXPECT_EQ(ClanOf(*servers.casino().accounts.Find(pixie)), clan);
    EXPECT_EQ(ClanOf(*servers.casino().accounts.Find(hopper)), 0);

    // Same name, whatever the case; not enough gems for a second clan either way.
    WireClient other = Connect();
    standin::Account& rival = *servers.casino().accounts.Find(other.LogIn("other").m_usn);
    rival.SetBalance(standin::Currency::Gems, 99, "test");
    found.m_szGuildName = "Other Stars";
    EXPECT_EQ(Code(other.Ask<CLLSGuildCreateAck>(found)), 2);
    rival.SetBalance(standin::Currency::Gems, 100, "test");
    found.m_szGuildName = "LUCKY STARS";
    EXPECT_EQ(Code(other.Ask<CLLSGuildCreateAck>(found)), 3);
    found.m_szGuildName = "Lucky;Stars";
    EXPECT_EQ(Code(other.Ask<CLLSGuildCreateAck>(found)), 4);
    EXPECT_EQ(rival.Balance(standin::Currency::Gems), 100);

    EXPECT_EQ(Code(lobby.Ask<CLLSGuildLeaveAck>(CLLSGuildLeaveReq())), 4);
    EXPECT_EQ(Code(lobby.Ask<CLLSGuildExpellAck>(CLLSGuildExpellReq(pixie))), 0);
    EXPECT_EQ(Code(lobby.Ask<CLLSGuildLeaveAck>(CLLSGuildLeaveReq())), 0);
    const auto left = lobby.Await<CLLSGuildIdUpdateAck>();
    EXPECT_EQ(left.m_PGuildInfo.m_nGuildIndex, 0);
    EXPECT_EQ(left.m_UpdateType, 2);
    EXPECT_EQ(ClanOf(me), 0);
    EXPECT_EQ(standin::FounderOf(servers.casino(), clan), nullptr);
}

// The house's clans hold their names, those of the search and of the rankings alike, even before anyone
// has looked for a clan; a refused name costs nothing.
TEST_F(StandinClans, AHouseClansNameIsTakenWhateverTheCase) {
    WireClient lobby = Connect();
    standin::Account& me = *servers.casino().accounts.Find(lobby.LogIn("device").m_usn);
    me.SetBalance(standin::Currency::Gems, 100, "test");
    CLLSGuildCreateReq found;
    found.m_byIsInvite = 1;
    for (const char* name : {"royal flush", "Night Owls", "HIGH ROLLERS", "Golden Aces", "midnight foxes"}) {
        found.m_szGuildName = name;
        EXPECT_EQ(Code(lobby.Ask<CLLSGuildCreateAck>(found)), 3) << name;
    }
    EXPECT_EQ(me.Balance(standin::Currency::Gems), 100);
    EXPECT_EQ(ClanOf(me), 0);
    found.m_szGuildName = "Night Owls Two";
    EXPECT_EQ(Code(lobby.Ask<CLLSGuildCreateAck>(found)), 0);
}

// A player left behind in a clan that has no keeper any more is not taken into the next clan founded.
TEST_F(StandinClans, ANewClanTakesInNobodyLeftBehindInAnOldOne) {
    WireClient lobby = Connect();
    standin::Account& me = *servers.casino().accounts.Find(lobby.LogIn("device").m_usn);
    me.SetBalance(standin::Currency::Gems, 100, "test");
    standin::Account& left = standin::Bot(servers.casino(), "Pixie Pat");
    left.State<ClanMembership>().clan = 100;
    CLLSGuildCreateReq found;
    found.m_szGuildName = "Fresh Start";
    found.m_byIsInvite = 1;
    const auto founded = lobby.Ask<CLLSGuildCreateAck>(found);
    ASSERT_EQ(Code(founded), 0);
    EXPECT_NE(founded.m_nGuildIndex, 100);
    const std::vector<standin::Account*> members =
        standin::MembersOf(servers.casino(), founded.m_nGuildIndex);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0], &me);
}

// The first page holds the notices and the newest posts; later pages go back from the oldest one held.
TEST_F(StandinClans, TheBoardPagesBackwardsByKind) {
    Member me = Join("device", standin::kClanMember);
    for (int i = 0; i < 25; ++i)
        standin::BotPosts(servers.casino(), kHouseClan, 2, "Post", "Number " + std::to_string(i));
    for (int i = 0; i < 25; ++i) me.lobby->Await<CLLSGuildBoardWriteNt>();
    const auto first = me.lobby->Ask<CLLSGuildBoardSelectAck>(CLLSGuildBoardSelectReq(0, 0));
    const auto notices =
        std::ranges::count_if(first.m_dataArray, [](const auto& post) { return post.writeType == 1; });
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(first.m_dataArray.size(), 21u);
    EXPECT_EQ(first.m_dataArray[1].contents, "Number 24");
    const int64_t oldest = first.m_dataArray.back().boardIdx;
    const auto older = me.lobby->Ask<CLLSGuildBoardSelectAck>(CLLSGuildBoardSelectReq(2, oldest));
    ASSERT_EQ(older.m_dataArray.size(), 6u);  // four more of the bots', and the house's first post
    EXPECT_TRUE(
        std::ranges::all_of(older.m_dataArray, [&](const auto& post) { return post.boardIdx < oldest; }));
    EXPECT_TRUE(
        me.lobby->Ask<CLLSGuildBoardSelectAck>(CLLSGuildBoardSelectReq(2, older.m_dataArray.back().boardIdx))
            .m_dataArray.empty());
}

}  // namespace

namespace {

// A member always has three missions of the table, each ending later; one that ends makes way for the next.
TEST_F(StandinClans, MissionsAreNeverMissingAndRenewOnTheirEnd) {
    Member me = Join("device", standin::kClanMember);
    const auto first = me.lobby->Ask<CLLSGuildMissionInfoAck>(CLLSGuildMissionInfoReq());
    EXPECT_EQ(first.m_Result, 0);
    ASSERT_EQ(first.m_vecPGuildMission.size(), 3u);
    const int now = servers.casino().now();
    for (const PGUILD_MISSION_INFO& mission : first.m_vecPGuildMission) {
        EXPECT_GE(mission.m_nGuildMissionID, 1);
        EXPECT_LE(mission.m_nGuildMissionID, 6);
        EXPECT_GT(mission.m_nDeleteTime, now);
    }
    standin::MissionsOf(servers.casino(), kHouseClan).at(0).end = now;
    const auto later = me.lobby->Ask<CLLSGuildMissionInfoAck>(CLLSGuildMissionInfoReq());
    ASSERT_EQ(later.m_vecPGuildMission.size(), 3u);
    EXPECT_EQ(later.m_vecPGuildMission[0].m_nGuildMissionID, first.m_vecPGuildMission[1].m_nGuildMissionID);
    EXPECT_EQ(later.m_vecPGuildMission[2].m_nGuildMissionID, 4);
    for (const PGUILD_MISSION_INFO& mission : later.m_vecPGuildMission)
        EXPECT_GT(mission.m_nDeleteTime, servers.casino().now());

    // A bet counts for the missions of its game only, and a star pays every member and the clan.
    standin::CountClanBet(me.account, standin::kClanMissionBlackjack, 0, BigInteger(8'000'000));
    const auto& runs = standin::MissionsOf(servers.casino(), kHouseClan);
    const auto blackjack = std::ranges::find(runs, 3, &standin::ClanMissionRun::id);
    ASSERT_NE(blackjack, runs.end());
    EXPECT_EQ(blackjack->done, "8000000");
    EXPECT_EQ(blackjack->star, 0);
    EXPECT_EQ(std::ranges::find(runs, 2, &standin::ClanMissionRun::id)->done, "0");
    const auto bonuses = me.lobby->Ask<CLLSGuildBonusListAck>(CLLSGuildBonusListReq()).m_GuildBonusList;
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(bonuses[0].m_sBonusType, standin::kClanBonusMission);
    EXPECT_EQ(bonuses[0].m_wszContentValue2, "3");
    EXPECT_EQ(HouseBot("Big Ben").State<standin::ClanBonuses>().bonuses.size(), 1u);

    // Without a clan there are none, and that is said.
    me.account.State<ClanMembership>().clan = 0;
    EXPECT_EQ(me.lobby->Ask<CLLSGuildMissionInfoAck>(CLLSGuildMissionInfoReq()).m_Result, 2);
}

// Bonuses are paid once: asking for none pays nothing, asking again for those paid is refused.
TEST_F(StandinClans, BonusesArePaidOnce) {
    Member me = Join("device", standin::kClanMember);
    standin::GiveClanBonus(me.account, standin::kClanBonusGift, "Ace Marco", "", BigInteger(1000));
    standin::GiveClanBonus(me.account, standin::kClanBonusLevelUp, "2", "", BigInteger(5000));
    const BigInteger before = me.account.Balance();
    const auto none = me.lobby->Ask<CLLSGuildBonusRecvAck>(CLLSGuildBonusRecvReq(std::vector<int32_t>{}));
    EXPECT_EQ(none.m_Result, 0);
    EXPECT_EQ(none.m_wszRewardMoney, "0");
    const auto both = me.lobby->Ask<CLLSGuildBonusRecvAck>(CLLSGuildBonusRecvReq({1, 2}));
    EXPECT_EQ(both.m_wszRewardMoney, "6000");
    EXPECT_EQ(me.account.Balance(), before + 6000);
    EXPECT_EQ(me.lobby->Ask<CLLSGuildBonusRecvAck>(CLLSGuildBonusRecvReq({1})).m_Result, 8);
    EXPECT_EQ(me.account.Balance(), before + 6000);
    EXPECT_TRUE(me.lobby->Ask<CLLSGuildBonusListAck>(CLLSGuildBonusListReq()).m_GuildBonusList.empty());
}

}  // namespace
