/*
 * Logs a member of clan 7 into a simulated lobby and drives GuildNetworkControl through loads,
 * refusals, mission shares and an update. LoadClan runs as a job and reports through the ClanLoad
 * handed to it, while the members go to ClanCommon's home list or to the account's list. Tests
 * that need the home members load the own clan first, because that list supplies the names and
 * numbers they compare.
 */
#include "clan/guild_network_control.h"

#include <gmock/gmock.h>

#include "clan/clan_common.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "model/db.h"
#include "model/db/account.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_rewards.h"
#include "net/records/clan_records.h"
#include "standin/clan/talk.h"
#include "support/game_tour.h"

namespace {

using LoadType = eGUILD_LOAD_TYPE;

class ClanLoading : public GameTour {
protected:
    void SetUp() override {
        // The membership has to be part of the login, since the lobby that follows is entered with
        // it.
        LoginAs(Veteran().Named("Me").With<standin::ClanMembership>(
            [](auto& membership) { membership.clan = 7; }));
        WaitForLobby();
    }

    Ref<GuildNetworkControl::ClanLoad> Load(LoadType type, int clan,
                                            WINDOW_KEY requester = WINDOW_KEY::clan_main,
                                            bool infoOnly = false) {
        // The job and the caller share this object: the job fills it in, and the caller reads it
        // once the job has stopped.
        const auto load = New<GuildNetworkControl::ClanLoad>();
        const Ref<Job> job =
            Job::Make(GuildNetworkControl::instance()->LoadClan(type, clan, infoOnly, requester, load));
        // The limit has to exceed the load's own patience with a silent server, because one test
        // leaves a request unanswered.
        WaitFor("the load", [&] { return !job->isRunning(); }, 40);
        // Checked after every load, so a refused or unanswered one must also give the screen back
        // to the player.
        EXPECT_TRUE(MainScene::instance()->isTouchable());
        return load;
    }

    static std::vector<std::string> HomeMembers() {
        std::vector<std::string> names;
        for (const auto& member : ClanCommon::m_ConstantClanMemeberInfoList)
            names.push_back(member->m_wszNickName);
        return names;
    }
};

TEST_F(ClanLoading, TheOwnClanComesWithEveryMemberInOnePageMastersFirst) {
    // Clan 0 stands for the player's own clan, here the clan 7 of the login.
    const auto load = Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0);
    ASSERT_TRUE(load->isLoaded);
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_wszGuildName, "Royal Flush");
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_nGuildLevel, 1);
    EXPECT_THAT(HomeMembers(), testing::ElementsAre("Lucky Lola", "Ace Marco", "Ruby Rose", "Big Ben", "Me"));
    ASSERT_TRUE(ClanCommon::m_MyMemberInfo);
    EXPECT_EQ(ClanCommon::m_MyMemberInfo->m_wszNickName, "Me");
    // The same object, not a copy, so a change to the player's own entry shows in the list too.
    EXPECT_EQ(ClanCommon::m_MyMemberInfo.get(), ClanCommon::m_ConstantClanMemeberInfoList.back().get());
}

TEST_F(ClanLoading, RefusedAndUnansweredLoadsChangeNothing) {
    ASSERT_TRUE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);
    const auto before = ClanCommon::m_MyClanInfo;

    const auto noSuchClan = Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 99);
    EXPECT_FALSE(noSuchClan->isLoaded);
    // A refused load still carries the server's reply, so the caller can tell the reason.
    EXPECT_EQ(noSuchClan->info->m_Result, CLLSGuildInfoAck::ResultType::RET_GUILD_NOT_EXIST);
    EXPECT_FALSE(Load(LoadType::eGUILD_LOAD_TYPE_ANOTHER, 99)->isLoaded);

    // Set before the load, as it decides what happens to the next request of this type.
    servers.Next<CLLSGuildLoadReq>().Refuse<CLLSGuildInfoAck>(1);
    EXPECT_FALSE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);
    servers.Next<CLLSGuildLoadReq>().Ignore();
    EXPECT_FALSE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);

    // Compares the references: the clan info was not even replaced by an equal one.
    EXPECT_EQ(ClanCommon::m_MyClanInfo, before);
    EXPECT_EQ(HomeMembers().size(), 5u);
    // Five loads were started, the good one included, and each sent a single request; neither a
    // refusal nor silence leads to another try.
    EXPECT_EQ(servers.Count<CLLSGuildLoadReq>(), 5);
}

TEST_F(ClanLoading, MembersGoToTheWindowThatAskedForThem) {
    ASSERT_TRUE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);

    const auto other = Load(LoadType::eGUILD_LOAD_TYPE_ANOTHER, 8, WINDOW_KEY::guild_info);
    ASSERT_TRUE(other->isLoaded);
    EXPECT_EQ(other->info->m_GuildInfo.m_wszGuildName, "Night Owls");
    // Loading clan 8 for another window must leave the home list and the home clan untouched; its
    // four members are in the account's list.
    EXPECT_EQ(HomeMembers().size(), 5u);
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_wszGuildName, "Royal Flush");

    const auto rows = DB::Account().guildMemberList.items();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->m_byJob, 2);
    // Rows are numbered from 1, and the member with job 2 leads them.
    EXPECT_EQ(rows[0]->index, 1);
    EXPECT_EQ(DB::Account().Co_LeaderCount.value(), 1);
    EXPECT_TRUE(GuildNetworkControl::instance()->m_AnotherClanMemeberInfoAck);
}

