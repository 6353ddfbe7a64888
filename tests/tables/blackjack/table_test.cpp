/*
 * Plays a blackjack table through its real scene, windows, chips and cards, with hand-made
 * messages in place of a server. A test enters the room first, then queues snapshots or calls the
 * table directly, lets frames or seconds pass, and reads the result from the table manager, the
 * game window or the account. Time matters: the states take queued snapshots as frames run, and a
 * running animation holds them back. Holes 0 to 2 are the players' and index 3 is the dealer's; a
 * bet is found by hole, bettor and hand.
 */
#include <cmath>
#include <numeric>

#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/const_value.h"
#include "model/define/emoticon_enums.h"
#include "model/define/social_enums.h"
#include "model/tables/room_records.h"
#include "net/records/friend_records.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

using State = eBlackJackState;

// The account gets kMe as its usn, so messages that carry it count as the player's own and those
// with kOther as another player's.
constexpr int64_t kMe = 1000;
constexpr int64_t kOther = 2000;

// The rank sits above the four suit bits: Card(14, 2) is 0xE2, the ace of suit 2. Ranks run from 2
// to 14.
constexpr int32_t Card(int rank, int suit = 0) {
    return rank << 4 | suit;
}

// A blackjack table without servers: the real scene and windows, fed snapshots by hand.
class BlackJackTableTest : public UiTour {
protected:
    // Everything the room reads on entering is set here: the usn that marks the own seat, the
    // balance, the level and the room's limits. The balance agrees with the total that Enter's
    // reply gives for the same player.
    BlackJackTableTest() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_ui", "ui/windows/window_chat", "ui/windows/window_chatwrite",
                   "resources/common", "resources/table/common", "resources/table/blackjack",
                   "scenes/blackjackscene", "ui/windows/bubblelike", "ui/emoticon",
                   "resources/sound/emoticon", "ui/windows/window_emoticon", "resources/sound/table/common",
                   "resources/sound/table/blackjack", "resources/sound/table/blackjackvm02",
                   "ui/windows/window_freesenddrink"});
        DB::Account().usn.set_value(kMe);
        DB::Account().balance.set_value(50'000'000);
        DB::Account().level.set_value(25);
        const auto lock = New<GameLockTable>();
        lock->gametype = 2;
        lock->grade = 1;
        lock->minBet = 100'000;
        lock->maxBet = 2'000'000;
        DB::Game().enterGameLockTableInfo.set_value(lock);
        DB::Game().connectGameType.set_value(2);
    }

    // The player on hole 1, another player on hole 0, the table in the given status.
    void Enter(State status = State::BettingWait, std::vector<int32_t> dealerCards = {}) {
        // The frame after loading comes before the search for the scene's root node. The
        // controller is added to that node and initialised with the queue's scene before it gets
        // the reply, and two more frames let the entered state settle.
        Scenes::Load(*ContentPackManager::LoadAsset<SceneAsset>("scenes/blackjackscene", "BlackjackScene"));
        RunFrames();
        for (const Handle<Node>& root : Scenes::RootsOf("BlackjackScene")) {
            if (root->name == "BlackJack") table = root->AddComponent<BlackJackGameController>();
        }
        table->Init(scene.get());
        const auto reply = New<EnterBJRoomAck>();
        reply->m_sHoleNo = 1;
        reply->m_byRoomStatus = static_cast<uint8_t>(status);
        // Turn times are points on the server's clock, not durations, so the seconds wanted are
        // added to the current server time.
        reply->m_nNextTurnTime = UTCTimer::instance().serverTime() + 30;
        // 24 cards of each of 13 ranks make the 312 cards of six decks.
        reply->m_CardDeckCount.fill(24);
        reply->m_stHoLeInfos[0] = {.m_usn = kOther, .m_nTotalMoney = "7000000", .m_szNickName = "Other"};
        reply->m_stHoLeInfos[1] = {.m_usn = kMe, .m_nTotalMoney = "50000000", .m_szNickName = "Me"};
        reply->m_DealerCards = std::move(dealerCards);
        // The reply goes straight to the table and not through the queue, so the room is set up
        // before any queued snapshot is taken.
        table->EnterBJRoomAck(reply);
        RunFrames(2);
    }

    // Wraps a network message in the snapshot type the table works with and puts it at the scene's
    // queue. Nothing is handled until frames run, so a test must let some pass before it checks
    // the effect.
    template <class Snapshot, class Message>
    void Queue(const Message& message) {
        scene->InsertPacket(-1, New<Snapshot>(message));
    }

    // Queues a change of state. The defaults of -1 mean that no hole and no hand is in turn, as
    // during betting.
    void QueueTurn(State status, int16_t hole = -1, int16_t hand = -1, int seconds = 20) {
        TurnInfoBJRoomBr turn;
        turn.m_byRoomStatus = static_cast<uint8_t>(status);
        turn.m_nNextTurnTime = UTCTimer::instance().serverTime() + seconds;
        turn.m_sCurrentTurn = hole;
        turn.m_sCurrentTurn_CardSet = hand;
        Queue<TempTurnInfoBJRoomBr>(turn);
    }

    // Lists all three holes, those with a bet of 0 included; amounts travel as text.
    void QueueBets(int64_t usn, std::array<int64_t, 3> bets) {
        BettingBJRoomBr news;
        news.m_usn = usn;
        for (uint8_t hole = 0; hole < 3; ++hole)
            news.m_BettingMoneyList.push_back({hole, ToText(bets[hole])});
        Queue<TempBettingBJRoomBr>(news);
    }

    BigInteger Balance() { return DB::Account().balance.value(); }
    // What one bettor has on a hole for one hand. Several players can bet on the same hole, so
    // hole and bettor are separate: Stack(1, 0) is hole 0's player betting on hole 1.
    BigInteger Stack(int hole, int bettor, int hand = 0) {
        return table->tableMgr->GetBettingSum(hole, bettor, table->myPlayerIndex, hand, false);
    }

    Ref<BlackJackScene> scene = New<BlackJackScene>();
    // Empty until Enter has found the scene's root, so a test that uses the table calls Enter
    // first.
    Handle<BlackJackGameController> table;
};

