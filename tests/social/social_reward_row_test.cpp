/*
 * Checks a row of the reward window that names a friend and the comps earned through that friend.
 * The row reads the window's shared friend list by index, so the test fills that list directly,
 * without opening the window.
 */
#include "lobby/daily/window_reward.h"
#include "net/records/friend_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "social/buddy/scroll_social_reward.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"

namespace {

class SocialRewardRowTest : public UiTour {};

TEST_F(SocialRewardRowTest, ARowShowsItsFriendAndTheCompsEarned) {
    const Handle<Node> node = FixtureBlueprint(R"(
        <Widget name="Reward3" size="400 60">
          <Label name="Label_Name" text="placeholder"/>
          <Node name="SocialReserve"><Label name="Label"/></Node>
        </Widget>)")
                                  ->Instantiate(gui->node());
    const Handle<Scroll_SocialReward> row = node->AddComponent<Scroll_SocialReward>();
    row->Init(0);
    // Init wipes the blueprint's placeholder, so a row without data yet shows no stale name.
    EXPECT_EQ(node->Get<UxLabel>("Label_Name")->text(), "");

    // Assigning replaces whatever the shared list held, leaving index 0 as its one valid row.
    WINDOW_Reward::friendList() = {New<FRIEND_INFO>(FRIEND_INFO{.m_szNickName = "[ff0000]Rex[-]"})};
    WINDOW_Reward::friendList()[0]->m_wszSocialCompReward = "1500000";
    EXPECT_FALSE(row->IsInData(1));
    EXPECT_FALSE(row->IsInData(-1));
    ASSERT_TRUE(row->SetIndexAndUpdateData(0));
    EXPECT_EQ(node->Get<UxLabel>("Label_Name")->text(), "[ff0000]Rex[-]");
    // The amount arrives as a decimal string and is shortened to millions with three decimals:
    // 1500000 gives 1.500M.
    EXPECT_EQ(node->Get<UxLabel>("SocialReserve/Label")->text(), "1.500M");
}

}  // namespace