// The leaders of a mission: every member, the largest share first (counted as a number, however many digits),
// a tie going to the higher role and then to the name later in the alphabet; the last entry of a member
// counts, and one of a player outside the clan is dropped.
TEST_F(ClanLoading, MissionLeadersAreEveryMemberByShareThenRoleThenName) {
    // The leaders are drawn from the home members, so these have to be there before a reply is
    // handled.
    ASSERT_TRUE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);
    const auto usnOf = [](std::string_view name) {
        for (const auto& member : ClanCommon::m_ConstantClanMemeberInfoList)
            if (member->m_wszNickName == name) return member->m_i64USN;
        // ASSERT cannot be used in a lambda that returns a value, so the failure is recorded and 0
        // handed back. It is written as int64_t because all returns must have the same type.
        ADD_FAILURE() << name;
        return int64_t{0};
    };
    const auto leaders = [](std::vector<PGUILD_MISSION_CONTRIBUTION> entries) {
        int calls = 0;
        const Handle<GuildNetworkControl> control = GuildNetworkControl::instance();
        // Hands the reply straight to the handler, without a server. The callback refers to the
        // local counter, so it is cleared before the lambda returns.
        control->OnCLLSGuildMissionContributionInfoAck_CallBack = {NoOwner, [&calls] { ++calls; }};
        const auto ack = New<CLLSGuildMissionContributionInfoAck>();
        ack->m_vecPGuildMissionContribution = std::move(entries);
        control->OnCLLSGuildMissionContributionInfoAck(ack);
        control->OnCLLSGuildMissionContributionInfoAck_CallBack = nullptr;
        EXPECT_EQ(calls, 1);
        std::vector<std::string> shown;
        for (const auto& entry : DB::Account().guildMissionContrivutionList.items())
            shown.push_back(entry->GuildMember.m_wszNickName + " " +
                            entry->GuildAchivement.m_wszContribution);
        return shown;
    };

    // With no entries everyone ties at 0, which leaves the role and then the name, from the end of
    // the alphabet, to give the order.
    EXPECT_THAT(leaders({}),
                testing::ElementsAre("Lucky Lola 0", "Ace Marco 0", "Ruby Rose 0", "Me 0", "Big Ben 0"));
    // 1000 stands before 900, though as text it would not. Ruby Rose and Me tie and go by name,
    // the second entry of Ace Marco replaces his 5 by 7, 987654321 belongs to nobody here, and
    // Lucky Lola has no entry and gets 0.
    EXPECT_THAT(
        leaders({{usnOf("Big Ben"), "900"},
                 {usnOf("Me"), "1000"},
                 {usnOf("Ace Marco"), "5"},
                 {987654321, "5000"},
                 {usnOf("Ruby Rose"), "1000"},
                 {usnOf("Ace Marco"), "7"}}),
        testing::ElementsAre("Ruby Rose 1000", "Me 1000", "Big Ben 900", "Ace Marco 7", "Lucky Lola 0"));

    // A refusal keeps the list and tells nobody.
    int calls = 0;
    GuildNetworkControl::instance()->OnCLLSGuildMissionContributionInfoAck_CallBack = {NoOwner,
                                                                                       [&calls] { ++calls; }};
    const auto refused = New<CLLSGuildMissionContributionInfoAck>();
    refused->m_Result = 1;
    GuildNetworkControl::instance()->OnCLLSGuildMissionContributionInfoAck(refused);
    GuildNetworkControl::instance()->OnCLLSGuildMissionContributionInfoAck_CallBack = nullptr;
    EXPECT_EQ(calls, 0);
    // The five rows are those of the last accepted reply.
    EXPECT_EQ(DB::Account().guildMissionContrivutionList.count(), 5);
}

// A symbol goes out as its low eight bits.
TEST_F(ClanLoading, AClanSymbolIsSentAsItsLowEightBits) {
    GuildNetworkControl::instance()->Request_CLLSGuildUpdateReq(300, 1, 30, 3);
    // The request goes out on its own time, so the test waits until the server has it before
    // reading it.
    WaitFor("the update", [&] { return !servers.Received<CLLSGuildUpdateReq>().empty(); }, 5);
    const CLLSGuildUpdateReq sent = servers.Received<CLLSGuildUpdateReq>().at(0);
    // 300 is 256 + 44, and the low eight bits keep the 44.
    EXPECT_EQ(sent.m_sSimbol, 44);
    EXPECT_EQ(sent.m_byIsInvite, 1);
    EXPECT_EQ(sent.m_nConditionUserLevel, 30);
    EXPECT_EQ(sent.m_byGuildGuard, 3);
}

}  // namespace
