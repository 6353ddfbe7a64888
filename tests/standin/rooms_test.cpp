/*
 * Checks the rooms of the game server: who may enter, where players and bots sit, when a room
 * closes and what those inside hear of each other. A Visitor holds a lobby connection, a game
 * connection and the reply to its login. Requests on one connection can show on the other: the
 * lobby's choice of a tournament decides the room entered next, and clothes changed in the lobby
 * are seen at the table. Notices wait on a connection until they are awaited, so the order in
 * which tests read them matters.
 */
#include "net/game/rooms.h"

#include <algorithm>
#include <set>

#include "model/define/avatar_enums.h"
#include "net/game/account.h"
#include "net/game/baccarat.h"
#include "net/game/blackjack_table.h"
#include "net/game/chat.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "standin/rooms/room.h"
#include "standin_test.h"

namespace {

constexpr int kBlackjack = 2;
constexpr int kSlot = 3;
constexpr int kBaccarat = 4;
// A machine within the slot game, not a further kind of game: it comes back as the room's game
// number, as the game subtype on a profile and as the last game played at login.
constexpr int kMachine = 2;

class StandinRooms : public StandinTest {
protected:
    const QuickEnterGameRoomReq slotEntry{kSlot, kMachine, 1, 1};

    // The sum of the changes of that player's chips that the client has heard of, taken until no more come.
    static BigInteger HeardChanges(WireClient& client, int64_t usn) {
        // The loop has no exit of its own: Await throws a Fault when no further notice comes, and
        // the sum is returned from there, 0 if there was none. The notices are used up, so a later
        // call sums only what came since. A notice about another player fails the test.
        BigInteger sum;
        try {
            for (;;) {
                const auto notice = client.Await<CLGSUpdateUserInfoNt>();
                EXPECT_EQ(notice.m_usn, usn);
                sum += BigInteger::Parse(notice.m_iAlterMoney);
            }
        } catch (const Fault&) {
            return sum;
        }
    }
};

TEST_F(StandinRooms, PlayersMeetAtAMachineAndTheRoomClosesBehindTheLast) {
    Visitor ann(servers, "ann"), bob(servers, "bob");
    EXPECT_EQ(
        Code(ann.lobby.Ask<CLLSQuickEnterGameServerAck>(CLLSQuickEnterGameServerReq(kSlot, false, false))),
        0);
    const auto room = ann.game.Ask<EnterSlotRoomAck>(slotEntry);
    EXPECT_EQ(room.m_nGameNo, kMachine);
    EXPECT_NE(room.m_Member[0].m_CharInfo.m_byGender, 0);
    EXPECT_EQ(room.m_Member[3].m_usn, ann.login.m_usn);
    EXPECT_EQ(room.m_Member[6].m_TotalMoney, "0");
    // A player who already has a place gets 2 for entering again, and below, one who has left gets
    // 1 for leaving again.
    EXPECT_EQ(Code(ann.game.Ask<EnterSlotRoomAck>(slotEntry)), 2);
    EXPECT_EQ(
        bob.lobby.Ask<CLLSGetUserInfoAck>(CLLSGetUserInfoReq(ann.login.m_usn)).m_UserInfo.m_nGameSubType,
        kMachine);

    EXPECT_EQ(bob.game.Ask<EnterSlotRoomAck>(slotEntry).m_sRoomNo, room.m_sRoomNo);
    EXPECT_EQ(ann.game.Await<EnterSlotRoomBr>().m_EnterMember.m_usn, bob.login.m_usn);
    EXPECT_EQ(Code(bob.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kSlot))), 0);
    EXPECT_EQ(ann.game.Await<LeaveGameRoomBr>().m_usn, bob.login.m_usn);
    EXPECT_EQ(Code(bob.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kSlot))), 1);

    ann.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kSlot));
    // Bob left earlier, so ann was the last one in; the number that was good while she stayed now
    // leads to no room.
    EXPECT_EQ(Code(bob.game.Ask<EnterSlotRoomAck>(CLGSEnterRoombyRoomNoReq(kSlot, room.m_sRoomNo, 1))), 4);
}

TEST_F(StandinRooms, EntryIsCheckedAgainstTheTables) {
    Visitor ann(servers, "ann");
    EXPECT_EQ(Code(ann.game.Ask<EnterSlotRoomAck>(QuickEnterGameRoomReq(kSlot, 250, 0, 1))), 10);
    EXPECT_EQ(Code(ann.game.Ask<EnterSlotRoomAck>(QuickEnterGameRoomReq(kSlot, kMachine, 0, 9))), 10);
    EXPECT_EQ(Code(ann.game.Ask<EnterSlotRoomAck>(QuickEnterGameRoomReq(kSlot, kMachine, 0, 4))), 7);
    EXPECT_EQ(Code(ann.lobby.Ask<CLLSQuickEnterGameServerAck>(CLLSQuickEnterGameServerReq(9, false, false))),
              1);

    // The entry request is the same as for an ordinary room. What makes it a tournament is the
    // last argument sent to the lobby just before, so the lobby request has to come first.
    ann.lobby.Ask<CLLSQuickEnterGameServerAck>(CLLSQuickEnterGameServerReq(kSlot, false, true));
    EXPECT_TRUE(ann.game.Ask<EnterSlotRoomAck>(slotEntry).m_bTournament);
}

