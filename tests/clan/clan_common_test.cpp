/*
 * Checks the clan sums, texts and orderings on small records made by hand. ClanCommon and DB keep
 * their state in static places, so the fixture loads the tables, publishes a login reply and
 * empties the lists before a test fills them, mostly through Mission and Post. Read posts and seen
 * requests are kept in StoredSettings as numbers that each end in a bar, so those tests write the
 * stored string first and compare it afterwards.
 */
#include "clan/clan_common.h"

#include <gmock/gmock.h>

#include "clan/guild_module.h"
#include "framework/utc_timer.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/reserved_records.h"
#include "net/lobby/session.h"
#include "platform/io/stored_settings.h"
#include "support/tables.h"

namespace {

class ClanSums : public testing::Test {
protected:
    ClanSums() {
        LoadRealTables();
        DB::Packet().cllsLoginAck.set_value(login);
        ClanCommon::m_ClanBonusInfoList.clear();
        ClanCommon::m_ClanBoardList.clear();
        ClanCommon::m_ClanInviteReqeustList.clear();
        DB::Account().guildMissionList.Clear();
    }

    // The target goes into the table and the progress into the account, and the id joins the two.
    // Each call therefore takes an id of its own.
    static void Mission(int id, std::string target, std::string done) {
        const auto row = New<ClanMissionTable>();
        row->index = id;
        row->value = BigInteger::Parse(target);
        DB::Table().ClanMissionTable.value()->Add(id, row);
        DB::Account().guildMissionList.Add(
            New<PGUILD_MISSION_INFO>(PGUILD_MISSION_INFO{id, std::move(done)}));
    }

    static void Post(int64_t id, int hoursAgo, uint8_t type = 2) {
        const auto post = New<GUILD_BOARD_DATA>();
        post->boardIdx = id;
        post->writeType = type;
        // Server time is in seconds, so 25 hours ago is 90000 seconds back.
        post->writeTime = UTCTimer::instance().serverTime() - hoursAgo * 3600;
        ClanCommon::m_ClanBoardList.push_back(post);
    }

