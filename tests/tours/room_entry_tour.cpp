#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/game/baccarat.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "slot/engine/slot_tables.h"
#include "support/room_tour.h"

namespace {

using testing::HasSubstr;
using QuickEnterReq = CLLSQuickEnterGameServerReq;
using QuickEnterAck = CLLSQuickEnterGameServerAck;

// The reason expected of the failures below that bring no reason of their own.
constexpr int kInvalid = 10;

// The constructor logs in, so a test body starts with a player already in the lobby. A test that
// must arrange something before the login can't use this fixture.
class RoomEntryTour : public RoomTour {
protected:
    RoomEntryTour() { LoginAs(Veteran()); }

    static bool IsTouchable() { return MainScene::instance()->isTouchable(); }
    static bool IsBoxUp() { return MainScene::instance()->IsActiveMessageBox(); }

    // Waits for the box to go as well as tapping it, so that a caller in a loop can't read this
    // box again as the answer to its next attempt.
    void Confirm(Localize text) {
        EXPECT_EQ(BoxText(), Utils::GetTableText(text));
        Tap(kBoxRight);
        WaitUntilGone(kBox);
    }

    // The reason is read before the lobby has loaded, which clears it as it explains.
    void ExpectFailure(int reason) {
        WaitFor("the failure", [] { return DB::Server().isCLGSEnterRoomAckFailed.value(); }, kLoadingLimit);
        EXPECT_EQ(DB::Server().CLGSEnterRoomAckResult.value(), reason);
        // Lowered by hand so that the next call waits for a failure of its own instead of finding
        // this one still raised.
        DB::Server().isCLGSEnterRoomAckFailed.set_value(false);
        WaitForReturn();
    }