TEST_F(StandinRooms, CardTablesFillUp) {
    Visitor ann(servers, "ann"), bob(servers, "bob"), cat(servers, "cat");
    const QuickEnterGameRoomReq shared(kBlackjack, 0, 0, 1);
    const auto table = ann.game.Ask<EnterBJRoomAck>(shared);
    EXPECT_EQ(table.m_stHoLeInfos.at(table.m_sHoleNo).m_usn, ann.login.m_usn);
    // Ann, bob and the table's bot make three and fill the table, which is why cat is refused by
    // room number.
    EXPECT_EQ(bob.game.Ask<EnterBJRoomAck>(shared).m_UserList.size(), 3);
    EXPECT_EQ(Code(cat.game.Ask<EnterBJRoomAck>(CLGSEnterRoombyRoomNoReq(kBlackjack, table.m_sRoomNo, 1))),
              1);
    // With 1 as its third argument the request gives cat a table without even a bot. The move then
    // takes cat to a shared one, with a list of two: cat and a bot.
    EXPECT_EQ(cat.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 1, 1)).m_UserList.size(), 1);
    EXPECT_EQ(cat.game.Ask<EnterBJRoomAck>(CLGSMoveRoomReq(kBlackjack, 0, 1)).m_UserList.size(), 2);

    cat.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kBlackjack));
    const auto baccarat = cat.game.Ask<EnterBaccaratRoomAck>(QuickEnterGameRoomReq(kBaccarat, 0, 0, 1));
    EXPECT_EQ(baccarat.m_TableInfo.size(), 3);
    // The newcomer is the last of the members counted, hence the count less one.
    EXPECT_EQ(baccarat.m_Member.at(baccarat.m_nRoomMemberCnt - 1).m_usn, cat.login.m_usn);
}

// Each table's bot keeps to a seat of its own, so that any seat, the left-hand one too, is a player's where
// the bot leaves it free.
TEST_F(StandinRooms, ABlackjackTablesBotSitsOnAnySeatAndLeavesTheLeftHandOneToAPlayer) {
    standin::Rooms& rooms = servers.casino().State<standin::Rooms>();
    std::set<int> botSeats;
    int withTheLeftFree = 0;
    for (int n = 0; n < 24; ++n) {
        standin::Room& room = rooms.Open({.game = GAME_TYPE::eGAME_TYPE_BLACKJACK, .grade = 1});
        // Exactly one seat is taken, by the bot, so the search on the next line is sure to find
        // it.
        ASSERT_EQ(std::ranges::count(room.seats, nullptr), std::ssize(room.seats) - 1);
        const auto bot = std::ranges::find_if(room.seats, [](standin::Account* seated) { return seated; });
        botSeats.insert(static_cast<int>(bot - room.seats.begin()));
        // Keeps the number of the latest table whose first seat is free. 0 stands for none found,
        // which the assertion after the loop rules out before ann enters by that number.
        if (!room.seats.front()) withTheLeftFree = room.ShownNumber();
    }
    EXPECT_EQ(botSeats, (std::set<int>{0, 1, 2}));
    ASSERT_NE(withTheLeftFree, 0);
    Visitor ann(servers, "ann");
    EXPECT_EQ(
        ann.game.Ask<EnterBJRoomAck>(CLGSEnterRoombyRoomNoReq(kBlackjack, withTheLeftFree, 1)).m_sHoleNo, 0);
}

TEST_F(StandinRooms, OnlyAClientThatVanishedIsLedBackToItsMachine) {
    // The visitor is a temporary, gone at the end of this statement: its connections drop without
    // a request to leave, as when a client vanishes.
    Visitor(servers, "ann").game.Ask<EnterSlotRoomAck>(slotEntry);
    RunSeconds(5);
    Visitor back(servers, "ann");
    EXPECT_NE(back.login.m_nLastLoginGameServerNo, 0);
    EXPECT_EQ(back.login.m_byLastPlayingGameNo, kMachine);

    EXPECT_EQ(Code(back.game.Ask<EnterSlotRoomAck>(slotEntry)), 0);
    // This time the game connection is cut from the servers' side while the visitor still exists,
    // and the next login names no game server to go back to.
    servers.CutConnections(Server::Game);
    RunSeconds(5);
    EXPECT_EQ(Connect().LogIn("ann").m_nLastLoginGameServerNo, 0);
}