    // Shared with DB::Packet, so a field changed here in the middle of a test is what the clan
    // code reads next.
    Ref<CLLSLoginAck> login = New<CLLSLoginAck>();
};

TEST_F(ClanSums, TheLobbyButtonPointsAtBonusThenMissionThenDonation) {
    // With no clan index in the login reply the answer is 0 or 10, depending on the flag alone.
    EXPECT_EQ(ClanCommon::GetStateClanButton(true), 0);
    EXPECT_EQ(ClanCommon::GetStateClanButton(false), 10);

    login->m_nGuildIndex = 7;
    ClanCommon::m_MyClanInfo = New<PGUILD_INFO>();
    ClanCommon::m_MyClanInfo->m_nGuildLevel = 3;
    ClanCommon::m_MyMemberInfo = New<PGUILD_MEMBER_INFO>();
    // A time still ahead keeps the donation closed, so the checks that follow see the bonus and
    // the mission first.
    ClanCommon::m_MyMemberInfo->m_tDonationInitTime = UTCTimer::instance().serverTime() + 60;
    Mission(901, "1000000", "999000");
    ClanCommon::m_ClanBonusInfoList.push_back(New<PGUILD_BONUS_INFO>());
    // The bonus wins although the mission is open too; with the bonus gone the mission shows as 2.
    EXPECT_EQ(ClanCommon::GetStateClanButton(true), 1);
    ClanCommon::m_ClanBonusInfoList.clear();
    EXPECT_EQ(ClanCommon::GetStateClanButton(true), 2);

    DB::Account().guildMissionList.Clear();
    Mission(902, "1000000", "1000000");
    // The mission is complete and the donation still closed, so nothing is left to point at. A
    // time of 0 lies in the past and opens the donation.
    EXPECT_EQ(ClanCommon::GetStateClanButton(true), 10);
    ClanCommon::m_MyMemberInfo->m_tDonationInitTime = 0;
    EXPECT_EQ(ClanCommon::GetStateClanButton(true), 3);
}

TEST_F(ClanSums, ProgressIsCountedInWholeThousands) {
    // Both numbers lose their last three digits before the division. Thus 999 counts as 0, a
    // target of 999 gives 0 and no division by zero, anything above the target stops at 1, and an
    // empty text gives 0.
    const struct {
        const char* target;
        const char* done;
        float ratio;
    } cases[] = {
        {"1000000", "999", 0},     {"1000000", "500000", 0.5f},
        {"1000000", "2000000", 1}, {"999", "5000", 0},
        {"", "5000", 0},           {"4000", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ClanCommon::GetMissionProgressRatio(c.target, c.done), c.ratio)
            << c.target << " " << c.done;
}

TEST_F(ClanSums, TheBankGivesTheLevelAndTheWayThroughIt) {
    // Level 1 is left at 500 million, level 2 at 2 billion, level 20 at 200 billion.
    EXPECT_EQ(ClanCommon::GetClanLevel("0"), 1);
    // A level is left as soon as its limit is reached, not when it is passed. Past the last level
    // the answer is 0.
    EXPECT_EQ(ClanCommon::GetClanLevel("500000000"), 2);
    EXPECT_EQ(ClanCommon::GetClanLevel("200000000000"), 0);
    // Counted from the start of the level: 1250 million is 750 million into the 1500 million
    // between 500 million and 2 billion, hence one half.
    EXPECT_FLOAT_EQ(ClanCommon::GetClanLevelExpRatio("1250000000"), 0.5f);
    EXPECT_FLOAT_EQ(ClanCommon::GetClanLevelExpRatio("200000000000"), 0);
    // A level handed in is used in place of the one the bank would give: 20 counts as full and 0
    // as empty.
    EXPECT_FLOAT_EQ(ClanCommon::GetClanLevelExpRatio("0", 20), 1);
    EXPECT_FLOAT_EQ(ClanCommon::GetClanLevelExpRatio("0", 0), 0);
}

TEST_F(ClanSums, PostsOlderThanADayStartReadAndReadingOneIsKept) {
    // 777 is not on the board and x is no number; loading drops both, and the string it writes
    // back holds neither.
    StoredSettings::SetString("clanboard", "777|x|");
    Post(5120, 23);
    Post(5123, 25);
    Post(4988, 1, 1);
    ClanCommon::LoadClanBoardListState();
    EXPECT_FALSE(ClanCommon::GetBoardListState(5120));
    EXPECT_TRUE(ClanCommon::GetBoardListState(5123));
    EXPECT_EQ(StoredSettings::GetString("clanboard"), "5123|");

    ClanCommon::UpdateBoardListState(5120);
    // There is no post 1 on the board, so it is not marked and the string stays free of it.
    ClanCommon::UpdateBoardListState(1);
    EXPECT_EQ(StoredSettings::GetString("clanboard"), "5120|5123|");

    ClanCommon::SortBoardList();
    std::vector<int64_t> order;
    for (const auto& post : ClanCommon::m_ClanMainBoardList) order.push_back(post->boardIdx);
    // Type 1 comes first, then the higher number. Age does not decide: 5123 is the older of the
    // last two.
    EXPECT_THAT(order, testing::ElementsAre(4988, 5123, 5120));
}

TEST_F(ClanSums, OnlyRequestsNotSeenBeforeAreNew) {
    StoredSettings::SetString("claninvite", "");
    EXPECT_FALSE(ClanCommon::IsNewClanInviteList());
    for (const int64_t usn : {11, 12})
        ClanCommon::m_ClanInviteReqeustList.push_back(New<PGUILD_INVITE_INFO>(usn));
    ClanCommon::SaveClanInviteList();
    EXPECT_EQ(StoredSettings::GetString("claninvite"), "11|12|");
    ClanCommon::m_ClanInviteReqeustList.push_back(New<PGUILD_INVITE_INFO>(13));
    EXPECT_TRUE(ClanCommon::IsNewClanInviteList());
    // Keeps just request 11, which was saved. A list that has shrunk holds nothing new, even
    // though it differs from the stored one.
    ClanCommon::m_ClanInviteReqeustList.erase(ClanCommon::m_ClanInviteReqeustList.begin() + 1,
                                              ClanCommon::m_ClanInviteReqeustList.end());
    EXPECT_FALSE(ClanCommon::IsNewClanInviteList());
}

TEST_F(ClanSums, TextsAndLookups) {
    EXPECT_EQ(ClanCommon::GetChangeRankText(-3, true), "[F6220D]▼ 3");
    EXPECT_EQ(ClanCommon::GetChangeRankText(2), "[188F12]+ 2");
    EXPECT_EQ(ClanCommon::GetChangeRankText(0), "[7F7F7F]-");
    EXPECT_EQ(ClanCommon::GetClanRankName(2), "JADE III");
    // 14 is the last rank of this scale; a number past it gives an empty name. GUILD_MODULE counts
    // on another scale, so the two must not be exchanged.
    EXPECT_EQ(ClanCommon::GetClanRankName(14), "VORIN I");
    EXPECT_EQ(ClanCommon::GetClanRankName(15), "");
    EXPECT_EQ(GUILD_MODULE::GetRankingName(5), "CRYSTAL III");
    EXPECT_EQ(GUILD_MODULE::GetRankingName(1), "CLASSIC I");
    EXPECT_EQ(GUILD_MODULE::GetRankingName(0), "");
    EXPECT_EQ(ClanCommon::GetConditionAutoBanishDay(ClanCommon::CLAN_CONDITION_AUTO_BAN_DAYS{9}), 14);
    // 45 has no entry of its own and falls back to LEVEL_0, while 100 matches one.
    EXPECT_EQ(ClanCommon::GetConditionLevelRestrictIndex(45),
              ClanCommon::CLAN_CONDITION_LEVEL_RESTRICT::LEVEL_0);
    EXPECT_EQ(ClanCommon::GetConditionLevelRestrictIndex(100),
              ClanCommon::CLAN_CONDITION_LEVEL_RESTRICT::LEVEL_100);

    PGUILD_MEMBER_INFO a{.m_wszContributeChips = "10", .m_wszRankPoint = "5"};
    PGUILD_MEMBER_INFO b{.m_wszContributeChips = "90", .m_wszRankPoint = "5"};
    // The rank points are equal, so the chips decide and b, with 90, goes first. The job set below
    // outweighs them: a, with job 2, then leads despite its 10 chips.
    EXPECT_EQ(ClanCommon::m_sortMemberList.Compare(a, b), 1);
    b.m_byJob = 0, a.m_byJob = 2;
    EXPECT_EQ(ClanCommon::m_sortMemberList.Compare(a, b), -1);
}

TEST_F(ClanSums, MemberSortKeysAndBattleRewards) {
    PGUILD_MEMBER_INFO lola{.m_wszNickName = "Lola", .m_wszRankPoint = "15", .m_byJob = 2};
    // The points are padded to four digits so that the keys sort as text: 15 becomes 0015. A
    // longer number is kept whole.
    EXPECT_EQ(GUILD_MODULE::GetMemberSortValue(lola), "2/0015/Lola");
    lola.m_wszRankPoint = "123456";
    Guild_Data row(0, lola);
    EXPECT_EQ(GUILD_MODULE::GetMemberSortValue(row), "2/123456/Lola/1");
    row.isbutton = true;
    // A row that is a button ends in 0 and another in 1, so the button comes first among rows with
    // otherwise equal keys.
    EXPECT_EQ(GUILD_MODULE::GetMemberSortValue(row), "2/123456/Lola/0");

    // Nothing publishes the battle rewards: a lookup finds none until a row is there.
    EXPECT_EQ(ClanCommon::GetClanBattleRewardPoint(2, 1), 0);
    EXPECT_FALSE(ClanCommon::GetClanBattleRewardData(2, 1));
    auto& rewards = DB::Table().ClanBattleRanRewardInfo;
    // The table outlives the test, so its list is kept here and put back at the end.
    const auto kept = rewards.list();
    rewards.set_list(New<std::vector<Ref<ClanBattleRankingRewardInfoTable>>>());
    // Ranking 3 goes in before ranking 1, which shows that a lookup goes by class and ranking, not
    // by position.
    rewards.Add(New<ClanBattleRankingRewardInfoTable>(
        ClanBattleRankingRewardInfoTable{.class_type = 2, .ranking = 3, .point = 40}));
    rewards.Add(New<ClanBattleRankingRewardInfoTable>(
        ClanBattleRankingRewardInfoTable{.class_type = 2, .ranking = 1, .point = 90}));
    EXPECT_EQ(ClanCommon::GetClanBattleRewardPoint(2, 1), 90);
    EXPECT_EQ(ClanCommon::GetClanBattleRewardData(2, 3)->point, 40);
    EXPECT_EQ(ClanCommon::GetClanBattleRewardPoint(1, 1), 0);
    rewards.set_list(kept);
}

}  // namespace
