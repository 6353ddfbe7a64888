#include <memory>
#include <optional>

#include "flow/shell/main_scene.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/game/baccarat.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_label.h"
#include "standin/rooms/room.h"
#include "standin/social/friend_graph.h"
#include "support/baccarat_tour.h"
#include "support/blackjack_tour.h"
#include "support/servers/wire_client.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/snapshots.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/window_game_ui.h"

// A player who follows a friend to a card table, or takes a friend's invitation to one, sits at the friend's
// grade of table, whichever channel card the player last tapped: the table's limits and chips are that
// grade's.

namespace {

constexpr int kFriendsServer = standin::Addresses::kGameServerNo;
constexpr int kStandard = 1;
constexpr int kHighLimit = 2;
constexpr std::string_view kAcceptInvitation = "WINDOW_UI/.../BtnGreen";
constexpr std::string_view kPlay = "WINDOW_Profile/Bg/Bottom/BtnPlay";

// Mia, on another device of the same servers.
class Mia {
public:
    explicit Mia(TestServers& servers) : servers_(servers) {
        servers.Enrol("mia", Veteran().Named("Mia"));
        lobby_.emplace(servers.casino(), standin::Server::Lobby);
        login_ = lobby_->LogIn("mia");
    }

    int64_t usn() const { return login_.m_usn; }

    // Sits at a table of that game and grade as a player does who taps its card: a baccarat room from the
    // first row of its list.
    void SitsAt(int gameType, int grade) {
        game_.emplace(servers_.casino(), standin::Server::Game);
        game_->Ask<CLGSLoginAck>(CLGSLoginReq(login_.m_usn, login_.m_szEncryptKey));
        const auto channel = static_cast<uint8_t>(grade);
        if (gameType == GameAccessControl::kBaccarat) {
            const int16_t room = game_->Ask<GetBaccaratRoomListAck>(GetBaccaratRoomListReq(channel))
                                     .m_RoomList.at(0)
                                     .m_sRoomNo;
            const auto entry = game_->Ask<EnterBaccaratRoomAck>(
                CLGSEnterRoombyRoomNoReq(GameAccessControl::kBaccarat, room, channel));
            ASSERT_EQ(entry.m_Result, EnterBaccaratRoomAck::QZMMPacketResultType::SUCCESS);
        } else {
            const auto entry = game_->Ask<EnterBJRoomAck>(
                QuickEnterGameRoomReq(GameAccessControl::kBlackjack, 0, 0, channel));
            ASSERT_EQ(entry.m_Result, EnterBJRoomAck::QZMMPacketResultType::SUCCESS);
        }
    }

    // Sits at such a table, and the player follows her there from the lobby.
    void IsFollowedTo(int gameType, int grade) {
        SitsAt(gameType, grade);
        GameAccessControl::instance()->FollowPlayTogetherCheck(usn(), kFriendsServer);
    }

    void Invites(int64_t usn) { game_->Send(CLGSUserInviteReq({usn})); }

    // Leaves the table and the game server.
    void Leaves() { game_.reset(); }

private:
    TestServers& servers_;
    CLLSLoginAck login_;
    std::optional<WireClient> lobby_;
    std::optional<WireClient> game_;
};

std::string ShortMoney(const BigInteger& amount) {
    return UxText::StripMarkup(Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT));
}

class BaccaratCompanyTour : public BaccaratTour {
protected:
    BaccaratCompanyTour() {
        LoginAs(Veteran());
        mia.emplace(servers);
    }

    void WaitForTheRoom() {
        WaitFor("the loading screen", [] { return MainScene::instance()->IsLoading(); }, kLoadingLimit);
        WaitFor(
            "the room",
            [] {
                return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() &&
                       Manager();
            },
            kLoadingLimit);
    }

    // The table shows the limits of the grade it has and its chips begin within them; the first chip is laid
    // whole and the server takes it.
    void ExpectTheTableOf(int grade) {
        ASSERT_NE(RoomOfPlayer(), nullptr);
        ASSERT_EQ(RoomOfPlayer()->kind.grade, grade);
        const BigInteger min = Utils::GetBaccaratMinBet(grade), max = Utils::GetBaccaratMaxBet(grade);
        EXPECT_EQ(UxText::StripMarkup(TextOf("WINDOW_BaccaratGameInfo/.../Label_BP/Label_MIN")),
                  ShortMoney(min));
        EXPECT_EQ(UxText::StripMarkup(TextOf("WINDOW_BaccaratGameInfo/.../Label_BP/Label_MAX")),
                  ShortMoney(max));
        // The strip holds five chips however close the limits.
        const Handle<WINDOW_Betting5Chips> chips = Manager()->bet5Chips;
        ASSERT_FALSE(chips->selectedMoneys.empty());
        EXPECT_GE(chips->selectedMoneys.front(), min);
        EXPECT_LE(chips->selectedMoneys.front(), max);

        WaitForBetting();
        PickChip(1);
        const BigInteger chip = chips->SelectedMoney, before = servers.Balance();
        ASSERT_EQ(ShownBalance(), before);
        TapArea("PlayerBet");
        WaitFor("the bet taken", [&] { return servers.Balance() != before; }, 10);
        EXPECT_EQ(servers.Balance(), before - chip);
        EXPECT_EQ(Manager()->FocusTable()->GetBettingSum(BaccaratGameController::Player, 0), chip);
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }

    std::optional<Mia> mia;  // enrolled after the player: the servers take the first one for the player
};

TEST_F(BaccaratCompanyTour, AFriendFollowedToAStandardTableAfterAHighLimitCardGivesTheStandardLimits) {
    EnterBaccaratLobby("HighLimit");  // and back without a table
    LeaveBaccarat();
    mia->IsFollowedTo(GameAccessControl::kBaccarat, kStandard);
    WaitForTheRoom();
    ExpectTheTableOf(kStandard);
}

// Nothing is left to leave when the follow starts in the lobby: the player stays at the friend's table when
// the round ends, and is paid there.
TEST_F(BaccaratCompanyTour, APlayerWhoFollowedAFriendFromTheLobbyStaysAtTheTableWhenTheRoundEnds) {
    mia->IsFollowedTo(GameAccessControl::kBaccarat, kStandard);
    WaitForTheRoom();
    WaitForBetting();
    const int table = Manager()->FocusTable()->tableIndex;
    PickChip(1);
    TapArea("PlayerBet");
    WaitForState(table, BaccaratGameController::GameState::ClearTable, 90);
    WaitForState(table, BaccaratGameController::GameState::Betting, 60);
    Wait(2);
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    EXPECT_NE(RoomOfPlayer(), nullptr);
    EXPECT_EQ(servers.Count<LeaverGameRoomReq>(), 0);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratCompanyTour, AnInvitationToAStandardTableAfterAHighLimitCardGivesTheStandardLimits) {
    EnterBaccaratLobby("HighLimit");  // and back without a table
    LeaveBaccarat();
    mia->SitsAt(GameAccessControl::kBaccarat, kStandard);
    mia->Invites(servers.playerUsn);
    WaitUntilShown(kAcceptInvitation);
    Tap(kAcceptInvitation);
    WaitForTheRoom();
    ExpectTheTableOf(kStandard);
}

class BlackjackCompanyTour : public BlackjackTour {
protected:
    BlackjackCompanyTour() {
        LoginAs(Veteran());
        mia.emplace(servers);
    }

    void WaitForTheTable() {
        WaitFor("the loading screen", [] { return MainScene::instance()->IsLoading(); }, kLoadingLimit);
        WaitFor(
            "the table",
            [] {
                return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() && Table();
            },
            kLoadingLimit);
    }

    // The table shows the limits of the grade it has and offers no chip outside them; the largest it offers
    // is laid and dealt.
    void ExpectTheTableOf(int grade) {
        ASSERT_NE(RoomOfPlayer(), nullptr);
        ASSERT_EQ(RoomOfPlayer()->kind.grade, grade);
        WaitForBetting();
        const BigInteger least = Utils::GetBlackJackMinBet(grade), most = Utils::GetBlackJackMaxBet(grade);
        const Handle<WINDOW_BlackJackGameUI> ui = Table()->gameUI;
        EXPECT_EQ(UxText::StripMarkup(ui->labelMinBet->text()), ShortMoney(least));
        EXPECT_EQ(UxText::StripMarkup(ui->labelMaxBet->text()), ShortMoney(most));
        const BigInteger before = ShownBalance();
        ASSERT_EQ(before, servers.Balance());
        const BigInteger laid = DealTheLargestChipWithin(least, most);
        ASSERT_GT(laid, BigInteger(0));
        EXPECT_EQ(servers.Balance(), before - laid);
    }

    std::optional<Mia> mia;  // enrolled after the player: the servers take the first one for the player
};

// The last card tapped was High Limit baccarat; the friend sits at a standard blackjack table.
TEST_F(BlackjackCompanyTour, AnInvitationToAStandardTableAfterAHighLimitCardGivesTheStandardLimits) {
    EnterBaccaratLobby("HighLimit");
    LeaveBaccarat();
    mia->SitsAt(GameAccessControl::kBlackjack, kStandard);
    mia->Invites(servers.playerUsn);
    WaitUntilShown(kAcceptInvitation);
    Tap(kAcceptInvitation);
    WaitForTheTable();
    ExpectTheTableOf(kStandard);
}