// A like and an emoticon at the table stay on the receiver's profile, which others look at.
TEST_F(StandinRooms, WhatAPlayerIsSentAtATableShowsOnTheProfile) {
    Visitor ann(servers, "ann"), bob(servers, "bob");
    const QuickEnterGameRoomReq shared(kBlackjack, 0, 0, 1);
    ann.game.Ask<EnterBJRoomAck>(shared);
    bob.game.Ask<EnterBJRoomAck>(shared);
    const auto profileOfBob = [&] {
        return ann.lobby.Ask<CLLSGetUserInfoAck>(CLLSGetUserInfoReq(bob.login.m_usn)).m_UserInfo;
    };
    const USER_PROFILE_INFO before = profileOfBob();
    ann.game.Send(CLGSPushLikeBJRoomReq(bob.login.m_usn));
    // Waiting for bob's notice makes sure that the like was handled before the profile is read
    // again; the emoticon is awaited for the same reason.
    EXPECT_EQ(bob.game.Await<CLGSPushLikeBJRoomBr>().m_usn_Sender, ann.login.m_usn);
    ann.game.Send(CLGSEmoticonReq(0, 1));
    EXPECT_EQ(bob.game.Await<CLGSEmoticonBr>().m_usn_Sender, ann.login.m_usn);
    const USER_PROFILE_INFO after = profileOfBob();
    EXPECT_GE(after.m_nLikeCount, before.m_nLikeCount + 1);
    EXPECT_GE(after.m_nEmoticonCount, before.m_nEmoticonCount + 1);
}

// A player who changes clothes while seated, as the table's item offers have the player do, is seen in the
// new look at once by those at the same table, and on the player's own seat.
TEST_F(StandinRooms, ANewLookReachesEveryoneAtTheTable) {
    Visitor ann(servers, "ann"), bob(servers, "bob");
    ASSERT_EQ(Code(ann.lobby.Ask<CLLSChoiceCharacterAck>(CLLSChoiceCharacterReq(1))), 0);
    const QuickEnterGameRoomReq shared(kBlackjack, 0, 0, 1);
    ann.game.Ask<EnterBJRoomAck>(shared);
    bob.game.Ask<EnterBJRoomAck>(shared);
    constexpr auto kTop = static_cast<uint8_t>(ITEM_PARTS_CATEGORY::TOP);
    const auto dressed = ann.lobby.Ask<CLLSCharacterEquipItemAck>(CLLSCharacterEquipItemReq(0, kTop, 0));
    ASSERT_EQ(Code(dressed), 0);
    // The change was asked for in the lobby but is told on the game connections, and ann hears of
    // it too, unlike changes of her chips.
    for (WireClient* seated : {&bob.game, &ann.game}) {
        const auto seen = seated->Await<CLGSUpdateCharacterInfoBr>();
        EXPECT_EQ(seen.m_usn, ann.login.m_usn);
        EXPECT_EQ(seen.m_CharInfo.m_byGender, dressed.m_CharacterInfo.m_byGender);
        EXPECT_EQ(seen.m_CharInfo.m_nTop, dressed.m_CharacterInfo.m_nTop);
    }
}

// A room-mate's seat follows the player's chips through spins and drinks; the player's own game, which has
// its replies, hears nothing of them.
TEST_F(StandinRooms, RoomMatesHearOfEveryChangeOfAPlayersChips) {
    Visitor ann(servers, "ann"), bob(servers, "bob");
    standin::Account& player = *servers.casino().accounts.Find(ann.login.m_usn);
    ann.game.Ask<EnterSlotRoomAck>(slotEntry);
    bob.game.Ask<EnterSlotRoomAck>(slotEntry);
    BigInteger before = player.Balance();
    // The win is set before the spin so that the balance is sure to change; without a change, a
    // room-mate who heard nothing would pass as well.
    servers.NextSpin(WinOf(6));
    ASSERT_EQ(Code(ann.game.Ask<SpinReelAck>(SpinReelReq())), 0);
    ASSERT_EQ(Code(ann.game.Ask<SLotSpinEndAck>(SLotSpinEndReq())), 0);
    ASSERT_GT(player.Balance(), before);
    // The notices are added up, so it does not matter how many there are for one spin: together
    // they must give the net change, stake and win included.
    EXPECT_EQ(HeardChanges(bob.game, ann.login.m_usn), player.Balance() - before);
    EXPECT_EQ(HeardChanges(ann.game, ann.login.m_usn), 0);

    ann.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kSlot));
    bob.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kSlot));
    const QuickEnterGameRoomReq shared(kBlackjack, 0, 0, 1);
    ann.game.Ask<EnterBJRoomAck>(shared);
    bob.game.Ask<EnterBJRoomAck>(shared);
    // The spin has moved the balance, so it is read afresh before the drink.
    before = player.Balance();
    const auto drink = ann.game.Ask<CLGSServeDrinkBJRoomAck>(CLGSServeDrinkBJRoomReq(2, 1, bob.login.m_usn));
    ASSERT_EQ(Code(drink), 0);
    // The reply gives the price as a positive sum while the notice gives the change, hence the
    // minus sign. The spin's notices were used up above, so only the drink is left to hear.
    EXPECT_EQ(HeardChanges(bob.game, ann.login.m_usn), -BigInteger::Parse(drink.m_iUseMoney));
    EXPECT_EQ(player.Balance() - before, -BigInteger::Parse(drink.m_iUseMoney));
    EXPECT_EQ(HeardChanges(ann.game, ann.login.m_usn), 0);
}

}  // namespace