    // Accepting the offer leads to a fresh login rather than straight to the lobby, hence the
    // guest login. The failure flag must not outlive the reload.
    void ReloadIntoLobby() {
        Tap(kBoxRight);
        LoginAsGuest();
        EXPECT_FALSE(DB::Server().isCLGSEnterRoomAckFailed.value());
    }
};

TEST_F(RoomEntryTour, AMachineIsEnteredAndLeftAgainAndAgain) {
    // This choice belongs to blackjack. It is switched on here to show that it does not leak into
    // a machine's request, whose m_bSinglePlay must stay false.
    DB::Blackjack().quickEnterSingleRoom.set_value(true);
    // Far more than the tolerance of 2 in the clock check below, so that clocks which merely
    // agreed from the start don't explain a pass.
    servers.network().clockOffset = 500;
    AskForMachine(2);
    EXPECT_FALSE(IsTouchable());
    WaitForMachine();

    EXPECT_TRUE(IsTouchable());
    EXPECT_FALSE(servers.Received<QuickEnterReq>().at(0).m_bSinglePlay);
    ASSERT_TRUE(RoomOfPlayer());
    EXPECT_EQ(RoomOfPlayer()->kind, (standin::RoomKind{.machine = kMachine, .grade = 2}));
    EXPECT_EQ(DB::Packet().enterSlotRoomAck.value()->m_sRoomNo, RoomOfPlayer()->number);
    EXPECT_EQ(DB::Game().connectGameType.value(), GameAccessControl::kSlot);
    EXPECT_EQ(DB::Game().enterGameLockTableInfo.value()->grade, 2);
    EXPECT_NEAR(UTCTimer::instance().serverTime(), servers.casino().now(), 2);
    EXPECT_GE(servers.Count<CLLSGetUserDailyMaxMoneyReq>(), 1);
    EXPECT_EQ(servers.ReceivedWeb("logentergame").at(0).query,
              Format("usn={0}&gametype=3&gameno=2&entertype=2", servers.playerUsn));

    // Often enough for the sweep of unused assets to come round.
    for (int visit = 0; visit < 4; ++visit) {
        Access()->GoToLobby();
        WaitForReturn();
        EXPECT_FALSE(RoomOfPlayer());
        EnterMachine();
    }
    // The loop ends with an entry, so these two minutes pass inside the machine, where no box may
    // come up.
    Wait(120);
    EXPECT_FALSE(IsBoxUp());
}

TEST_F(RoomEntryTour, ATournamentRoomRemembersItsChannel) {
    // The server handles a request made up here in place of the one that arrives. AskForMachine
    // can so ask in its ordinary way and still get the reply that sets the tournament channel.
    servers.Next<QuickEnterReq>().Do(
        [](standin::Session& session) { session.Handle(QuickEnterReq(3, false, true)); });
    AskForMachine(3);
    WaitFor("the channel", [] { return ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL == 3; });
}

TEST_F(RoomEntryTour, ARefusedOrUnansweredQuickEnterLeavesThePlayerWhereTheyAre) {
    const std::pair<int, Localize> refusals[] = {
        {1, Localize::GAME_JOIN_ERR}, {2, Localize::GAME_JOIN_ERR}, {3, Localize::MINBET_LOWER_CHIP_ERR}};
    for (const auto& [result, text] : refusals) {
        servers.Next<QuickEnterReq>().Refuse<QuickEnterAck>(result);
        AskForMachine();
        Confirm(text);
        EXPECT_TRUE(IsTouchable());
    }

    // Result 4 is the silent refusal: touch comes back without a box. With no box to wait for, the
    // test waits for touch and only then checks that none is up.
    servers.Next<QuickEnterReq>().Refuse<QuickEnterAck>(4);
    AskForMachine();
    WaitFor("touch", IsTouchable);
    EXPECT_FALSE(IsBoxUp());

    // With no reply at all the client has to give up by itself, and it shows the same text as for
    // results 1 and 2.
    servers.Next<QuickEnterReq>().Ignore();
    AskForMachine();
    WaitUntilShown(kBox, kLoadingLimit);
    Wait(0.5);
    Shot("room_entry_refused");
    Confirm(Localize::GAME_JOIN_ERR);
    EXPECT_TRUE(IsTouchable());

    // Too small a balance is turned down by the client before anything is sent, so the count below
    // stays at 5: three refusals with a box, the silent one and the unanswered one.
    DB::Account().balance.set_value(1);
    AskForMachine();
    Confirm(Localize::MINBET_LOWER_CHIP_ERR);
    EXPECT_EQ(servers.Count<QuickEnterReq>(), 5);
    EXPECT_EQ(servers.Count<CLGSLoginReq>(), 0);
}

TEST_F(RoomEntryTour, EveryLaterFailureLeadsBackToTheLobbyWithItsReason) {
    struct Failure {
        std::string name;
        int reason;
        std::function<void()> arrange;
    };
    // The reason is the one from the slot room's reply and nowhere else: a slot refusal with 5
    // gives 5, while a blackjack refusal with the same 5, or a baccarat one with 1, gives
    // kInvalid. The functions run in the loop, each just before its own attempt, because what they
    // arrange is meant for that attempt alone.
    const Failure failures[] = {
        {"unknown server", kInvalid,
         [&] {
             servers.Edit<QuickEnterAck>([](auto& ack) { ack.m_sGameServerNo = 77; });
             DB::Server().serverInfo.set_value(nullptr);
         }},
        {"server down", kInvalid, [&] { servers.TakeDown(Server::Game); }},
        {"server unreachable", kInvalid, [&] { servers.MakeUnreachable(Server::Game); }},
        {"login refused", kInvalid, [&] { servers.Next<CLGSLoginReq>().Refuse<CLGSLoginAck>(2); }},
        {"login unanswered", kInvalid, [&] { servers.Next<CLGSLoginReq>().Ignore(); }},
        {"login cut", kInvalid, [&] { servers.Next<CLGSLoginReq>().Cut(); }},
        {"login garbled", kInvalid, [&] { servers.Next<CLGSLoginReq>().SendRubbish(); }},
        {"room full", 5, [&] { servers.Next<QuickEnterGameRoomReq>().Refuse<EnterSlotRoomAck>(5); }},
        {"table full", kInvalid, [&] { servers.Next<QuickEnterGameRoomReq>().Refuse<EnterBJRoomAck>(5); }},
        {"hall full", kInvalid,
         [&] { servers.Next<QuickEnterGameRoomReq>().Refuse<EnterBaccaratRoomAck>(1); }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        failure.arrange();
        AskForMachine();
        ExpectFailure(failure.reason);
        // A failed entry must leave the client's clock in step with the casino's, just as a
        // successful one does.
        EXPECT_NEAR(UTCTimer::instance().serverTime(), servers.casino().now(), 2);
        // Done after each row, whether or not it took the game server away, so that one row's
        // fault does not reach the next.
        servers.BringUp(Server::Game);
    }
    // After ten failures in a row an ordinary entry still has to work, so none of them may leave
    // the client stuck.
    EnterMachine();
}

TEST_F(RoomEntryTour, LosingTheLobbyDuringAnEntryKeepsTheOfferToReload) {
    servers.Next<QuickEnterReq>().Cut();
    AskForMachine();
    const std::string offer = BoxText();
    // Long enough for a late failure of the abandoned entry to show itself. The offer to reload
    // must still be up, not replaced by the join error.
    Wait(40);
    EXPECT_EQ(BoxText(), offer);
    EXPECT_NE(offer, Utils::GetTableText(Localize::GAME_JOIN_ERR));
    ReloadIntoLobby();

    servers.Next<CLGSLoginReq>().Ignore();
    AskForMachine();
    // Gives the entry time to get past the lobby's reply and on to the unanswered game login, so
    // that the lobby is lost at a later stage than in the first half.
    Wait(1);
    servers.CutConnections(Server::Lobby);
    Wait(40);
    EXPECT_EQ(BoxText(), offer);
    EXPECT_TRUE(IsInLobby());
    ReloadIntoLobby();
}

TEST_F(RoomEntryTour, ARoomThatLosesItsServerOffersAReloadAfterThreeSeconds) {
    EnterMachine();
    servers.CutConnections(Server::Game);
    // The two waits bracket the three seconds: no box at 2.8, a box by 3.3.
    Wait(2.8);
    EXPECT_FALSE(IsBoxUp());
    Wait(0.5);
    EXPECT_TRUE(IsBoxUp());
    ReloadIntoLobby();
    EXPECT_FALSE(GameAccessControl::IsInRoom());
}

TEST_F(RoomEntryTour, CardGamesAskForTheirRoomsInTheirOwnWays) {
    const auto settleAndLeave = [&] {
        // Touch may still be on in the scene being left. Without first seeing the loading screen,
        // the next wait could end before the change had begun.
        WaitFor("the loading screen", [] { return MainScene::instance()->IsLoading(); });
        WaitFor("a scene", IsTouchable, kLoadingLimit);
        Access()->GoToLobby();
        WaitForReturn();
    };

    DB::Blackjack().quickEnterSingleRoom.set_value(true);
    Access()->GoDirectGame(GameAccessControl::kBlackjack, 7, 2, SLOT_ENTER_TYPE::NONE);
    settleAndLeave();
    EXPECT_TRUE(servers.Received<QuickEnterReq>().back().m_bSinglePlay);
    // The table takes the reply and forgets it; the room is the one asked for.
    EXPECT_EQ(servers.Received<QuickEnterGameRoomReq>().back().m_byGameGrade, 2);
    EXPECT_EQ(DB::Game().enterGameLockTableInfo.value()->grade, 2);
    // The closing ampersand ends the number, so that gameno=12 would not pass for gameno=1.
    EXPECT_THAT(servers.ReceivedWeb("logentergame").back().query, HasSubstr("gametype=2&gameno=1&"));

    Access()->QuickEnter(GameAccessControl::kBaccarat, 0, 3, SLOT_ENTER_TYPE::NONE);
    settleAndLeave();
    EXPECT_EQ(DB::Game().enterGameLockTableInfo.value()->gametype, GameAccessControl::kBaccarat);
    EXPECT_EQ(DB::Game().enterGameLockTableInfo.value()->grade, 3);
    // The blackjack entry above already accounts for this one request, so the baccarat entry has
    // sent neither kind.
    EXPECT_EQ(servers.Count<QuickEnterGameRoomReq>() + servers.Count<CLGSEnterRoombyRoomNoReq>(), 1);

    // An invitation keeps its own channel, whichever was picked last.
    Access()->QuickEnter(GameAccessControl::kBaccarat, 300, 2, SLOT_ENTER_TYPE::NONE, true);
    // The invitation to room 300 fails, but its request has gone out by then and can be checked:
    // it carries channel 2, although 3 was picked last.
    ExpectFailure(kInvalid);
    EXPECT_EQ(servers.Received<CLGSEnterRoombyRoomNoReq>().at(0).m_sRoomNo, 300);
    EXPECT_EQ(servers.Received<CLGSEnterRoombyRoomNoReq>().at(0).m_byGameGrade, 2);
}

TEST_F(RoomEntryTour, MovingAndLeavingNameTheRoomThatThePlayerIsIn) {
    EnterMachine(2);
    // With both requests left unanswered the player stays in the room, so the move can follow the
    // leave and still have a room to name.
    servers.Next<LeaverGameRoomReq>().Ignore();
    servers.Next<CLGSMoveRoomReq>().Ignore();
    Access()->LeaveGameRoom();
    Access()->MoveRoom();
    Wait(1);
    EXPECT_EQ(servers.Received<LeaverGameRoomReq>().at(0).m_byGameType, GameAccessControl::kSlot);
    EXPECT_EQ(servers.Received<CLGSMoveRoomReq>().at(0).m_byGameGrade, 2);
}

TEST_F(RoomEntryTour, TheClosetNeedsAnAvatar) {
    DB::Account().gender.set_value(0);
    Access()->GoToCharacterScene(7);
    Confirm(Localize::CHECK_CREATE_CHARACTER);
    EXPECT_NE(DB::Lobby().characterUSN.value(), 7);

    DB::Account().gender.set_value(1);
    Access()->GoToCharacterScene(7);
    // Checked before any wait: the character is set within the call itself, unlike above, where
    // the box came up and 7 was not stored.
    EXPECT_EQ(DB::Lobby().characterUSN.value(), 7);
    Wait(0.1);
    WaitFor("a scene", IsTouchable, kLoadingLimit);
}

TEST_F(RoomEntryTour, FromARoomTheShopAndTheClosetAreReachedThroughTheLobby) {
    int calls = 0;
    const Action<> count{NoOwner, [&] { ++calls; }};
    EnterMachine();
    DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_NALIA);
    Access()->GoToVIPShopScene(0, count);
    EXPECT_FALSE(IsBoxUp());

    DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_END);
    Access()->GoToVIPShopScene(0, count);
    EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::SHOP_MOVE_TEXT));
    Tap(kBoxLeft);
    Wait(1);
    // Covers both attempts so far: neither the one during the tutorial, which raised no box, nor
    // the one declined with the left button may run the callback.
    EXPECT_EQ(calls, 0);

    // Adds 1 only when the callback is told that the room must be left first. The player is still
    // in the room afterwards, so asking does not itself lead out.
    Access()->GoToCharacterScene(0, {NoOwner, [&](bool mustLeave) { calls += mustLeave; }});
    Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(RoomOfPlayer());

    Access()->GoToVIPShopScene(0, count);
    Tap(kBoxRight);
    WaitFor("the shop", [] { return CanTap("WINDOW_Closet/BtnCloset"); }, kLoadingLimit);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(servers.Count<CLLSVipMallEnterNt>(), 1);

    Tap("WINDOW_UI/Btn_Lobby");
    WaitForReturn();
    Access()->GoToVIPShopScene(0, count);
    Wait(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(servers.Count<CLLSVipMallEnterNt>(), 2);
    // The shop was asked for with 0, and the character stored in the end is the player's own.
    EXPECT_EQ(DB::Lobby().characterUSN.value(), servers.playerUsn);
}

