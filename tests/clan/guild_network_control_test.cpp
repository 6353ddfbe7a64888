#include "clan/guild_network_control.h"

#include <gmock/gmock.h>

#include "clan/clan_common.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "model/db.h"
#include "model/db/account.h"
#include "net/lobby/clan.h"
#include "standin/clan/talk.h"
#include "support/game_tour.h"

namespace {

using LoadType = eGUILD_LOAD_TYPE;

class ClanLoading : public GameTour {
protected:
    void SetUp() override {
        LoginAs(Veteran().Named("Me").With<standin::ClanMembership>(
            [](auto& membership) { membership.clan = 7; }));
        WaitForLobby();
    }

    Ref<GuildNetworkControl::ClanLoad> Load(LoadType type, int clan,
                                            WINDOW_KEY requester = WINDOW_KEY::clan_main,
                                            bool infoOnly = false) {
        const auto load = New<GuildNetworkControl::ClanLoad>();
        const Ref<Job> job =
            Job::Make(GuildNetworkControl::instance()->LoadClan(type, clan, infoOnly, requester, load));
        WaitFor("the load", [&] { return !job->isRunning(); }, 40);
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
    const auto load = Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0);
    ASSERT_TRUE(load->isLoaded);
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_wszGuildName, "Royal Flush");
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_nGuildLevel, 1);
    EXPECT_THAT(HomeMembers(), testing::ElementsAre("Lucky Lola", "Ace Marco", "Ruby Rose", "Big Ben", "Me"));
    ASSERT_TRUE(ClanCommon::m_MyMemberInfo);
    EXPECT_EQ(ClanCommon::m_MyMemberInfo->m_wszNickName, "Me");
    EXPECT_EQ(ClanCommon::m_MyMemberInfo.get(), ClanCommon::m_ConstantClanMemeberInfoList.back().get());
}

TEST_F(ClanLoading, RefusedAndUnansweredLoadsChangeNothing) {
    ASSERT_TRUE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);
    const auto before = ClanCommon::m_MyClanInfo;

    const auto noSuchClan = Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 99);
    EXPECT_FALSE(noSuchClan->isLoaded);
    EXPECT_EQ(noSuchClan->info->m_Result, CLLSGuildInfoAck::ResultType::RET_GUILD_NOT_EXIST);
    EXPECT_FALSE(Load(LoadType::eGUILD_LOAD_TYPE_ANOTHER, 99)->isLoaded);

    servers.Next<CLLSGuildLoadReq>().Refuse<CLLSGuildInfoAck>(1);
    EXPECT_FALSE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);
    servers.Next<CLLSGuildLoadReq>().Ignore();
    EXPECT_FALSE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);

    EXPECT_EQ(ClanCommon::m_MyClanInfo, before);
    EXPECT_EQ(HomeMembers().size(), 5u);
    EXPECT_EQ(servers.Count<CLLSGuildLoadReq>(), 5);
}

TEST_F(ClanLoading, MembersGoToTheWindowThatAskedForThem) {
    ASSERT_TRUE(Load(LoadType::eGUILD_LOAD_TYPE_NORMAL, 0)->isLoaded);

    const auto other = Load(LoadType::eGUILD_LOAD_TYPE_ANOTHER, 8, WINDOW_KEY::guild_info);
    ASSERT_TRUE(other->isLoaded);
    EXPECT_EQ(other->info->m_GuildInfo.m_wszGuildName, "Night Owls");
    EXPECT_EQ(HomeMembers().size(), 5u);
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_wszGuildName, "Royal Flush");

    const auto rows = DB::Account().guildMemberList.items();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->m_byJob, 2);
    EXPECT_EQ(rows[0]->index, 1);
    EXPECT_EQ(DB::Account().Co_LeaderCount.value(), 1);
    EXPECT_TRUE(GuildNetworkControl::instance()->m_AnotherClanMemeberInfoAck);
}

}  // namespace