// An invitation to the friend's blackjack table, taken at a baccarat table, leads through the lobby to the
// friend's table, where the channels' list came up instead.
TEST_F(BaccaratCompanyTour, AnInvitationToBlackjackTakenAtAnotherTableLeadsToTheFriendsTable) {
    EnterBaccaratRoom();
    mia->SitsAt(GameAccessControl::kBlackjack, kStandard);
    mia->Invites(servers.playerUsn);
    WaitUntilShown(kAcceptInvitation);
    Tap(kAcceptInvitation);
    WaitFor(
        "the blackjack table",
        [] {
            return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() &&
                   BlackjackTable();
        },
        kLoadingLimit);
    const standin::Account& friendAccount = *servers.casino().accounts.Find(mia->usn());
    ASSERT_NE(RoomOfPlayer(), nullptr);
    EXPECT_EQ(RoomOfPlayer(), servers.casino().State<standin::Rooms>().RoomOf(friendAccount));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// No card tapped in this run: the first table followed to is High Limit, the next Standard.
TEST_F(BlackjackCompanyTour, EachTableFollowedToGivesItsOwnLimitsWhenNoCardWasTapped) {
    mia->IsFollowedTo(GameAccessControl::kBlackjack, kHighLimit);
    WaitForTheTable();
    ASSERT_NE(RoomOfPlayer(), nullptr);
    EXPECT_EQ(RoomOfPlayer()->kind.grade, kHighLimit);
    WaitForBetting();
    EXPECT_EQ(UxText::StripMarkup(Table()->gameUI->labelMinBet->text()),
              ShortMoney(Utils::GetBlackJackMinBet(kHighLimit)));
    LeaveBlackjack();
    mia->Leaves();
    Wait(1);

    mia->IsFollowedTo(GameAccessControl::kBlackjack, kStandard);
    WaitForTheTable();
    ExpectTheTableOf(kStandard);
}

// A table followed to is played as any other: a blackjack dealt there offers its round of free drinks.
TEST_F(BlackjackCompanyTour, ABlackjackAtATableAFriendWasFollowedToOffersItsRoundOfFreeDrinks) {
    mia->IsFollowedTo(GameAccessControl::kBlackjack, kStandard);
    WaitForTheTable();
    mia->Leaves();  // the deal below serves the bots' seat and the player's
    WaitForBetting();
    DealABlackjackThatOffersFreeDrinks();
}

// Both played blackjack at one table and the friend has moved on to baccarat: back in the lobby, her card
// takes the player to her baccarat table.
TEST_F(BaccaratCompanyTour, AFriendWhoMovedFromTheirBlackjackTableToBaccaratIsFollowedFromTheLobby) {
    standin::Account& friendAccount = *servers.casino().accounts.Find(mia->usn());
    standin::Relate(servers.player(), friendAccount, 3);
    EnterBaccaratLobby();  // the game is downloaded
    LeaveBaccarat();
    mia->IsFollowedTo(GameAccessControl::kBlackjack, kStandard);
    WaitFor(
        "the blackjack table",
        [] {
            return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() &&
                   BlackjackTable();
        },
        kLoadingLimit);
    mia->SitsAt(GameAccessControl::kBaccarat, kStandard);
    LeaveBlackjack();
    Tap("WINDOW_Lobby/LeftMine/BtnFriends");
    WaitUntilShown("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
    WaitFor("the list", [] { return !IsShown("LoadingCircle"); });
    Wait(0.5);
    Tap("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
    WaitUntilShown(kPlay);
    Wait(0.5);
    EXPECT_TRUE(IsShown("WINDOW_Profile/Bg/Bottom/BtnPlay/IcoGame/Baccarat"));
    Tap(kPlay);
    WaitForTheRoom();
    ASSERT_NE(RoomOfPlayer(), nullptr);
    EXPECT_EQ(RoomOfPlayer(), servers.casino().State<standin::Rooms>().RoomOf(friendAccount));
    EXPECT_EQ(RoomOfPlayer()->kind.game, GAME_TYPE::eGAME_TYPE_BACCARAT);
}

// Another player who comes into the friend's room as its reply for the player comes, while the room being
// left is still up, is in the friend's room: the room being left plays none of its messages and drops none of
// them.
TEST_F(BaccaratCompanyTour, APlayerWhoComesInAsAFriendIsFollowedFromAnotherRoomIsInTheFriendsRoom) {
    EnterBaccaratRoom();
    const Handle<BaccaratScene> scene = Manager()->scene;
    ASSERT_TRUE(scene);
    mia->SitsAt(GameAccessControl::kBaccarat, kHighLimit);
    // The game server's word of the newcomer comes in the same read as the reply for the player's entry.
    const auto hasCome = std::make_shared<bool>(false);
    DB::Packet().enterBaccaratRoomAck.onNotify.Add(
        NoOwner, [scene, hasCome](const Ref<EnterBaccaratRoomAck>& reply) {
            if (!reply || *hasCome || !scene) return;
            *hasCome = true;
            EnterBaccaratRoomBr comes;
            comes.m_EnterMember.m_usn = 777;
            comes.m_EnterMember.m_szNickName = "Newcomer";
            scene.get()->AddPacketBaccaratTutorial(New<TempEnterBaccaratRoomBr>(comes));
        });
    GameAccessControl::instance()->FollowPlayTogetherCheck(mia->usn(), kFriendsServer);
    WaitForTheRoom();
    ASSERT_TRUE(*hasCome);
    ASSERT_EQ(RoomOfPlayer()->kind.grade, kHighLimit) << "the friend's room";
    WaitFor("the newcomer", [] { return Manager()->SeatKeyOf(777).has_value(); }, 10);
}

}  // namespace