TEST_F(RoomEntryTour, ALinkToAMachineThatIsNotDownloadedAsksBeforeLeavingTheRoom) {
    constexpr int kOther = 99;
    // A copy of a known machine's entry, so that renaming it leaves the original alone. Its pack
    // is one that has not been downloaded, which is what brings up the question.
    DB::Table().slotGames.Add(kOther, New<SlotGame>(*DB::Table().slotGames[kMachine]));
    DB::Table().slotGames[kOther]->name_ENG = "Far Away";
    const auto button = New<SlotButtonInfo>();
    button->slotNumber = kOther;
    button->contentPackNames = {"slot/faraway"};
    DB::Table().slotButtonInfos.Add(button);

    Access()->GoDirectGame(GameAccessControl::kSlot, kMachine, 1, SLOT_ENTER_TYPE::NEW);
    WaitForMachine();
    // Number 100 is not among the entries added here, and a link to it passes without a question.
    Access()->GoDirectGame(GameAccessControl::kSlot, kOther + 1, 1, SLOT_ENTER_TYPE::NEW);
    EXPECT_FALSE(IsBoxUp());

    Access()->GoDirectGame(GameAccessControl::kSlot, kOther, 2, SLOT_ENTER_TYPE::NEW, true);
    EXPECT_THAT(BoxText(), HasSubstr("Far Away"));
    Wait(0.5);
    Shot("room_entry_download");
    // The target is stored only once the player agrees, so declining would leave no journey
    // pending.
    EXPECT_NE(DB::Game().directGameEnterGameID.value(), kOther);
    Tap(kBoxRight);

    const GameSection& game = DB::Game();
    EXPECT_EQ(game.directGameEnterGameType.value(), GameAccessControl::kSlot);
    EXPECT_EQ(game.directGameEnterGameID.value(), kOther);
    EXPECT_EQ(game.directGameEnterGameChannel.value(), 2);
    EXPECT_EQ(game.directGameEnterSlotType.value(), SLOT_ENTER_TYPE::NEW);
    // The invitation flag was passed in the call; the download flag was not, and comes from
    // agreeing in the box.
    EXPECT_TRUE(game.directGameEnterInvite.value() && game.directGameEnterAutoDownLoad.value());
    WaitFor("the way out", [&] { return !RoomOfPlayer(); });
}

