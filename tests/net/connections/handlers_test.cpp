/*
 * Plays the lobby and game servers over scripted lines and checks what the message handlers store
 * and what they send back. A pushed message takes effect only when frames run: Receive does both
 * for the lobby, while a test that pushes by hand has to run the frames itself. Results are read
 * from the account and packet sections and from StoredSettings, and answers are taken from the
 * line on which they were sent.
 */
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/connections/connected.h"
#include "net/game/account.h"
#include "net/game/chat.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/clan.h"
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "platform/io/stored_settings.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LobbyHandlerTest : public Connected {
protected:
    LobbyHandlerTest() {
        // The handler changes nothing while a list is absent, so an empty one has to exist for
        // each status before the first update. NONE has no list, as it stands for a friend who is
        // gone.
        for (const FRIEND_STATUS status : EnumValues<FRIEND_STATUS>()) {
            if (status != FRIEND_STATUS::NONE)
                account.myfriendStatusInfo.Add(status, New<std::vector<int64_t>>());
        }
    }

    void UpdateFriend(int64_t usn, FRIEND_STATUS status, bool isSocial = false) {
        CLLSFriendInfoUpdateAck update;
        update.m_FriendInfo = {
            .m_usn = usn, .m_byStatus = static_cast<uint8_t>(status), .m_bySocialFriend = isSocial};
        Receive(update);
    }

    std::vector<int64_t> Listed(FRIEND_STATUS status) { return *account.myfriendStatusInfo[status]; }

    AccountSection& account = DB::Account();
};

TEST_F(LobbyHandlerTest, FriendUpdatesKeepTheRecordsAndTheStatusListsInStep) {
    using enum FRIEND_STATUS;
    // A friend with the social flag is listed under SOCIAL_FRIEND, although the status itself says
    // FRIEND. An update to NONE for an unknown user must not create a record.
    UpdateFriend(1, SENT_FRIEND);
    UpdateFriend(2, FRIEND, true);
    UpdateFriend(3, NONE);
    EXPECT_EQ(account.myfriendInfo[1]->m_usn, 1);
    EXPECT_FALSE(account.myfriendInfo.ContainsKey(3));
    EXPECT_THAT(Listed(SOCIAL_FRIEND), ElementsAre(2));

    // The change has to move the user from the old list to the new one, or the same friend would
    // appear in both.
    UpdateFriend(1, FRIEND);
    EXPECT_EQ(FRIEND_STATUS{account.myfriendInfo[1]->m_byStatus}, FRIEND);
    EXPECT_THAT(Listed(SENT_FRIEND), IsEmpty());
    EXPECT_THAT(Listed(FRIEND), ElementsAre(1));

    // This update does not carry the social flag, so the handler cannot rely on the message alone
    // to find the list that holds the user.
    UpdateFriend(2, NONE);
    EXPECT_FALSE(account.myfriendInfo.ContainsKey(2));
    EXPECT_THAT(Listed(SOCIAL_FRIEND), IsEmpty());
}

// While the friends are fetched anew there are no lists, and what the fetch brings holds the update too.
TEST_F(LobbyHandlerTest, AFriendUpdateWhileTheFriendsAreFetchedChangesNothing) {
    account.myfriendStatusInfo.Clear();
    UpdateFriend(1, FRIEND_STATUS::RECEIVED_FRIEND);
    EXPECT_FALSE(account.myfriendInfo.ContainsKey(1));
    // The handler must not create the list itself.
    EXPECT_FALSE(account.myfriendStatusInfo.ContainsKey(FRIEND_STATUS::RECEIVED_FRIEND));
}

TEST_F(LobbyHandlerTest, EveryPageOfFriendsIsKeptApart) {
    for (const int64_t usn : {7, 8}) {
        CLLSGetFollowListAck page;
        page.m_FollowListInfo = {{.m_usn = usn}};
        // Both pages are waiting before any frame runs, so a handler that kept only the latest
        // page would lose user 7.
        lobbyLine->Push(page);
    }
    RunFrames();
    const auto& pages = DB::Packet().cllsGetFollowListAck;
    EXPECT_EQ(pages[0]->m_FollowListInfo.at(0).m_usn, 7);
    EXPECT_EQ(pages[1]->m_FollowListInfo.at(0).m_usn, 8);
}

TEST_F(LobbyHandlerTest, WithoutADailyMaximumTheBalanceStandsIn) {
    account.balance.set_value(500);
    // The amount arrives as text, and "0" means that the server has none, in which case the
    // balance of 500 is stored.
    for (const auto& [sent, stored] : {std::pair("900", 900), std::pair("0", 500)}) {
        CLLSGetUserDailyMaxMoneyAck ack;
        ack.m_iDailyMaxMoney = sent;
        Receive(ack);
        EXPECT_EQ(account.DailyMaxMoney.value(), stored);
    }
}

TEST_F(LobbyHandlerTest, PushesAmendTheStoredLogin) {
    CLLSLoginAck login;
    login.m_nGuildIndex = 12;
    login.m_nTierLevel = 4;
    // The login has to come first, because the later messages change fields inside the stored one.
    Receive(login);
    EXPECT_EQ(account.tierlevel.value(), 4);
    CLLSRefreshExpBoostAck boost;
    boost.boost_time = 77;
    Receive(boost);
    StoredSettings::SetString("GUILD_MISSTION_2", "done");
    StoredSettings::SetInt("GUILD_LEVEL", 3);
    // The empty message carries no guild, so the index of 12 falls to 0 and the local guild
    // settings are reset.
    Receive(CLLSGuildIdUpdateAck());

    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_iBoostExp, 77);
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, 0);
    // The fallback "absent" shows that this key still exists with empty text, unlike GUILD_LEVEL,
    // which is removed altogether.
    EXPECT_EQ(StoredSettings::GetString("GUILD_MISSTION_2", "absent"), "");
    EXPECT_FALSE(StoredSettings::HasKey("GUILD_LEVEL"));
}

using GameHandlerTest = Connected;

TEST_F(GameHandlerTest, AnswersTheServerStoresItsNoticesAndTellsTheLobbyOfItsLoss) {
    // The login traffic is already taken off the line here, so what is taken later holds only the
    // answers to this test's messages.
    const auto line = OpenGame();
    int bonuses = 0;
    // Counts notifications instead of changes in value: the two bonus notices are identical, and
    // each still has to be announced.
    DB::Packet().clgSSpecialBonusNt.onNotify.Add(NoOwner, [&] { ++bonuses; });
    line->Push(KeepAliveReq());
    line->Push(CLGSSpecialBonusNt());
    line->Push(CLGSSpecialBonusNt());
    RoomChattingBr chat;
    chat.m_usn_Sender = 42;
    chat.m_szChatMessage = "Good luck";
    line->Push(chat);
    line->Push(CLGSCheckPingReq());
    RunFrames();
    // Only the two requests are answered, in the order in which they came.
    EXPECT_THAT(line->TakeSent(), ElementsAre("KeepAliveAck", "CLGSCheckPingAck"));
    EXPECT_EQ(bonuses, 2);
    EXPECT_TRUE(DB::Packet().clgSSpecialBonusNtCheck.value());
    const Ref<RoomChattingBr> kept = DB::Packet().roomchattingBr.value();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->m_usn_Sender, 42);
    EXPECT_EQ(kept->m_szChatMessage, "Good luck");

    // Losing the game server makes the client send a keep-alive on the lobby line, which is still
    // open.
    line->HangUp();
    RunFrames();
    EXPECT_THAT(lobbyLine->TakeSent(), ElementsAre("CLLSKeepAliveAck"));
}

}  // namespace