TEST_F(BlackJackTableTest, TheLadderAndTheBetControlsKeepTheRoomsLimits) {
    Enter();
    const auto& chips = table->chipMoneys;
    EXPECT_EQ(chips.at(0), BigInteger(50));
    EXPECT_EQ(chips.at(1), BigInteger(100));
    EXPECT_EQ(chips.at(2), BigInteger(500));
    EXPECT_EQ(chips.at(44), BigInteger::Parse("500000000000000000000000"));

    // The cases of a room whose maximum is 10 000, in the room's own units.
    const BigInteger max = table->GetMaxBetting();
    // The cases are written for a maximum of 10,000 and scaled by this unit, so they hold whatever
    // limit the loaded tables give the room.
    const BigInteger unit = max / 10'000;
    struct Case {
        std::array<int, 3> bets;
        int totalMoney;
        // Whether the bets may be doubled, and whether the maximum button shows instead. In each
        // case below exactly one of the two is offered: a 6,000 bet doubled would pass 10,000, so
        // there the maximum is offered.
        bool multiple, maxOffered;
        std::array<int, 3> afterMax;
    };
    // An empty hole stays empty in each case. In the third, 15,000 is shared by two bets at 7,500
    // each; in the last, half of 25,000 is 12,500, so both are capped at 10,000 and 5,000 stays
    // unused.
    const Case cases[] = {
        {{500, 0, 700}, 100'000, true, false, {500, 0, 700}},           // ×2 shown, so max stays off
        {{6'000, 0, 700}, 100'000, false, true, {10'000, 0, 10'000}},   // both raised to the maximum
        {{6'000, 0, 5'000}, 15'000, false, true, {7'500, 0, 7'500}},    // what the money allows, halved
        {{6'000, 0, 500}, 15'000, false, true, {6'000, 0, 500}},        // neither step applies
        {{9'000, 0, 9'000}, 25'000, false, true, {10'000, 0, 10'000}},  // capped back; the rest is dropped
    };
    for (const Case& c : cases) {
        // Bets and money are written directly, past the balance and the chips, so
        // RefreshBetButtons has to be called by hand before the button can be checked.
        for (int hole = 0; hole < 3; ++hole) table->betMoneys[hole] = unit * c.bets[hole];
        table->totalMoney = unit * c.totalMoney;
        EXPECT_EQ(table->IsBetMultiple(), c.multiple) << c.bets[0];
        table->RefreshBetButtons();
        EXPECT_EQ(table->gameUI->butMaxBet->activeSelf(), c.maxOffered) << c.bets[0];
        table->MaxBet();
        for (int hole = 0; hole < 3; ++hole)
            EXPECT_EQ(table->betMoneys[hole], unit * c.afterMax[hole]) << c.bets[0] << " hole " << hole;
        // Without this the bets of one case would still lie there in the next.
        table->MyClearBet();
    }

    // Halving stops at the minimum, in multiples of 100.
    const BigInteger min = table->GetMinBetting();
    // With a minimum of 100,000 the first bet is 300,100: half is 150,050, cut down to 150,000.
    // The last is 100,100, whose half would fall below the minimum, so it becomes 100,000.
    table->betMoneys = {min * 3 + 100, 0, min + 100};
    table->RefreshBetButtons();
    table->Rebetl2();
    EXPECT_EQ(table->betMoneys[0], (min * 3 + 100) / 2 - (min * 3 + 100) / 2 % 100);
    EXPECT_EQ(table->betMoneys[2], min);
}

TEST_F(BlackJackTableTest, AWaitingStateTakesOneSnapshotAFrameAndAnAnimationHoldsThem) {
    Enter(State::Wait);
    // Both messages seat someone on hole 2 with different usns, so the usn shown there tells which
    // of the two has been taken.
    EnterBJRoomBr first;
    first.m_sHoleNo = 2;
    first.m_EnterUser.m_usn = 3000;
    EnterBJRoomBr second = first;
    second.m_EnterUser.m_usn = 4000;
    Queue<TempEnterBJRoomBr>(first);
    Queue<TempEnterBJRoomBr>(second);
    RunFrames(1);
    EXPECT_EQ(table->gameUI->playerInfos[2].USN, 3000);
    EXPECT_EQ(scene->queuedPackets(), 1u);
    RunFrames(1);
    EXPECT_EQ(table->gameUI->playerInfos[2].USN, 4000);

    // A looker's reply has no handler: dropped, the state kept.
    Queue<TempLookerSelectSplitBJRoomAck>(LookerSelectSplitBJRoomAck{});
    RunFrames(1);
    EXPECT_EQ(scene->queuedPackets(), 0u);
    EXPECT_EQ(table->gameState(), State::Wait);

    // The deal plays its animation first: what comes meanwhile waits.
    table->ChangedState(State::Deal, 1);
    EXPECT_FALSE(table->State(State::Deal).isFinish);
    Queue<TempEnterBJRoomBr>(first);
    // Ten frames are shorter than the deal's animation, so the snapshot is still queued after
    // them; the 1.2 seconds that follow see it through.
    RunFrames(10);
    EXPECT_EQ(scene->queuedPackets(), 1u);
    RunSeconds(1.2);
    EXPECT_EQ(scene->queuedPackets(), 0u);
}

TEST_F(BlackJackTableTest, MessagesWithValuesOutsideTheTableAreDroppedAndNoneKeepsItsMeaning) {
    Enter(State::Wait);
    // Four messages are queued, each wrong in one value: a status that is no state, a card for
    // hole 5, a card of rank 1 and a bet on hole 7. Each must leave the queue without a change, or
    // it would block what comes after it.
    QueueTurn(static_cast<State>(40));
    AddCardBJRoomBr card;
    card.m_sCurrentTurn = 5;
    card.m_nAddCard = Card(10);
    Queue<TempAddCardBJRoomBr>(card);
    card.m_sCurrentTurn = 1;
    card.m_nAddCard = 0x10;  // no rank 1
    Queue<TempAddCardBJRoomBr>(card);
    BettingBJRoomBr bets;
    bets.m_usn = kOther;
    bets.m_BettingMoneyList = {{7, "100000"}};
    Queue<TempBettingBJRoomBr>(bets);
    RunFrames(5);
    EXPECT_EQ(scene->queuedPackets(), 0u);
    EXPECT_EQ(table->gameState(), State::Wait);
    EXPECT_EQ(table->tableMgr->GetCardCount(1, 0), 0);

    // A hole of -1 is out of range as an index but valid here, so this turn must not be dropped
    // along with the bad ones.
    QueueTurn(State::BettingWait);  // no hole in turn: -1
    RunFrames(2);
    EXPECT_EQ(table->gameState(), State::BettingWait);
}

TEST_F(BlackJackTableTest, SeatOperationsIgnoreTheDealersIndex) {
    Enter(State::Wait);
    const Handle<WINDOW_BlackJackGameUI> ui = table->gameUI;
    // Index 3 is a hole of the table manager, the dealer's, but no seat of the window. The same
    // number must therefore do nothing in the seat calls and still deal a card through StartCard.
    ui->PlayerInfoActive(3, true);
    ui->SetPlayerMoney(3, 100);
    ui->InitPlayerInfo(-1, kOther, "nobody");
    ui->Close(3, true);
    table->tableMgr->StartCard(3, Card(9), 0);
    RunSeconds(1);
    EXPECT_EQ(table->tableMgr->GetCardCount(3, 0), 1);
    EXPECT_EQ(ui->playerInfos[0].USN, kOther);
}

TEST_F(BlackJackTableTest, ARoundWithoutTheOwnEntryEarnsNothingAgain) {
    // Works on ResultGame alone, so the room is not entered.
    ResultBJBr result;
    // Entries of 0 are hands that were not played, so three players count. The 2 is a loss among
    // wins of 4, and neither side has won all.
    result.m_GameResult = {4, 0, 0, 0, 2, 4};
    result.m_ResultUserInfo = {{.m_usn = kMe, .m_iAddMoney = "2000", .m_iAddComp = "30", .m_iAddExp = 40}};
    ResultGame game;
    game.Init(TempResultBJBr(result), kMe);
    EXPECT_EQ(game.playerCount, 3);
    EXPECT_FALSE(game.isWinPlayerAll);
    EXPECT_FALSE(game.isWinDealerAll);
    EXPECT_EQ(game.addExp, 40);
    // The same object is filled a second time with a result that lists only the other player. The
    // 40 experience of the first round must be gone, or the player would be paid for it again.
    result.m_GameResult = {4};
    result.m_ResultUserInfo = {{.m_usn = kOther, .m_iAddMoney = "2000", .m_iAddComp = "30", .m_iAddExp = 40}};
    game.Init(TempResultBJBr(result), kMe);
    EXPECT_EQ(game.playerCount, 1);
    EXPECT_TRUE(game.isWinPlayerAll);
    EXPECT_FALSE(game.isWinDealerAll);
    EXPECT_EQ(game.addExp, 0);
    EXPECT_EQ(game.addComp, BigInteger());
}

TEST_F(BlackJackTableTest, ARefusedBetTakesOnlyTheOwnChipsAndTheBettingGoesOn) {
    Enter();
    QueueBets(kOther, {300'000, 0, 0});
    RunSeconds(1);
    // Read after the other player's bet has landed, so from here the balance can change only by
    // the player's own bet.
    const BigInteger before = Balance();
    table->bet4Chips->SetSelectedMoney(500'000, false);
    auto& betting = static_cast<BlackJackStates::BettingWaitState&>(table->State(State::BettingWait));
    // The state is called as the betting spot would call it. The stake leaves the balance at once,
    // before the server has answered, so a refusal has to give it back.
    betting.BettingReq(1, true, 500'000);
    RunSeconds(0.5);
    EXPECT_EQ(Balance(), before - 500'000);
    // Ends the betting and waits for the server, so the refusal arrives in the waiting state and
    // has to lead back to betting.
    table->StartGame();
    EXPECT_EQ(table->gameState(), State::Wait);
    BettingBJRoomAck refusal;
    refusal.m_Result = BettingBJRoomAck::QZMMPacketResultType::RET_BETTING_BJ_ROOM_ACK_ERR_TOO_MUCH;
    Queue<TempBettingBJRoomAck>(refusal);
    RunSeconds(0.5);
    EXPECT_EQ(table->gameState(), State::BettingWait);
    EXPECT_EQ(Balance(), before);
    // The refused chips leave the own stack on hole 1, and the balance is what it was before the
    // request.
    EXPECT_EQ(Stack(1, 1), BigInteger());
    EXPECT_EQ(Stack(0, 0), BigInteger(300'000));  // another player's bet stays
}

TEST_F(BlackJackTableTest, AResultByteTheTableDoesNotKnowStillEndsTheRound) {
    Enter(State::Wait);
    StartCardBJRoomBr cards;
    cards.m_HoleCommander_usn = {0, kMe, 0};
    // The starting cards alternate between the dealer and the one hole in play, the dealer first.
    // Hole 1 gets entries 1 and 3, a 10 and a 7.
    cards.m_nStartCard = {Card(2), Card(10), Card(9, 1), Card(7, 2)};
    Queue<TempStartCardBJRoomBr>(cards);
    RunSeconds(5);
    ASSERT_EQ(table->tableMgr->GetCardCount(1, 0), 2);
    ResultBJBr result;
    result.m_nDealerCard = {Card(9, 1), Card(8, 3)};
    // The entry at index 4 belongs to hole 1's first hand, the one that was dealt. Its unknown
    // value 7 must not keep the table from clearing all cards and going back to waiting.
    result.m_GameResult = {0, 0, 0, 0, 7};
    Queue<TempResultBJBr>(result);
    RunSeconds(12);
    EXPECT_EQ(table->gameState(), State::Wait);
    EXPECT_EQ(table->tableMgr->GetCardCount(1, 0), 0);
    EXPECT_EQ(table->tableMgr->GetCardCount(3, 0), 0);
}

TEST_F(BlackJackTableTest, ANewRoomsReplyAndTheLeaveReplyEmptyTheQueue) {
    Enter(State::Wait);
    // The deal holds the queue, so the turn queued next is sure to be waiting when the reply
    // arrives.
    table->ChangedState(State::Deal, 100);
    QueueTurn(State::BettingWait);
    // Storing a new reply empties the queue at once, with no frame run. What was queued belongs to
    // the room before and must not act on the new one.
    DB::Packet().enterBJRoomAck.set_value(New<EnterBJRoomAck>());
    EXPECT_EQ(scene->queuedPackets(), 0u);
    QueueTurn(State::BettingWait);
    // Setting the stored reply to null leaves the queue alone: the turn queued before it is still
    // there.
    DB::Packet().enterBJRoomAck.set_value(nullptr);
    EXPECT_EQ(scene->queuedPackets(), 1u);
}

TEST_F(BlackJackTableTest, TheDealersCardsOfARoundEnteredAtItsResultAreGoneAtTheNextBetting) {
    // The dealer's 10 and 7 come with the room's reply and not from a deal seen here. They have to
    // be cleared at the next betting like cards that were dealt.
    Enter(State::Result, {Card(10), Card(7, 1)});
    ASSERT_EQ(table->tableMgr->GetCardCount(BlackJackTableManager::kDealer, 0), 2);
    QueueTurn(State::BettingWait);
    RunSeconds(2);
    ASSERT_EQ(table->gameState(), State::BettingWait);
    EXPECT_EQ(table->tableMgr->GetCardCount(BlackJackTableManager::kDealer, 0), 0);
}

TEST_F(BlackJackTableTest, ChipsOfOneValueAreFoundAndTakenOffAStackAndAClearedStackLosesItsGlow) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> chips = table->tableMgr;
    const int me = table->myPlayerIndex;
    // Chip indices are one more than the place on the ladder: 100,000 is ladder entry 7, so its
    // index is 8.
    constexpr int k100K = 8;
    // 300,000 is laid as three chips of 100,000, which the counts below take apart again.
    table->Betting(me, 0, me, 300'000, false, false, true, 0, false, true);
    RunSeconds(1);
    ASSERT_EQ(chips->GetChipFindCount(me, k100K, 0), 3);
    const Handle<BlackJackChip> first = chips->GetChipInfo(me, k100K, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ChipMoney, BigInteger(100'000));
    EXPECT_FALSE(chips->GetChipInfo(me, k100K + 1, 0));
    chips->RemoveChips(me, k100K, 0, 2);
    EXPECT_EQ(chips->GetChipFindCount(me, k100K, 0), 1);
    EXPECT_EQ(Stack(me, me), BigInteger(100'000));
    // A count of 0 takes off all chips of that value that are left, not none.
    chips->RemoveChips(me, k100K, 0, 0);
    EXPECT_EQ(chips->GetChipFindCount(me, k100K, 0), 0);
    // The removed chip leaves the stack at once, but its node needs frames to go, after which the
    // handle is empty.
    RunFrames(2);
    EXPECT_FALSE(first);

    // A stack cleared at once takes the glow under it along.
    table->Betting(me, 0, me, 100'000, false, false, true, 0, false, true);
    RunSeconds(1);
    const auto& glows = BlackJackParticleEmitter::instance->myChipEffectInfos;
    // A glow is kept under an index worked out from its hole, 12 for hole 1, and not under a chip.
    // Clearing the stack therefore has to switch it off by that index.
    const auto glow = std::ranges::find_if(glows, [&](const auto& info) { return info.index == me * 12; });
    ASSERT_NE(glow, glows.end());
    EXPECT_TRUE(glow->particle->activeSelf());
    chips->ClearChip(me, 0, me, me, false);
    EXPECT_FALSE(glow->particle->activeSelf());
}

TEST_F(BlackJackTableTest, ChipIndicesFollowTheLadderAndBettorsTakeTheirSlotsBySeat) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> chips = table->tableMgr;
    EXPECT_EQ(chips->GetChipIndex(50), 1);
    EXPECT_EQ(chips->GetChipIndex(1'000), 4);
    // The last two ladder entries have the same value. The search stops at the first, entry 44,
    // and gives 45.
    EXPECT_EQ(chips->GetChipIndex(BigInteger::Parse("500000000000000000000000")), 45);
    // A value that is no chip gives an index past the ladder, so callers can tell it from a real
    // one.
    EXPECT_GT(chips->GetChipIndex(700), 45);
    // Slot of each bettor 0..2, seen from each seat of the player.
    const std::array<std::array<int, 3>, 3> slots{{{0, 1, 2}, {1, 0, 2}, {1, 2, 0}}};
    for (int me = 0; me < 3; ++me) {
        for (int bettor = 0; bettor < 3; ++bettor)
            EXPECT_EQ(BlackJackTableManager::ConvertBetIndex(bettor, me), slots[me][bettor]) << me << bettor;
    }
}

// The player's own chips join the stack as they land: the largest at the bottom, the glow under it.
TEST_F(BlackJackTableTest, LandingChipsStackLargestFirstWithTheGlowUnderTheBottomOne) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> chips = table->tableMgr;
    const int me = table->myPlayerIndex;
    const Ref<AudioClip> sound = table->ChipSound(100);
    ASSERT_TRUE(sound);
    // A reference to the live list, not a copy, so it shows each chip as it joins.
    const auto& stack = chips->holeInfos.at(me).betChipGroups.at(0).betChipInfos.at(0);
    // Neither the smallest nor the largest chip comes last, so appending alone would give the
    // wrong order: the stack goes from 100 to 1,000, 100 and then to 1,000, 500, 100.
    for (const int value : {100, 1'000, 500}) {
        chips->AddChip(me, value, me, me, 0, false, false, false, false, 0, sound);
        RunSeconds(0.5);
    }
    ASSERT_EQ(stack.size(), 3u);
    const std::array<BigInteger, 3> order{1'000, 500, 100};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(stack[i]->ChipMoney, order[i]) << i;
        EXPECT_EQ(stack[i]->Order, static_cast<int>(i));
    }
    EXPECT_LT(stack[0]->node()->position().y, stack[2]->node()->position().y);
    // The glow has to be handed on: the 100 lands first and is the bottom chip until the 1,000
    // goes under it. In the end only the bottom chip may hold one.
    ASSERT_TRUE(stack[0]->MyChipEffect);
    EXPECT_TRUE(stack[0]->MyChipEffect->activeSelf());
    EXPECT_FALSE(stack[1]->MyChipEffect);
    EXPECT_FALSE(stack[2]->MyChipEffect);
    EXPECT_NEAR(stack[0]->MyChipEffect->position().y, stack[0]->node()->position().y, 0.05f);

    // Chips without a sound fly with the one before that had it, and join the stack when it lands.
    chips->AddChip(me, 50, me, me, 0, false, false, false, false, 0, sound);
    // This chip has no sound of its own and so no landing of its own. It must still end up
    // complete, or it would hang beside the stack.
    chips->AddChip(me, 50, me, me, 0, false, false, false, false, 2, nullptr);
    RunSeconds(0.5);
    EXPECT_TRUE(std::ranges::all_of(stack, [](const auto& c) { return c->IsBetComplete; }));
    EXPECT_EQ(stack.back()->ChipMoney, BigInteger(50));
}

TEST_F(BlackJackTableTest, AStackOfFifteenLandedChipsIsCompactedIntoTheFewestChips) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> chips = table->tableMgr;
    const int me = table->myPlayerIndex;
    const Ref<AudioClip> sound = table->ChipSound(100);
    const auto& stack = chips->holeInfos.at(me).betChipGroups.at(0).betChipInfos.at(0);
    // Fourteen chips are the most that lie as they were bet. The next one brings the stack to
    // 1,500, which is rebuilt as one chip of 1,000 and one of 500.
    for (int n = 0; n < 14; ++n) chips->AddChip(me, 100, me, me, 0, false, false, false, false, 0, sound);
    RunSeconds(0.5);
    EXPECT_EQ(chips->GetChipTotalCount(me, 0), 14);
    EXPECT_EQ(stack.size(), 14u);
    chips->AddChip(me, 100, me, me, 0, false, false, false, false, 0, sound);
    RunSeconds(0.5);
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->ChipMoney, BigInteger(1'000));
    EXPECT_EQ(stack[1]->ChipMoney, BigInteger(500));
    EXPECT_EQ(chips->GetBettingSum(me, me, me, 0, false), BigInteger(1'500));
    // The counts per chip value have to follow the rebuilt stack. They go by ladder entry, 3 for
    // 1,000 and 2 for 500, and must no longer hold the fifteen chips of 100.
    const auto& counts = table->betChipCount.at(me);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 2);
    EXPECT_EQ(counts.at(3), 1);
    EXPECT_EQ(counts.at(2), 1);
}

// The cameras look down on the cloth from nearly overhead, so a stack shows what it holds only by its chips'
// edges: each chip's body reaches down to the chip below it, whether the player's own stack or another
// bettor's, which is drawn at half size and half the step. Straight from above, as the middle spot is seen, a
// chip would hide the one below it whole; its body leans out past its face, turned with the chip's own random
// turn, so that the chip below still shows on its own side.
TEST_F(BlackJackTableTest, EachChipOfAStackReachesDownToTheChipBelowIt) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> chips = table->tableMgr;
    const int me = table->myPlayerIndex;
    const int other = 0;
    // The player's 2,000 becomes two chips and the other bettor's 3,500 becomes four, three of
    // 1,000 and one of 500. Both stacks are on the player's hole, in slots 0 and 1.
    table->Betting(me, 0, me, 2'000, false, false, false, 0, false, false);
    table->Betting(me, 0, other, 3'500, false, false, false, 0, false, false);
    RunSeconds(1);
    // Height of the lowest sprite of a chip, which is the foot of its drawn body.
    const auto lowest = [](const Handle<BlackJackChip>& chip) {
        float y = chip->node()->position().y;
        for (const Handle<SpriteRenderer>& sprite : chip->node()->GetComponentsInChildren<SpriteRenderer>())
            y = std::min(y, sprite->node()->position().y);
        return y;
    };
    // How far the chip's foot lies aside from its face, in widths of the face.
    const auto lean = [](const Handle<BlackJackChip>& chip) {
        Handle<SpriteRenderer> foot, face;
        for (const Handle<SpriteRenderer>& sprite : chip->node()->GetComponentsInChildren<SpriteRenderer>()) {
            if (!foot || sprite->node()->position().y < foot->node()->position().y) foot = sprite;
            if (!face || sprite->node()->position().y > face->node()->position().y) face = sprite;
        }
        const Vector3 aside = foot->node()->position() - face->node()->position();
        const float width = face->size.value_or(Vector2{}).x * face->node()->worldScale().x;
        return std::hypot(aside.x, aside.z) / width;
    };
    for (const int slot : {0, 1}) {
        const auto& stack = chips->holeInfos.at(me).betChipGroups.at(0).betChipInfos.at(slot);
        ASSERT_EQ(stack.size(), slot == 0 ? 2u : 4u);
        for (size_t i = 0; i < stack.size(); ++i)
            EXPECT_GT(lean(stack[i]), 0.1f) << "slot " << slot << ", chip " << i;
        // The rise from chip to chip is measured from the stack itself, since the other bettor's
        // stack has a smaller one. A step near zero would make the checks below mean nothing.
        const float step = stack[1]->node()->position().y - stack[0]->node()->position().y;
        ASSERT_GT(step, 0.01f) << slot;
        for (size_t i = 1; i < stack.size(); ++i) {
            const float face = stack[i - 1]->node()->position().y;
            // The foot has to end above the face below it, but by less than a fifth of a step.
            // With a step of 0.1 the gap must be under 0.02.
            EXPECT_LT(lowest(stack[i]) - face, 0.2f * step) << "slot " << slot << ", chip " << i;
            EXPECT_GT(lowest(stack[i]), face) << "slot " << slot << ", chip " << i;
        }
    }
}

// Seen from above, two dark chips, as two 1,000 chips are, read as one thick chip unless the rim under each
// face stands out from the face's own dark edge; the lesson's dim darkens both alike.
TEST_F(BlackJackTableTest, AChipsRimStandsOutFromTheEdgeOfItsFace) {
    Enter(State::Wait);
    const int me = table->myPlayerIndex;
    table->Betting(me, 0, me, 2'000, false, false, false, 0, false, false);
    RunSeconds(1);
    const auto& stack = table->tableMgr->holeInfos.at(me).betChipGroups.at(0).betChipInfos.at(0);
    ASSERT_EQ(stack.size(), 2u);
    // How light a renderer draws the outer edge of its sprite.
    const auto lightnessAtTheEdge = [](const Handle<Node>& part) {
        const Handle<SpriteRenderer> renderer = part->GetComponent<SpriteRenderer>();
        Texture& texture = *renderer->sprite->texture;
        const Rect& uv = renderer->sprite->uv;
        // Picks the pixel 3 % in from the left side of the sprite's own part of the texture, at
        // half its height, where the rim of the round face lies.
        const Color c = texture.GetPixel(static_cast<int>((uv.min.x + 0.03f * uv.width()) * texture.width()),
                                         static_cast<int>(uv.center().y * texture.height()));
        const Color tint = renderer->color;
        // Weighs the channels by how bright the eye sees them. The renderer's tint is multiplied
        // in, because what counts is the colour drawn and not the one in the texture.
        return 0.3f * c.r * tint.r + 0.59f * c.g * tint.g + 0.11f * c.b * tint.b;
    };
    for (const Handle<BlackJackChip>& chip : stack) {
        const Handle<Node> face = chip->node()->FindDescendant("Face");
        const Handle<Node> rim = chip->node()->FindDescendant("Edge");
        ASSERT_TRUE(face && rim);
        EXPECT_GT(lightnessAtTheEdge(rim) - lightnessAtTheEdge(face), 0.3f);
    }
}

// A dropped chip and an insurance chip land with the burst that every heard chip lands with.
TEST_F(BlackJackTableTest, DroppedAndInsuranceChipsLandWithTheirBurst) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> chips = table->tableMgr;
    const int me = table->myPlayerIndex;
    const Handle<Node> burst = BlackJackParticleEmitter::instance->chipAddTemplate;
    ASSERT_TRUE(burst);
    // Counts the active copies of the burst's template among the scene's roots. The template
    // itself lacks the "(Clone)" ending and is not counted.
    const auto bursts = [&] {
        int n = 0;
        for (const Handle<Node>& root : Scenes::RootsOf("BlackjackScene")) {
            if (root->name == burst->name + "(Clone)" && root->activeSelf()) ++n;
        }
        return n;
    };
    // The drop point is the hole's own chip point, so the dropped chip has hardly any way to go.
    const Vector3 over = chips->GetChipPoint(me, me);
    chips->DragAddChip(me, 1'000, me, over, Quaternion(), table->ChipSound(1'000));
    RunSeconds(0.3);
    EXPECT_EQ(bursts(), 1);
    table->BettingPair(me, me, 1'000, false, false);
    RunSeconds(0.5);
    // The first burst is still active 0.8 seconds after its landing was due, so the count goes up
    // to two.
    EXPECT_EQ(bursts(), 2);
    EXPECT_EQ(chips->GetBettingPairSum(me, me), BigInteger(1'000));
}

TEST_F(BlackJackTableTest, CardsCountOnceAndShowTheirFaces) {
    // The index is the rank plus 13 for each suit: 0x21 is rank 2 of suit 1, so 2 + 13 = 15, and
    // 0xE3 is 14 + 39 = 53. The two codes after that lie outside this scheme and have fixed
    // indices.
    EXPECT_EQ(BlackJackTableManager::ConvertCardIndex(0x20 | 1), 15);
    EXPECT_EQ(BlackJackTableManager::ConvertCardIndex(0xE0 | 3), 53);
    EXPECT_EQ(BlackJackTableManager::ConvertCardIndex(4096), 2);
    EXPECT_EQ(BlackJackTableManager::ConvertCardIndex(8192), 54);
    Enter(State::Wait);
    table->ReceiveCard(Card(14, 2));
    // The special code 4096 is no card of the shoe, so it is not counted: one card is received,
    // 311 of 312 remain, and the aces, at place 14 - 2 = 12, go from 24 to 23.
    table->ReceiveCard(4096);
    EXPECT_EQ(table->receiveCardCounts[12], 23);
    EXPECT_EQ(table->totalReceiveCardCount, 1);
    EXPECT_EQ(table->remainCardCount, 311);
}

}  // namespace

TEST_F(BlackJackTableTest, InsuranceIsSettledFromHoleTwoDownAndPaysThreeTimesOnADealersBlackjack) {
    Enter(State::Wait);
    for (const bool isDealerBlackJack : {true, false}) {
        // Both rounds use the same table, so bets and marks of the first have to go before the
        // second starts. The total is set back by hand as well, since the checks below need it to
        // start from 0.
        table->ClearAll();
        table->totalBetMoney = 0;
        SelectInsuranceBJRoomBr insured;
        insured.m_usn = kMe;
        insured.m_InsuranceMoneyList = {{2, "1000"}, {0, "1000"}};
        Queue<TempSelectInsuranceBJRoomBr>(insured);
        RunFrames(2);
        // Read after the stakes were taken, so what follows is just what the insurance pays back.
        const BigInteger staked = Balance();
        EXPECT_EQ(table->totalBetMoney, 2000);
        // The marks lie at hole * 3 + bettor: for the player, bettor 1, hole 2 is 7 and hole 0 is
        // 1.
        EXPECT_TRUE(table->resultPair.isGame[7] && table->resultPair.isGame[1]);
        ResultInsuranceBJBr result;
        result.m_bIsDealerBlackJack = isDealerBlackJack;
        result.m_secondDealerCard = Card(13);
        Queue<TempResultInsuranceBJBr>(result);
        RunSeconds(1.05);  // the dealer's card is turned up first
        ASSERT_EQ(table->gameState(), State::InsuranceOrEvenResultWait);
        RunSeconds(1.1);
        // Hole 2's stake is settled first, and hole 0's a step later.
        const BigInteger won = isDealerBlackJack ? BigInteger(3000) : BigInteger(0);
        EXPECT_EQ(Balance(), staked + won);
        EXPECT_EQ(table->totalBetMoney, 1000);
        // A winning step takes longer than a losing one, so the waits differ. Each is chosen to
        // end between two steps, and a change to the payout's timing has to be followed here.
        RunSeconds(isDealerBlackJack ? 0.8 : 0.5);
        EXPECT_EQ(Balance(), staked + won * 2);
        EXPECT_EQ(table->totalBetMoney, 0);
        RunSeconds(isDealerBlackJack ? 0.9 : 0.6);
        EXPECT_EQ(table->gameState(), State::Wait);
    }
}

TEST_F(BlackJackTableTest, EvenMoneyCreditsOnceAndTakesOnlyTheStacksItNames) {
    Enter(State::Wait);
    // Both players on hole 1's blackjack; only the player took even money.
    QueueBets(kMe, {0, 100'000, 0});
    QueueBets(kOther, {0, 200'000, 0});
    RunFrames(3);
    table->tableMgr->StartCard(1, Card(14), 0);
    table->tableMgr->StartCard(1, Card(13), 0);
    // The player's 100,000 is already off the balance here, so even money shows as 200,000: the
    // stake and as much again.
    const BigInteger before = Balance();
    CLGSBJEvenMoneyBr paid;
    paid.m_evenMoneyList = {{.m_USN = kMe, .m_idx = 1, .m_bigInteger = "100000"}};
    // The payment is queued ahead of the turn that opens the even money state. The credit is seen
    // within three frames, before the chips have been cleared away.
    Queue<TempEvenMoneyBJBr>(paid);
    QueueTurn(State::EvenMoney);
    RunFrames(3);
    EXPECT_EQ(table->gameState(), State::EvenMoney);
    EXPECT_EQ(Balance(), before + 200'000);
    RunSeconds(4);
    // The state's later steps move the chips but must not credit them again.
    EXPECT_EQ(Balance(), before + 200'000);
    EXPECT_EQ(Stack(1, table->myPlayerIndex), 0);
    EXPECT_EQ(Stack(1, 0), 200'000);
}

TEST_F(BlackJackTableTest, ATurnTimerFillsThroughItsColoursAndWarnsOnlyTheOwnSeat) {
    Enter(State::Wait);
    WINDOW_BlackJackGameUI& ui = *table->gameUI;
    const int me = table->myPlayerIndex, other = 0;
    ui.SetTimer(other, me, 20, 20);
    RunSeconds(10);
    const auto& ring = ui.playerInfos[other].playerTimer;
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);
    // At 11.9 of 20 seconds the ring is at 0.595. The colour runs in ramps, so a check this close
    // to the border sees the end of one, and the check 0.2 seconds later, at 0.605, sees the start
    // of the next.
    RunSeconds(1.9);  // just short of 0.6: the ramp towards orange has nearly run
    EXPECT_NEAR(ring->color().b, 0.262f, 0.02f);
    RunSeconds(0.2);  // past 0.6 the blue starts again from 0.125
    EXPECT_NEAR(ring->color().b, 0.125f, 0.02f);
    RunSeconds(4);
    // 16.1 seconds are gone and 3.9 remain, which would be enough to warn if the seat were the
    // player's.
    EXPECT_FALSE(ui.warningGlow->node()->activeSelf());  // another player's last seconds
    RunSeconds(4);
    EXPECT_EQ(ring->color(), (Color{1, 0.235f, 0.235f, 1}));

    ui.SetTimer(me, me, 20, 20);
    // With 6 seconds left there is no warning yet. 1.2 seconds later, with 4.8 left, the glow and
    // the countdown are on.
    RunSeconds(14);
    EXPECT_FALSE(ui.warningGlow->node()->activeSelf());
    RunSeconds(1.2);
    EXPECT_TRUE(ui.warningGlow->node()->activeSelf());
    EXPECT_TRUE(ui.countDown->activeSelf());
    // The own seat's timer closing lights its glow and ends the warning.
    ui.CloseTimer(me, me);
    EXPECT_FALSE(ui.warningGlow->node()->activeSelf());
    EXPECT_TRUE(ui.playerInfos[me].glowEffects[0]->activeSelf());
}

TEST_F(BlackJackTableTest, ATurnLongerThanTheRingWarnsOnlyInItsOwnLastSeconds) {
    Enter(State::Wait);
    WINDOW_BlackJackGameUI& ui = *table->gameUI;
    const int me = table->myPlayerIndex;
    // 25 seconds left on a ring of 19.5: it stays empty for the first 5.5.
    ui.SetTimer(me, me, 25, 19.5f);
    // At 16 seconds there are 9 left of the turn. Judged from the ring's 19.5 alone there would be
    // 3.5, and the warning would come too soon. At 20.2 seconds, with 4.8 left, it is due.
    RunSeconds(16);
    EXPECT_FALSE(ui.warningGlow->node()->activeSelf());
    EXPECT_NEAR(ui.playerInfos[me].playerTimer->fillAmount(), (16 - 5.5f) / 19.5f, 0.02f);
    RunSeconds(4.2);
    EXPECT_TRUE(ui.warningGlow->node()->activeSelf());
}

TEST_F(BlackJackTableTest, APictureLateForItsSeatIsDroppedAndTheChargeNoteOutlastsASecondCall) {
    Enter(State::Wait);
    WINDOW_BlackJackGameUI& ui = *table->gameUI;
    const auto picture = New<Texture>(4, 4);
    // Hole 0 changed hands while its picture was on its way.
    ui.Close(0, false);
    ui.InitPlayerInfo(0, 3000, "Newcomer");
    // The picture comes with the usn it was asked for. Seat 0 now belongs to 3000, so one for
    // kOther is dropped and the blank stays; without that check the newcomer would wear the other
    // player's face.
    ui.OnPicture(0, kOther, picture);
    EXPECT_FALSE(ui.playerInfos[0].playerImg->node()->activeSelf());
    EXPECT_TRUE(ui.playerInfos[0].playerImgBlank->node()->activeSelf());
    ui.OnPicture(0, 3000, picture);
    EXPECT_TRUE(ui.playerInfos[0].playerImg->node()->activeSelf());
    EXPECT_EQ(ui.playerInfos[0].playerImg->mainTexture(), picture);

    ui.ChargeOpen();
    RunSeconds(2);
    // The second call starts the note's time afresh. Four seconds in, the first call's time has
    // run out but the note must still show, and 3.2 seconds after the second call it is gone.
    ui.ChargeOpen();
    RunSeconds(2);
    EXPECT_TRUE(ui.charge->activeSelf());
    RunSeconds(1.2);
    EXPECT_FALSE(ui.charge->activeSelf());
}

TEST_F(BlackJackTableTest, AFriendsSeatIsEdgedInTheColourOfTheFriendship) {
    Enter(State::Wait);
    auto& account = DB::Account();
    // The seat counts as a friend's through this entry alone; the status lists only decide the
    // colour.
    account.myfriendInfo.Add(kOther, New<FRIEND_INFO>());
    struct Case {
        std::vector<FRIEND_STATUS> lists;
        // No value means that the edge stays hidden.
        std::optional<Color> edge;
    };
    const Case cases[] = {
        {{FRIEND_STATUS::STARFRIEND}, Define::ConstValue::FriendEdgeColor[0]},
        {{FRIEND_STATUS::SOCIAL_FRIEND}, Define::ConstValue::FriendEdgeColor[1]},
        {{FRIEND_STATUS::SOCIAL_FRIEND, FRIEND_STATUS::STARFRIEND}, Define::ConstValue::FriendEdgeColor[0]},
        {{FRIEND_STATUS::FRIEND}, std::nullopt},  // a friend in neither list
    };
    WINDOW_BlackJackGameUI& ui = *table->gameUI;
    for (const Case& c : cases) {
        // Each case starts with three new, empty lists, so no status is left from the case before
        // and the list written to below exists.
        for (const FRIEND_STATUS status :
             {FRIEND_STATUS::STARFRIEND, FRIEND_STATUS::SOCIAL_FRIEND, FRIEND_STATUS::FRIEND})
            account.myfriendStatusInfo.Replace(status, New<std::vector<int64_t>>());
        for (const FRIEND_STATUS status : c.lists) account.myfriendStatusInfo[status]->push_back(kOther);
        ui.SetActiveEdge(true, 0);
        const auto& edge = ui.playerInfos[0].u2sFriendEdge;
        EXPECT_EQ(edge->node()->activeSelf(), c.edge.has_value());
        if (c.edge) EXPECT_EQ(edge->color(), *c.edge);
    }
    ui.SetActiveEdge(false, 0);
    EXPECT_FALSE(ui.playerInfos[0].friendEdge->activeSelf());
    // The player's own seat is no friend's.
    ui.SetActiveEdge(true, table->myPlayerIndex);
    EXPECT_FALSE(ui.playerInfos[table->myPlayerIndex].friendEdge->activeSelf());
}

TEST_F(BlackJackTableTest, TheHistoryKeepsFiveRoundsInTheLayoutOfEachAndShowsOnlyOnceFilled) {
    Enter();
    WINDOW_BlackJackGameUI& ui = *table->gameUI;
    // Finds a label on hole 0 by layout, age and hand. Layout 0 is for one hand, 1 for two and 2
    // for four; slot 0 is the newest round and slot 4 the oldest.
    const auto label = [&](int layout, int slot, int i) {
        return ui.historyLevels.at(layout).historyLabels.at(0).at(slot).label.at(i);
    };
    ui.HistoryInit();
    ui.HistoryActive(true);
    EXPECT_FALSE(ui.playerHistories[0]->activeSelf());  // nothing since the reshuffle
    // The totals run from 11 to 16. With five slots the sixth round pushes out the 11, so the
    // newest slot reads 16 and the oldest 12.
    for (int round = 1; round <= 6; ++round) ui.AddHistory(0, {10 + round}, {6}, 1);
    EXPECT_EQ(label(0, 0, 0)->text(), "16");
    EXPECT_EQ(label(0, 4, 0)->text(), "12");  // the first round is gone
    // Two split hands, won and bust, then three padded to four.
    ui.AddHistory(0, {19, 23}, {6, 3}, 2);
    EXPECT_TRUE(label(1, 0, 0)->node()->parent()->activeSelf());
    EXPECT_FALSE(label(0, 0, 0)->node()->parent()->activeSelf());
    EXPECT_TRUE(label(0, 1, 0)->node()->parent()->activeSelf());  // the older round keeps its layout
    EXPECT_EQ(label(1, 0, 0)->text(), "19");
    EXPECT_EQ(label(1, 0, 0)->color(), (Color{0.69f, 1, 0.168f}));
    EXPECT_EQ(label(1, 0, 1)->text(), "B");
    EXPECT_EQ(label(1, 0, 1)->color(), (Color{1, 0.235f, 0.235f}));
    // A total and result of 0 stand for a hand that was not played: its label is blank and set
    // back to white, so no colour of an earlier round stays.
    ui.AddHistory(0, {20, 18, 17, 0}, {6, 4, 5, 0}, 4);
    EXPECT_EQ(label(2, 0, 3)->text(), "");
    EXPECT_EQ(label(2, 0, 3)->color(), (Color{1, 1, 1}));
    // An empty seat, a blackjack, a push of blackjacks, the dealer's blackjack.
    ui.AddHistory(0, {-1}, {-1}, 1);
    EXPECT_EQ(label(0, 0, 0)->text(), "-");
    EXPECT_FALSE(ui.markBlackJacks[0][0]->activeSelf());
    ui.AddHistory(0, {21}, {7}, 1);
    EXPECT_TRUE(ui.markBlackJacks[0][0]->activeSelf());
    EXPECT_EQ(label(0, 0, 0)->color(), (Color{0.968f, 0.956f, 0.125f}));
    // The new round moves the one before to slot 1, and the blackjack mark has to move with it.
    ui.AddHistory(0, {21}, {9}, 1);
    EXPECT_EQ(label(0, 0, 0)->color(), (Color{0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(ui.markBlackJacks[0][1]->activeSelf());
    // Hole 3 is the dealer's, whose totals have labels of their own but share the array of
    // blackjack marks.
    ui.AddHistory(3, {21}, {8}, 1);
    EXPECT_TRUE(ui.markBlackJacks[3][0]->activeSelf());
    EXPECT_EQ(ui.historyLabelsD[0]->text(), "21");
    ui.AddHistory(3, {24}, {1}, 1);
    EXPECT_EQ(ui.historyLabelsD[0]->text(), "B");
    EXPECT_TRUE(ui.markBlackJacks[3][1]->activeSelf());
    // The same call that showed nothing at the start now opens the panels, since rounds have been
    // added.
    ui.HistoryActive(true);
    EXPECT_TRUE(ui.playerHistories[0]->activeSelf());
    EXPECT_TRUE(ui.dealerHistory->activeSelf());
    ui.HistoryInit();
    EXPECT_FALSE(ui.playerHistories[0]->activeSelf());
    EXPECT_FALSE(label(0, 1, 0)->node()->activeSelf());
}

TEST_F(BlackJackTableTest, TheEmoticonStripSlidesOnceEachWayAndIsCoveredByAPickUntilItEnds) {
    Enter();
    WINDOW_BlackJackGameUI& ui = *table->gameUI;
    // With another player at the table the bets open it; a closed strip is gone at the end of its slide.
    EXPECT_TRUE(ui.bOpened);
    // Closing starts a slide and hides the strip at its end. A second close on the hidden strip
    // and a second open during the slide must change nothing.
    ui.OpenEmoticonBJ(false);
    RunSeconds(1);
    EXPECT_FALSE(ui.EmoticonBJ->activeSelf());
    ui.OpenEmoticonBJ(false);
    EXPECT_FALSE(ui.EmoticonBJ->activeSelf());
    ui.OpenEmoticonBJ(true);
    ui.OpenEmoticonBJ(true);
    EXPECT_TRUE(ui.bOpened);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(ui.EmoticonBJ->localPosition().y, 0);
    ui.OnButtonDown_SelectEmoticon(23);  // not one of the table's
    EXPECT_FALSE(ui.blockBG->activeSelf());
    // A pick covers the strip, so no second one can be made until the emoticon has gone.
    ui.OnButtonDown_SelectEmoticon(0);
    EXPECT_TRUE(ui.blockBG->activeSelf());
    table->OnEmoticonDelete();
    EXPECT_FALSE(ui.blockBG->activeSelf());
    // The cover is put on and the strip closed with it still on. If opening did not lift it, the
    // strip would come back unusable.
    ui.SetEmoticonDisable(true);
    ui.OpenEmoticonBJ(false);
    RunSeconds(1);
    EXPECT_FALSE(ui.EmoticonBJ->activeSelf());
    ui.OpenEmoticonBJ(true);  // opening again lifts the cover
    EXPECT_FALSE(ui.blockBG->activeSelf());
    // The picker's colour shows on the button's icon and the strip's line.
    ui.EmoticonColorChanged(EMOTICONCOLOR::Pink);
    EXPECT_FALSE(ui._emoticonButtonIcon[0]->activeSelf());
    EXPECT_TRUE(ui._emoticonButtonIcon[2]->activeSelf());
    EXPECT_EQ(ui.colorLine->color(), Define::ConstValue::EmoticonColor[2]);
    // In the tutorial the strip stays shut.
    ui.OpenEmoticonBJ(false);
    RunSeconds(1);
    DB::Game().isTutorialEnter.set_value(true);
    ui.OpenEmoticonBJ(true);
    EXPECT_FALSE(ui.bOpened);
    // The flag lives in the shared records, so it is taken back for the tests that follow.
    DB::Game().isTutorialEnter.set_value(false);
}

TEST_F(BlackJackTableTest, TheSpotsFollowTheSeatsAndTheGlowsAreReusedByIndex) {
    Enter();
    BlackJackBettingArea& area = *table->betArea;
    // The own hole shows the full betting area and the others the side area. AddMyPlayer turns one
    // more hole into an own one without a new Init.
    area.InitBetArea(1);
    EXPECT_TRUE(area.sideBetArea[0]->activeSelf());
    EXPECT_FALSE(area.betArea[0]->activeSelf());
    EXPECT_TRUE(area.betArea[1]->activeSelf());
    EXPECT_TRUE(area.sideBetArea[2]->activeSelf());
    for (const Handle<Node>& effect : area.effects) EXPECT_FALSE(effect->activeSelf());
    area.AddMyPlayer(0);
    EXPECT_TRUE(area.betArea[0]->activeSelf());
    EXPECT_FALSE(area.sideBetArea[0]->activeSelf());
    area.SetActiveArea(true);
    for (const Handle<Node>& effect : area.effects) EXPECT_TRUE(effect->activeSelf());

    BlackJackParticleEmitter& effects = *BlackJackParticleEmitter::instance;
    const Handle<Node> at = table->tableMgr->GetChipPath(1);
    const Handle<Node> glow = effects.MyChip(at, 12, 1, true);
    // The same index gives back the same node with the new size, so a hole does not gather glows
    // as its stack changes. A different index gets a node of its own.
    EXPECT_EQ(effects.MyChip(at, 12, 0.5f, true), glow);
    EXPECT_FLOAT_EQ(glow->localScale().x, 0.5f);
    EXPECT_NE(effects.MyChip(at, 13, 1, true), glow);
    effects.ClearChip(12);
    EXPECT_FALSE(glow->activeSelf());
    const Handle<Node> card = effects.GetCardGlow(0);
    card->SetActive(true);
    EXPECT_EQ(effects.GetCardGlow(0), card);
    // A glow asked for again comes back switched off, so the caller has to turn it on each time.
    EXPECT_FALSE(card->activeSelf());
    // A second emitter does not take the first one's place.
    Node::Create("Another")->AddComponent<BlackJackParticleEmitter>();
    EXPECT_EQ(BlackJackParticleEmitter::instance.get(), &effects);
}

TEST_F(BlackJackTableTest, AWinLabelRisesWithItsPlusInTheLabelsColourAndGoes) {
    Enter();
    BlackJackParticleEmitter& effects = *BlackJackParticleEmitter::instance;
    const Vector3 at = table->tableMgr->GetChipPath(1)->position();
    effects.WinMoney(at.x, at.y, at.z, 12'500);
    // The label is a copy made under a window's node and not under the table, so it is looked up
    // by its clone name there.
    const Handle<Node> label = GUIController::instance()
                                   ->GetWindow<WINDOWBase>(WINDOW_KEY::dummy)
                                   ->node()
                                   ->FindDescendant("WinAmount(Clone)");
    ASSERT_TRUE(label);
    const Handle<UxLabel> text = label->GetComponentInChildren<UxLabel>();
    EXPECT_TRUE(text->text().starts_with("[ffffff][b]+")) << text->text();
    const float from = label->position().y;
    RunSeconds(1.5);
    // The rise is 0.1 in all and has ended by 1.5 seconds. The label removes itself afterwards,
    // and the emptied handle proves that it was destroyed and not just hidden.
    EXPECT_NEAR(label->position().y, from + 0.1f, 1e-4);
    RunSeconds(2);
    EXPECT_FALSE(label);
}

namespace {

TEST_F(BlackJackTableTest, ADrawnTwentyOneThatLosesToTheDealersBlackjackIsHistoryAsALoss) {
    Enter(State::Wait);
    QueueBets(kMe, {0, 500'000, 0});
    RunSeconds(1);
    StartCardBJRoomBr cards;
    cards.m_HoleCommander_usn = {0, kMe, 0};
    // Entries 1 and 3 are the player's, 10 and 6, and the 5 drawn below makes 21. Entry 2 is the
    // dealer's king, which comes back in the result together with an ace.
    cards.m_nStartCard = {Card(2), Card(10), Card(13, 1), Card(6, 2)};
    Queue<TempStartCardBJRoomBr>(cards);
    RunSeconds(5);
    QueueTurn(State::PlayWait, 1, 0);
    RunSeconds(1);
    AddCardBJRoomBr drawn;
    drawn.m_sCurrentTurn = 1;
    drawn.m_nAddCard = Card(5, 3);
    Queue<TempAddCardBJRoomBr>(drawn);
    RunSeconds(3);
    ASSERT_EQ(table->tableMgr->GetCardSum(1, 0), 21);
    ResultBJBr result;
    result.m_nDealerCard = {Card(13, 1), Card(14, 2)};
    result.m_GameResult = {0, 0, 0, 0, 2};  // lost
    Queue<TempResultBJBr>(result);
    // Waits for the history itself, up to 20 seconds, since the round's closing steps come first
    // and their length does not matter here.
    WaitFor("the round in the history", [&] { return table->gameUI->isHistoryInfo; }, 20);
    const auto& mine = table->gameUI->historyLevels[0].historyLabels[1][0].label[0];
    EXPECT_EQ(mine->text(), "21");
    EXPECT_EQ(mine->color(), (Color{1, 0.235f, 0.235f}));
    // The player's 21 took three cards, so it gets no blackjack mark and shows in the colour of a
    // loss, although its total equals the dealer's.
    EXPECT_FALSE(table->gameUI->markBlackJacks[1][0]->activeSelf());
    EXPECT_TRUE(table->gameUI->markBlackJacks[3][0]->activeSelf());  // the dealer's blackjack
}

TEST_F(BlackJackTableTest, AHoleRebuiltAtOnceKeepsItsHandsFlagsAndCountAndACardIsReplacedInPlace) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> cards = table->tableMgr;
    // Cards laid at once were already counted when they were dealt, so the number left in the shoe
    // must be the same after the rebuild.
    const int remain = table->gameUI->CardRemain();
    // Gives all four hands of the hole, then which of them are doubled, then the hand in play,
    // here the second. The first is 8 + 3 + 10 = 21.
    cards->SetCard(1, {{{Card(8), Card(3), Card(10)}, {Card(8, 1), Card(5)}, {}, {}}},
                   {true, false, false, false}, 1);
    RunSeconds(1);
    ASSERT_EQ(cards->GetCardCount(1, 0), 3);
    ASSERT_EQ(cards->GetCardCount(1, 1), 2);
    EXPECT_TRUE(cards->IsSplit(1));
    EXPECT_TRUE(cards->IsDoubleDown(1, 0));
    EXPECT_FALSE(cards->IsDoubleDown(1, 1));
    EXPECT_EQ(cards->GetCardSum(1, 0), 21);
    // The hand in play lies at the play position, the other at rest; none is counted again.
    EXPECT_TRUE(cards->holeInfos[1].playCardInfos[1][0]->IsOn());
    EXPECT_FALSE(cards->holeInfos[1].playCardInfos[0][0]->IsOn());
    EXPECT_EQ(table->gameUI->CardRemain(), remain);

    const Vector3 where = cards->holeInfos[1].playCardInfos[1][1]->node()->position();
    // The arguments are hole, new card, hand and place in the hand. The second hand goes from 8
    // and 5 to 8 and 9, which makes 17, with the card on the very same spot.
    cards->ChangedCard(1, Card(9, 2), 1, 1);
    RunSeconds(1);
    ASSERT_EQ(cards->GetCardCount(1, 1), 2);
    EXPECT_EQ(cards->GetCardNumber(1, 1, 1), 9);
    EXPECT_EQ(cards->GetCardSum(1, 1), 17);
    EXPECT_EQ(cards->holeInfos[1].playCardInfos[1][1]->node()->position(), where);
    EXPECT_EQ(table->gameUI->CardRemain(), remain);
    // Out of range changes nothing.
    cards->ChangedCard(1, Card(2), 1, 5);
    EXPECT_EQ(cards->GetCardCount(1, 1), 2);
}

// Where card `index` of a fan of `count` lies at an anchor, and which way its face looks.
struct Slot {
    Vector3 position, up;
};
// Works out the expected place from the same offset the table uses: the offset is turned by the
// anchor's rotation and taken off its position. A face-down card has half a turn about its length
// on top, so its up direction points the opposite way.
Slot FanSlot(Handle<Node> anchor, int index, int count, bool isBack) {
    Vector3 pos;
    Quaternion rot;
    BlackJackTableManager::GetCardOffset(index, count, pos, rot, 0);
    if (isBack) rot = rot * Quaternion::Euler({0, 0, 180});
    return {anchor->position() - anchor->rotation() * pos, anchor->rotation() * rot * Vector3{0, 1, 0}};
}

// Compares the up directions and not the rotations themselves, because two different quaternions
// can stand for the same rotation. A turn about the card's own up axis is not noticed here.
void ExpectAt(Handle<BlackJackCard> card, const Slot& slot) {
    const Vector3 at = card->node()->position(), up = card->node()->rotation() * Vector3{0, 1, 0};
    EXPECT_NEAR(at.x, slot.position.x, 1e-3f);
    EXPECT_NEAR(at.y, slot.position.y, 1e-3f);
    EXPECT_NEAR(at.z, slot.position.z, 1e-3f);
    EXPECT_NEAR(up.x, slot.up.x, 1e-3f);
    EXPECT_NEAR(up.y, slot.up.y, 1e-3f);
    EXPECT_NEAR(up.z, slot.up.z, 1e-3f);
}

TEST_F(BlackJackTableTest, TheDealersHandIsFocusedOpenedAndClosedAndNoOtherHoleMoves) {
    Enter(State::Wait);
    const Handle<BlackJackTableManager> cards = table->tableMgr;
    cards->SetCard(1, {{{Card(8), Card(3)}, {}, {}, {}}}, {}, 0);
    // The dealer's first card is laid face down, which the focus and opening steps below depend
    // on.
    cards->SetCard(BlackJackTableManager::kDealer, {{{Card(10), Card(7)}, {}, {}, {}}}, {}, -1);
    RunSeconds(1);
    const HoleInfo& dealer = cards->holeInfos[BlackJackTableManager::kDealer];
    const auto& hand = dealer.playCardInfos[0];
    ASSERT_EQ(hand.size(), 2u);
    ASSERT_TRUE(hand[0]->IsBack);

    // A player's hole is no dealer: nothing of it moves.
    const auto& player = cards->holeInfos[1].playCardInfos[0];
    const Vector3 before = player[0]->node()->position();
    // The three calls act on the dealer's hand alone. Given hole 1 they must neither move a card
    // nor start an animation there.
    cards->CardFocus(1, 0);
    cards->FocusCardOpen(1);
    cards->FocusCardClose(1);
    RunSeconds(1);
    EXPECT_EQ(player[0]->node()->position(), before);
    EXPECT_FALSE(player[0]->isPlay());

    // Drawn to the play position: the face-down card still face down, tipped up at the end.
    cards->CardFocus(BlackJackTableManager::kDealer, 0);
    RunSeconds(1);
    EXPECT_TRUE(hand[0]->IsBack);
    ExpectAt(hand[1], FanSlot(dealer.playPathOn, 1, 2, false));
    // Only the sideways place is compared for the first card: it ends tipped up, so its height and
    // direction differ from a flat slot.
    EXPECT_NEAR(hand[0]->node()->position().x, FanSlot(dealer.playPathOn, 0, 2, true).position.x, 1e-3f);

    // Opened: the first card rises as it turns, then lies face up on its slot; the total is the hand's.
    cards->FocusCardOpen(BlackJackTableManager::kDealer);
    // 0.35 seconds falls in the middle of the turn, when the card must be well above its slot so
    // that it does not cut through the cloth.
    RunSeconds(0.35);
    EXPECT_GT(hand[0]->node()->position().y, FanSlot(dealer.playPathOn, 0, 2, false).position.y + 0.1f);
    RunSeconds(1);
    EXPECT_FALSE(hand[0]->IsBack);
    ExpectAt(hand[0], FanSlot(dealer.playPathOn, 0, 2, false));
    ExpectAt(hand[1], FanSlot(dealer.playPathOn, 1, 2, false));
    EXPECT_EQ(cards->GetCardSum(BlackJackTableManager::kDealer, 0), 17);

    // Closed: back at rest, in the fan of the whole hand, the first card still face up.
    cards->FocusCardClose(BlackJackTableManager::kDealer);
    RunSeconds(1);
    ExpectAt(hand[0], FanSlot(dealer.playPathOff, 0, 2, false));
    ExpectAt(hand[1], FanSlot(dealer.playPathOff, 1, 2, false));
}

}  // namespace
