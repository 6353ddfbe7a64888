/*
 * Runs one social friend row through five friends who differ in login state, time away and gift
 * time, and checks which parts it shows. The friends are filed in the account model in two places,
 * the records by number and the list of numbers under the social friend status. The row is then
 * stepped through that list by index, so the order of the cases is the order of the rows.
 */
#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "model/define/social_enums.h"
#include "net/records/friend_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "social/friends/scroll_social_friend.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class SocialFriendRowTest : public UiTour {
protected:
    // Builds the row under the GUI root and keeps its node in row, which Shows and the label
    // checks read afterwards; call it before either.
    Handle<Scroll_SocialFriend> MakeRow() {
        row = FixtureBlueprint(R"(
            <Widget name="Player1" size="800 80">
              <Hotspot name="BgIMG" size="70 70">
                <Widget name="IMG_Blank" size="60 60"/>
                <Texture name="IMG" size="60 60" active="false"/>
              </Hotspot>
              <Widget name="Level" size="40 30"><Label name="Label_Level" size="40 30"/></Widget>
              <Node name="IcoTier"/>
              <Label name="Label_Name" size="250 34"/>
              <Label name="Label_Chips" size="150 26"/>
              <Label name="Label_Online" size="150 26"/>
              <Label name="Label_Last" size="150 26"/>
              <Widget name="IcoReward" size="40 40"><Label name="Label" size="110 28"/></Widget>
              <Hotspot name="BtnCallup" size="132 54"><Label name="Label" size="120 40"/></Hotspot>
              <Hotspot name="BtnUnfriend" size="120 54"><Label name="Label" size="110 40"/></Hotspot>
            </Widget>)")
                  ->Instantiate(gui->node());
        const Handle<Scroll_SocialFriend> item = row->AddComponent<Scroll_SocialFriend>();
        item->Init(0);
        return item;
    }

    // Files the friends as the model does: one record each, and their numbers under the social friends.
    static void File(const std::vector<FRIEND_INFO>& friends) {
        // The list carries numbers alone, so a friend needs both entries: the number gives the row
        // its place, the record its content.
        const auto numbers = New<std::vector<int64_t>>();
        for (const FRIEND_INFO& each : friends) {
            DB::Account().myfriendInfo.SetAt(each.m_usn, New<FRIEND_INFO>(each));
            numbers->push_back(each.m_usn);
        }
        DB::Account().myfriendStatusInfo.SetAt(FRIEND_STATUS::SOCIAL_FRIEND, numbers);
    }

    bool Shows(std::string_view path) const { return row->Get(path)->activeSelf(); }

    Handle<Node> row;
};

// A friend away for more than two whole days whose gift time has come can be called up; until then the row
// shows what the friend's play earned the player.
TEST_F(SocialFriendRowTest, AFriendLongAwayCanBeCalledUp) {
    // Both times are offsets in seconds from one reading of the clock: away counts back to the
    // last login, and a negative giftIn means the gift time has passed.
    struct Case {
        uint8_t loginState;
        int away;
        int giftIn;
        bool callsUp;
        std::string last;
    };
    // Each case but the third fails one condition for calling up: the first friend is online, the
    // second is an hour short of three days and so counts as two, the fourth has an hour to go
    // until the gift, and the last left 40 seconds ago. The texts use the largest whole unit, so 2
    // days and 23 hours read 2D.
    const std::vector<Case> cases{
        {1, 5 * kDay, -kHour, false, ""},       {0, 2 * kDay + 23 * kHour, -kHour, false, "Seen 2D"},
        {0, 3 * kDay, -kHour, true, "Seen 3D"}, {0, 3 * kDay, kHour, false, "Seen 3D"},
        {0, 40, -kHour, false, "Seen 40S"},
    };
    LoadRealTables();
    const int now = UTCTimer::instance().serverTime();
    std::vector<FRIEND_INFO> friends;
    for (const Case& each : cases) {
        FRIEND_INFO& info = friends.emplace_back();
        // emplace_back has already grown the list, so the numbers run from 501 to 505.
        info.m_usn = 500 + static_cast<int64_t>(friends.size());
        info.m_byStatus = static_cast<uint8_t>(FRIEND_STATUS::FRIEND);
        info.m_bySocialFriend = 1;
        info.m_szNickName = "[b]Zoe[-]";
        info.m_byLoginState = each.loginState;
        info.m_nLoginTime = now - each.away;
        info.m_nSocialGiftTime = now + each.giftIn;
        info.m_szActiveChips = "2500";
        info.m_szAccumulateActiveChips = "1500000";
    }
    File(friends);
    const Handle<Scroll_SocialFriend> item = MakeRow();

    // The same row serves each friend in turn. The fourth follows the one who can be called up, so
    // the button must be hidden again and the reward brought back.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& each = cases[i];
        SCOPED_TRACE(i);
        ASSERT_TRUE(item->SetIndexAndUpdateData(static_cast<int>(i)));
        EXPECT_EQ(Shows("BtnCallup"), each.callsUp);
        // The button and the reward icon exclude each other; exactly one of them is on.
        EXPECT_EQ(Shows("IcoReward"), !each.callsUp);
        EXPECT_TRUE(Shows("BtnUnfriend"));
        EXPECT_EQ(Shows("Label_Online"), each.loginState == 1);
        EXPECT_EQ(Shows("Label_Last"), each.loginState != 1);
        // An online friend's last-seen label is hidden, so its text is not compared and the case
        // leaves it empty.
        if (each.loginState != 1) EXPECT_EQ(row->Get<UxLabel>("Label_Last")->text(), each.last);
        EXPECT_FALSE(Shows("IcoTier")) << "no tier";
        EXPECT_EQ(row->Get<UxLabel>("Label_Name")->processedText(), "[b]Zoe[-]");
    }
    // Five friends take indexes 0 to 4; the count itself is the first index outside.
    EXPECT_FALSE(item->IsInData(static_cast<int>(cases.size())));
}

}  // namespace