TEST_F(RoomEntryTour, TrackingPagesAreCalledOneAtATimeAndPastAFailure) {
    const std::string base = servers.casino().addresses.webUrl() + "/viduvedizu/queued.php?n=";
    servers.NextWeb("queued").Delay(2);
    servers.NextWeb("queued").FailWithStatus(500);
    for (const char* number : {"1", "2", " 3 4\n"}) Access()->ReserveSendURL(base + number);
    // The first reply takes two seconds, so after one second the second page must not have been
    // asked for yet.
    Wait(1);
    EXPECT_EQ(servers.CountWeb("queued"), 1);
    Wait(2);
    // Added once the earlier pages have had time to finish, to show that the queue starts again
    // after running empty and after the 500. The blanks and line break in the third address are
    // dropped, giving n=34.
    Access()->ReserveSendURL(base + "5");
    Wait(1);

    std::vector<std::string> queries;
    for (const auto& request : servers.ReceivedWeb("queued")) queries.push_back(request.query);
    EXPECT_THAT(queries, testing::ElementsAre("n=1", "n=2", "n=34", "n=5"));
}

// Built on RoomTour directly, because RoomEntryTour would have logged in before the manifest's
// first request could be left unanswered.
class SlowContentHostTour : public RoomTour {};

// The manifest that the start-up waited for in vain comes with the second asking, after the login: the tables
// that the rooms read as they open are there all the same.
TEST_F(SlowContentHostTour, AManifestThatComesLateStillGivesTheMachinesTheirTables) {
    servers.NextWeb("Linux/Linux").Ignore();
    LoginAs(Veteran());
    EnterMachine();
    EXPECT_FALSE(SlotTables::PayLineColors().empty());
    Access()->GoToLobby();
    WaitForReturn();
    EnterMachine();
    EXPECT_FALSE(SlotTables::PayLineColors().empty());
}

}  // namespace
