#include "tables/baccarat/table_manager.h"

#include <set>

#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "model/tables/room_records.h"
#include "net/game/account.h"
#include "net/game/slot.h"
#include "net/lobby/session.h"
#include "net/records/account_records.h"
#include "net/records/mission_codes.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using Controller = BaccaratGameController;
using GameState = Controller::GameState;

constexpr int64_t kMe = 1000;
constexpr int64_t kOther = 2000;

constexpr int32_t Card(int rank) {
    return rank << 4;
}

// A baccarat room without servers: the real scene, fed snapshots by hand.
class BaccaratTableTest : public UiTour {
protected:
    BaccaratTableTest() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_ui", "resources/table/common", "patch/baccarat/baccarat",
                   "patch/baccarat/baccaratscene", "patch/baccarat/baccaratui",
                   "patch/baccarat/window_baccarat", "resources/common", "ui/windows/window_emoticon",
                   "ui/emoticon", "ui/windows/bubblelike", "ui/windows/window_levelup",
                   "ui/windows/window_chat", "ui/windows/window_chatwrite", "resources/sound/emoticon",
                   "resources/sound/table/common", "patch/baccarat/sound", "patch/baccarat/soundgv",
                   "patch/baccarat/soundrv", "patch/baccarat/soundbv"});
        LoadPacks({"resources/sound/common", "ui/windows/window_nalia"});
        SoundController::instance()->PreLoadAudioClipPoolByScene2(
            "resources/sound/common", {std::string(UI::kButtonSound), "E_Casino_Com_leveluppopup"});
        const auto login = New<CLLSLoginAck>();
        login->m_byLevelItemTutorialCompletedStage = 99;  // no item tutorial comes between the rounds
        DB::Packet().cllsLoginAck.set_value(login);
        DB::Game().connectGameType.set_value(4);
        DB::Account().usn.set_value(kMe);
        DB::Account().balance.set_value(10'000'000);
        DB::Account().level.set_value(25);
        const auto lock = New<GameLockTable>();
        lock->gametype = 4;
        lock->grade = 1;
        lock->minBet = 100'000;
        lock->maxBet = 1'000'175;  // off the chip ladder
        DB::Game().enterGameLockTableInfo.set_value(lock);
    }

    // Table 1 betting, with a bet of the player and one of another player already on it.
    void Enter() {
        const auto reply = New<EnterBaccaratRoomAck>();
        const int64_t closes = UTCTimer::instance().serverTime() + 30;
        for (uint8_t table = 0; table < 3; ++table)
            reply->m_TableInfo.push_back({.m_byTableNo = table, .m_byState = 1, .m_nNextTurnTime = closes});
        reply->m_TableInfo[0].m_UserBettingInfoList = {{kMe, 0, {{2, "500000"}}},
                                                       {kOther, 0, {{1, "100000"}}}};
        reply->m_Member[0].m_usn = kOther;
        reply->m_byGameGrade = 1;
        DB::Packet().enterBaccaratRoomAck.set_value(reply);
        Scenes::Load(
            *ContentPackManager::LoadAsset<SceneAsset>("patch/baccarat/baccaratscene", "BaccaratScene"));
        RunFrames();
        for (const Handle<Node>& root : Scenes::RootsOf("BaccaratScene")) {
            if (!manager) manager = root->GetComponent<BaccaratTableManager>();
        }
        manager->EnterBaccaratRoomAck(scene);
        RunFrames(2);
    }

    Handle<Controller> Table(int number) { return manager->tables.at(static_cast<size_t>(number - 1)); }

    // Ends a table's round with the player's level-up to `level`, which brings `reward` chips.
    void EndRoundWithLevelUp(int table, int16_t level, std::string reward) {
        CLGSUserLevelUpNt notice;
        notice.m_usn = kMe;
        notice.m_sLevel = level;
        notice.m_RewardMoney = std::move(reward);
        Table(table)->levelUp = New<TempUserLevelUp>(notice);
        Table(table)->ChangedState(GameState::ClearTable, 0);
    }

    // While the player's bet plays on the focus table, table 2 ends its round with a level-up to `level`,
    // which its strip pays.
    void EndRoundOnTheStripWithLevelUp(int16_t level, std::string reward) {
        manager->baccaratUI->_mainBaccaratTimer->gameState =
            WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::PLAY;
        EndRoundWithLevelUp(2, level, std::move(reward));
        RunSeconds(1.5);
    }

    // Deals a table two hands that the drawing rules complete as they stand, and waits for the end of its
    // round.
    void Play(int number, std::vector<int32_t> player, std::vector<int32_t> banker, uint8_t score) {
        BaccaratGameInfoBr cards;
        cards.byTableNo = static_cast<uint8_t>(number - 1);
        cards.m_nPlayerCard = std::move(player);
        cards.m_nBackerCard = std::move(banker);
        BaccaratGameResultBr result;
        result.byTableNo = cards.byTableNo;
        result.byResultType = score;
        scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(cards));
        scene->AddPacketBaccaratTutorial(New<TempBaccaratGameResultBr>(result));
        statesSeen.clear();
        WaitFor(
            "the round's end",
            [&] {
                statesSeen.insert(Table(number)->gameState());
                return Table(number)->gameState() == GameState::ClearTable;
            },
            90);
        WaitFor("the next round", [&] { return Table(number)->gameState() < GameState::BettingCamera; });
    }

    // Opens betting on a table that waits for its next round.
    void OpenBetting(int number) {
        Table(number)->ChangedState(GameState::Betting, 30);
        RunSeconds(0.5);
    }
    BigInteger Balance() { return DB::Account().balance.value(); }
    BigInteger OnTable(uint8_t area, uint8_t stack = 0) { return Table(1)->GetBettingSum(area, stack); }

    Ref<BaccaratScene> scene = New<BaccaratScene>();
    Handle<BaccaratTableManager> manager;
    std::set<GameState> statesSeen;  // by the last round played
};

TEST_F(BaccaratTableTest, RestoredBetsLieOnTheirOwnersStacksAndTheOwnCanBeTakenBack) {
    Enter();
    EXPECT_EQ(Table(1)->gameState(), GameState::Betting);
    EXPECT_EQ(OnTable(Controller::Banker), BigInteger(500'000));
    EXPECT_EQ(Table(1)->totalBetMoney, BigInteger(500'000));
    EXPECT_EQ(Balance(), BigInteger(10'000'000));  // the server has it already
    const uint8_t otherStack = Table(1)->StackOf(Controller::Player, kOther);
    EXPECT_NE(otherStack, 0);
    EXPECT_EQ(OnTable(Controller::Player, otherStack), BigInteger(100'000));

    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(Controller::Banker), BigInteger());
    EXPECT_EQ(Balance(), BigInteger(10'500'000));
    EXPECT_EQ(OnTable(Controller::Player, otherStack), BigInteger(100'000));
}

TEST_F(BaccaratTableTest, ACappedBetCarriesOnlyWhatChipsCan) {
    Enter();
    Table(1)->MyBetting(Controller::Player, 5'000'000, true);
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(Controller::Player), BigInteger(1'000'150));
    EXPECT_EQ(Table(1)->totalBetMoney, BigInteger(500'000 + 1'000'150));
    EXPECT_EQ(Balance(), BigInteger(10'000'000 - 1'000'150));
    EXPECT_EQ(manager->waitBetMoney.size(), 3u);  // one request a chip: 1 000 000, 100 and 50
}

TEST_F(BaccaratTableTest, ABankerWinPaysTwiceTheStakeEvenWhereThreeQuartersOfAChipWouldBeLost) {
    Enter();
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    const BigInteger before = Balance();
    Table(1)->AddChip(Controller::Banker, kMe, 50, false, false, false, true, 0, nullptr);
    Table(1)->AddChipGroup(50, Controller::Banker, 0, 0, false, true);
    Table(1)->AddChipGroup(50, Controller::BankerBonus, 0, 1.3f, false, false);
    EXPECT_EQ(Balance(), before + 100);
}

// Both third cards wait for a cut card that comes out of the shoe before them.
TEST_F(BaccaratTableTest, BothThirdCardsAreOpenedOnlyAfterTheCutCardBeforeThem) {
    Enter();
    const int32_t two = 2 * 16, three = 3 * 16;
    for (const bool withCut : {false, true}) {
        Table(1)->playCardInfo = {two, three, two, three};
        if (withCut) Table(1)->playCardInfo.push_back(Controller::kCutCard);
        Table(1)->playCardInfo.insert(Table(1)->playCardInfo.end(), {two, three});
        Table(1)->currCardIndex = 4;
        Table(1)->ChangedState(GameState::AllAddCard, 1.1f);
        const BaccaratStates::StateBase& state =
            *Table(1)->states.at(static_cast<size_t>(GameState::AllAddCard));
        EXPECT_FLOAT_EQ(state.totalPlayTime, withCut ? 1.6f + 2.6f : 1.6f);
        RunSeconds(1.8);
        EXPECT_EQ(Table(1)->gameState() == GameState::AllAddCard, withCut);
        RunSeconds(3);
        EXPECT_NE(Table(1)->gameState(), GameState::AllAddCard);
    }
}

// One hand's third card waits for a cut card that comes out of the shoe before it, and its state lasts as
// much longer.
TEST_F(BaccaratTableTest, OneHandsThirdCardWaitsForTheCutCardBeforeIt) {
    Enter();
    const int32_t two = 2 * 16, three = 3 * 16;
    for (const GameState state : {GameState::PlayerAddCard, GameState::BankerAddCard}) {
        for (const bool withCut : {false, true}) {
            Table(3)->playCards[Controller::Player].clear();
            Table(3)->playCards[Controller::Banker].clear();
            Table(3)->playCardInfo = {two, three, two, three};
            if (withCut) Table(3)->playCardInfo.push_back(Controller::kCutCard);
            Table(3)->playCardInfo.push_back(two);
            Table(3)->currCardIndex = 4;
            Table(3)->ChangedState(state, 0.65f);
            const BaccaratStates::StateBase& added = *Table(3)->states.at(static_cast<size_t>(state));
            EXPECT_FLOAT_EQ(added.totalPlayTime, withCut ? 3.25f : 0.65f) << EnumName(state);
            const uint8_t hand = state == GameState::PlayerAddCard ? Controller::Player : Controller::Banker;
            ASSERT_EQ(Table(3)->playCards[hand].size(), 1u);
            // The card leaves the shoe only once the cut card has had its time at the indicator.
            const Vector3 shoe = Table(3)->startCardPoint->position();
            RunSeconds(2.5);
            EXPECT_EQ((Table(3)->playCards[hand][0]->node()->position() - shoe).length() < 1e-4f, withCut);
            RunSeconds(1.5);
            EXPECT_NE(Table(3)->gameState(), state);
            Table(3)->ChangedState(GameState::Wait, 0);
        }
    }
}

// The first four cards decide who draws: both hands, the Player and then the Banker on the Player's third
// card, the Banker alone, or neither.
TEST_F(BaccaratTableTest, TheFirstFourCardsDecideWhoDrawsAThirdCard) {
    Enter();
    RunSeconds(0.5);
    struct Hands {
        std::vector<int32_t> player, banker;
        uint8_t score;
        std::set<GameState> dealing;
    };
    const std::vector<Hands> rounds{
        {{Card(14), Card(2), Card(13)},
         {Card(2), Card(13), Card(13)},
         0x10,
         {GameState::AllAddCard}},                                                             // 3, 2
        {{Card(2), Card(4)}, {Card(2), Card(3), Card(13)}, 0x10, {GameState::BankerAddCard}},  // 6, 5
        {{Card(2), Card(4)}, {Card(14), Card(5)}, 0x30, {}},                                   // 6, 6
        {{Card(3), Card(5)}, {Card(14), Card(2)}, 0x10, {}},                                   // 8, 3
        {{Card(2), Card(3), Card(13)},
         {Card(14), Card(2), Card(13)},
         0x10,
         {GameState::PlayerAddCard, GameState::BankerAddCard}},  // 5, 3
    };
    for (const Hands& round : rounds) {
        OpenBetting(2);
        Play(2, round.player, round.banker, round.score);
        std::set<GameState> dealing;
        for (const GameState state :
             {GameState::AllAddCard, GameState::PlayerAddCard, GameState::BankerAddCard})
            if (statesSeen.contains(state)) dealing.insert(state);
        EXPECT_EQ(dealing, round.dealing) << round.player.size() << " " << round.banker.size();
        EXPECT_TRUE(statesSeen.contains(GameState::Result));
    }
}

// Limits that span fewer than five chips still give a strip on the ladder; one highlight marks the chip to be
// bet, wherever the arrows move the strip, and a chip that stays in its slot is not made anew.
TEST_F(BaccaratTableTest, TheChipStripStaysOnTheLadderAndHighlightsTheValueBet) {
    Enter();
    WINDOW_Betting5Chips& chips = *manager->bet5Chips;
    EXPECT_GE(chips.idx_bet_max, chips.idx_bet_min);
    EXPECT_LE(chips.idx_bet_max, WINDOW_Betting5Chips::kSteps - WINDOW_Betting5Chips::kSlots);
    const auto highlighted = [&] {
        std::vector<int> slots;
        for (int slot = 0; slot < WINDOW_Betting5Chips::kSlots; ++slot)
            if (chips.node()->Get(Format("Btns/Effect{0}", slot + 1))->activeSelf()) slots.push_back(slot);
        return slots;
    };
    chips.SetSelectedMoney(chips.selectedMoneys.at(1), false);
    const BigInteger chosen = chips.SelectedMoney;
    for (int press = 0; press < 6; ++press) chips.OnButtonNext();
    EXPECT_EQ(chips.idx_set_bet_start, chips.idx_bet_max);
    for (int press = 0; press < 6; ++press) chips.OnButtonPrev();
    EXPECT_EQ(chips.idx_set_bet_start, chips.idx_bet_min);
    EXPECT_EQ(chips.SelectedMoney, chosen);
    const auto at = std::ranges::find(chips.selectedMoneys, chosen);
    ASSERT_NE(at, chips.selectedMoneys.end());
    EXPECT_EQ(highlighted(), std::vector<int>{static_cast<int>(at - chips.selectedMoneys.begin())});

    // A change of balance, as a payout brings, keeps the chips, and so the one in the player's hand.
    const Handle<Node> kept = chips.chipObj(0);
    DB::Account().balance.set_value(Balance() + 1'000'000);
    chips.ApplyBtns();
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_EQ(chips.chipObj(0), kept);
}

TEST_F(BaccaratTableTest, ARebetThatTheBalanceCannotPayDoesNothing) {
    Enter();
    Table(1)->betChipCount[Controller::Tie][BaccaratGameController::GetChipIndex(5'000'000) - 1] = 3;
    Table(1)->isRebet = true;
    manager->Rebet();
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(Controller::Tie), BigInteger());
    EXPECT_EQ(Balance(), BigInteger(10'000'000));
}

TEST_F(BaccaratTableTest, TieAndPairsBetOneChipOnEachAsOneRequest) {
    Enter();
    manager->bet5Chips->SetSelectedMoney(100'000, false);
    manager->TiePairs();
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(Controller::Tie), BigInteger(100'000));
    EXPECT_EQ(OnTable(Controller::PlayerPair), BigInteger(100'000));
    EXPECT_EQ(OnTable(Controller::BankerPair), BigInteger(100'000));
    ASSERT_EQ(manager->waitBetMoney.size(), 1u);
    EXPECT_EQ(manager->waitBetMoney[0].money, BigInteger(300'000));
    DB::Account().balance.set_value(150'000);
    manager->Pairs();
    EXPECT_EQ(manager->waitBetMoney.size(), 1u);  // two chips are more than the balance
}

TEST_F(BaccaratTableTest, ASnapshotThatCannotBeAppliedIsDroppedAndTheQueueGoesOn) {
    Enter();
    BettingBaccaratRoomBr bad;
    bad.m_usn = kOther;
    bad.m_BettingInfoList = {{3, "lots"}};
    BettingBaccaratRoomBr good;
    good.m_usn = kOther;
    good.m_BettingInfoList = {{3, "100000"}};
    // A table out of range, a state without a name and a short list of cards, on the tables that are not bet
    // on.
    BaccaratTurnInfoRoomBr noTable;
    noTable.m_byTableNo = 9;
    noTable.m_byStatus = 1;
    BaccaratTurnInfoRoomBr noState;
    noState.m_byTableNo = 1;
    noState.m_byStatus = 7;
    BaccaratGameInfoBr shortCards;
    shortCards.byTableNo = 2;
    shortCards.m_nBackerCard = {5 * 16};
    shortCards.m_nPlayerCard = {};
    BaccaratGameInfoBr farCards;
    farCards.byTableNo = 7;
    farCards.m_nBackerCard = {5 * 16, 6 * 16};
    farCards.m_nPlayerCard = {5 * 16, 6 * 16};
    scene->AddPacketBaccaratTutorial(New<TempBettingBaccaratRoomBr>(bad));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratTurnInfoRoomBr>(noTable));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratTurnInfoRoomBr>(noState));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(shortCards));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(farCards));
    // The Player's 1 draws, but the deal has no third card: the table would wait for it for ever.
    BaccaratGameInfoBr noThird;
    noThird.byTableNo = 2;
    noThird.m_nPlayerCard = {Card(14), Card(13)};
    noThird.m_nBackerCard = {Card(13), Card(10)};
    BaccaratGameResultBr itsResult;
    itsResult.byTableNo = 2;
    itsResult.byResultType = 0x10;
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(noThird));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameResultBr>(itsResult));
    scene->AddPacketBaccaratTutorial(New<TempBettingBaccaratRoomBr>(good));
    RunFrames(10);
    EXPECT_EQ(scene->queuedPackets(), 0u);
    for (const int table : {2, 3}) EXPECT_EQ(Table(table)->gameState(), GameState::Betting) << table;
    EXPECT_EQ(OnTable(Controller::Tie, Table(1)->StackOf(Controller::Tie, kOther)), BigInteger(100'000));
}

TEST_F(BaccaratTableTest, AResultForATableThatIsNotBettingHoldsTheWholeQueue) {
    Enter();
    Table(2)->ChangedState(GameState::BettingCamera, 1);
    BaccaratGameResultBr result;
    result.byTableNo = 1;
    BaccaratTurnInfoRoomBr turn;
    turn.m_byTableNo = 2;
    turn.m_byStatus = 1;
    turn.m_nNextTurnTime = UTCTimer::instance().serverTime() + 40;
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameResultBr>(result));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratTurnInfoRoomBr>(turn));
    RunFrames(5);
    EXPECT_EQ(scene->queuedPackets(), 1u);
    EXPECT_TRUE(manager->nextPacket);
}

using State = WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE;
using TableNum = WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM;

// Seat keys go in order of arrival, the player's own first, and are never given twice: one who leaves and
// comes back gets a new key, and so other stacks. An arrival without a usn, or with the player's own, is
// dropped.
TEST_F(BaccaratTableTest, SeatKeysFollowArrivalsAndAreNeverGivenTwice) {
    Enter();
    const auto enter = [&](int64_t usn) {
        EnterBaccaratRoomBr br;
        br.m_EnterMember.m_usn = usn;
        scene->AddPacketBaccaratTutorial(New<TempEnterBaccaratRoomBr>(br));
    };
    const auto leave = [&](int64_t usn) {
        LeaveGameRoomBr br;
        br.m_usn = usn;
        scene->AddPacketBaccaratTutorial(New<TempLeaveBJRoomBr>(br));
    };
    constexpr int64_t kThird = 3000;
    enter(kThird);
    enter(0);
    enter(kMe);
    RunFrames(5);
    EXPECT_EQ(manager->SeatKeyOf(kMe), 0);
    EXPECT_EQ(manager->SeatKeyOf(kOther), 1);
    EXPECT_EQ(manager->SeatKeyOf(kThird), 2);
    EXPECT_FALSE(manager->SeatKeyOf(0));
    EXPECT_EQ(manager->userList.size(), 3u);
    EXPECT_EQ(Table(1)->StackOf(Controller::Player, kMe), 0);
    EXPECT_EQ(Table(1)->StackOf(Controller::Player, kThird), 3);
    EXPECT_EQ(Table(1)->StackOf(Controller::Tie, kThird), 3);

    leave(kThird);
    RunFrames(2);
    EXPECT_FALSE(manager->SeatKeyOf(kThird));
    enter(kThird);
    RunFrames(2);
    EXPECT_EQ(manager->SeatKeyOf(kThird), 3);
    EXPECT_EQ(Table(1)->StackOf(Controller::Player, kThird), 4);
}

// A turn notice restarts a betting table's countdown, or does nothing but for the opening of betting; a table
// on its way to its next betting holds it, and the queue behind it, which then goes on a snapshot a frame.
TEST_F(BaccaratTableTest, ATurnNoticeRestartsABettingCountdownAndWaitsForATableThatIsPlaying) {
    Enter();
    RunSeconds(0.5);
    const Handle<WINDOW_BaccaratUI> hud = manager->baccaratUI;
    const auto turn = [&](uint8_t table, uint8_t status) {
        BaccaratTurnInfoRoomBr notice;
        notice.m_byTableNo = table;
        notice.m_byStatus = status;
        notice.m_nNextTurnTime = UTCTimer::instance().serverTime() + 40;
        scene->AddPacketBaccaratTutorial(New<TempBaccaratTurnInfoRoomBr>(notice));
    };
    turn(0, 1);
    turn(1, 0);
    RunFrames(3);
    EXPECT_EQ(scene->queuedPackets(), 0u);
    EXPECT_GT(hud->_mainBaccaratTimer->curTime, 39);
    EXPECT_LT(hud->_baccaratTimer[1]->curTime, 30);

    Table(3)->ChangedState(GameState::BettingCamera, 1);
    turn(2, 1);
    turn(1, 0);
    turn(1, 0);
    RunFrames(5);
    EXPECT_EQ(scene->queuedPackets(), 2u);
    EXPECT_TRUE(manager->nextPacket);
    WaitFor("the held notice", [&] { return !manager->nextPacket; });
    EXPECT_EQ(Table(3)->gameState(), GameState::Betting);
    EXPECT_FALSE(Table(3)->isBettingWait);
    EXPECT_GT(hud->_baccaratTimer[2]->curTime, 35);
    EXPECT_EQ(scene->queuedPackets(), 2u);
    RunFrames(1);
    EXPECT_EQ(scene->queuedPackets(), 1u);
    RunFrames(1);
    EXPECT_EQ(scene->queuedPackets(), 0u);
}

TEST_F(BaccaratTableTest, ASwapMovesTheFocusTableTradesTheTimersAndIgnoresATapMeanwhile) {
    Enter();
    const Handle<WINDOW_BaccaratUI> hud = manager->baccaratUI;
    ASSERT_EQ(hud->mainTableNumber(), 1);
    RunSeconds(0.5);  // the entry's own swap
    hud->SetGameTimer(65, 50, TableNum::TABLE_TOP_INFO, State::PLAY);
    const Handle<Node> parent = hud->node()->Get("Bg/Table_Parent");
    const auto at = [&](std::string_view name) { return parent->Get(name)->localPosition(); };

    hud->OnButtonDown_FocusTable(TableNum::TABLE_BOTTOM_INFO, false);
    hud->OnButtonDown_FocusTable(TableNum::TABLE_CENTER_INFO, false);  // while the first swap runs
    RunSeconds(0.5);
    EXPECT_EQ(hud->mainTableNumber(), 3);
    EXPECT_EQ(manager->currTableIndex, 2);
    EXPECT_TRUE(Table(3)->isFocus && !Table(1)->isFocus);
    EXPECT_EQ(at("Table_Main"), Vector3(-1, -135, 0));
    EXPECT_EQ(at("Table_2"), Vector3(0, 101, 0));
    EXPECT_FALSE(parent->Get("Table_3")->activeSelf());
    EXPECT_EQ(hud->node()->Get<UxLabel>("Bg/Table_Parent/Table_Main/Label_Table")->text(), "A3");
    const auto background = [&] { return parent->Get<Ux2DSprite>("Table_Main/Bg")->sprite2D()->name; };
    EXPECT_EQ(background(), "ScoreBgB");
    // The old focus table's strip goes on from the main bar, in its own colour; the main bar from table 3's.
    const auto& strip = *hud->_baccaratTimer[0];
    EXPECT_EQ(strip.gameState, State::PLAY);
    EXPECT_GT(strip.curTime, 49);
    EXPECT_LT(strip.curTime, 50);
    EXPECT_EQ(strip._timer_slider->color(), Color::Bytes(63, 226, 41, 50));
    EXPECT_EQ(strip._timer_slider->fillAmount(), 0);  // the cards are out
    EXPECT_EQ(hud->_mainBaccaratTimer->gameState, State::BETTING);
    EXPECT_LE(hud->_mainBaccaratTimer->curTime, hud->_baccaratTimer[2]->curTime);
    EXPECT_GT(hud->_mainBaccaratTimer->curTime, 28);
    EXPECT_GT(hud->_mainBaccaratTimer->_timer_slider->fillAmount(), 0);

    hud->OnButtonDown_FocusTable(TableNum::TABLE_CENTER_INFO, false);
    RunSeconds(0.5);
    EXPECT_EQ(at("Table_Main"), Vector3(-1, -5, 0));
    EXPECT_EQ(at("Table_2"), Vector3(0, 101, 0));  // hidden, and left where it was
    EXPECT_EQ(background(), "ScoreBgR");
    hud->OnButtonDown_FocusTable(TableNum::TABLE_TOP_INFO, false);
    RunSeconds(0.5);
    EXPECT_EQ(at("Table_Main"), Vector3(-1, 125, 0));
    EXPECT_EQ(at("Table_2"), Vector3(0, -103, 0));
    EXPECT_EQ(background(), "ScoreBgG");
    EXPECT_EQ(manager->currTableIndex, 0);
}

TEST_F(BaccaratTableTest, AStripShowsItsTablesStateItsBetMarkerAndItsSqueezeButton) {
    Enter();
    const Handle<WINDOW_BaccaratUI> hud = manager->baccaratUI;
    const Handle<Node> strip = hud->node()->Get("Bg/Table_Parent/Table_2");
    const auto label = [&] { return strip->Get<UxLabel>("Label_Situation")->text(); };
    const auto shown = [&](std::string_view path) { return strip->Get(path)->activeSelf(); };

    hud->SetGameState(State::PLAY, TableNum::TABLE_CENTER_INFO, false, true);
    EXPECT_EQ(label(), Utils::GetTableText(Localize::BACCARAT_STATE_SQUEEZE));
    EXPECT_TRUE(shown("Situation/BettingChip") && shown("Situation/No More Bet"));
    hud->SetGameState(State::SQUEEZE_START, TableNum::TABLE_CENTER_INFO, false, true);
    EXPECT_TRUE(shown("Situation/BtnSqueeze"));
    hud->SetGameState(State::SQUEEZE_END, TableNum::TABLE_CENTER_INFO, false, true);
    EXPECT_FALSE(shown("Situation/BtnSqueeze"));
    EXPECT_EQ(hud->_baccaratTimer[1]->gameState, State::PLAY);
    hud->SetGameState(State::RESULT, TableNum::TABLE_CENTER_INFO, false, true);
    EXPECT_EQ(label(), Utils::GetTableText(Localize::BACCARAT_STATE_SQUEEZE));
    EXPECT_TRUE(shown("Situation/Result"));
    hud->SetGameState(State::BETTING, TableNum::TABLE_CENTER_INFO, false, true);
    EXPECT_EQ(label(), Utils::GetTableText(Localize::BACCARAT_STATE_WAIT));
    EXPECT_FALSE(shown("Situation/BettingChip"));
    // The level-up bubble and a waiting table leave the label as it is; the bubble goes after 2 s.
    hud->SetGameState(State::LEVELUP, TableNum::TABLE_CENTER_INFO, false, true);
    hud->SetGameState(State::WAIT, TableNum::TABLE_CENTER_INFO, false, true);
    EXPECT_EQ(label(), Utils::GetTableText(Localize::BACCARAT_STATE_WAIT));
    EXPECT_TRUE(shown("Situation/Nalia"));
    RunSeconds(2.2);
    EXPECT_EQ(strip->Get<UxWidget>("Situation/Nalia")->alpha(), 0);
    // A bar fills as its time runs out, and keeps its fill when the time goes below zero.
    hud->SetGameTimer(40, 0.5, TableNum::TABLE_CENTER_INFO, State::BETTING);
    RunSeconds(1);
    EXPECT_GT(hud->_baccaratTimer[1]->_timer_slider->fillAmount(), 0.98f);
    // A strip not taking bets is greyed.
    hud->SetGameTimer(65, 40, TableNum::TABLE_CENTER_INFO, State::PLAY);
    EXPECT_EQ(strip->Get<Ux2DSprite>("Bg")->color(), WINDOW_BaccaratUI::LITE_BG_TINTCOLOR);

    // A tap on a squeezing strip brings its table into focus.
    hud->SetGameState(State::SQUEEZE_START, TableNum::TABLE_CENTER_INFO, false, true);
    RunSeconds(0.5);
    Tap("WINDOW_BaccaratUI/.../Table_2/Situation/BtnSqueeze");
    RunSeconds(0.5);
    EXPECT_EQ(hud->mainTableNumber(), 2);
}

TEST_F(BaccaratTableTest, RebetAndClearShowOneAtATime) {
    Enter();
    const Handle<WINDOW_BaccaratUI> hud = manager->baccaratUI;
    const auto shown = [&](std::string_view name) { return hud->node()->Get("Bg")->Get(name)->activeSelf(); };
    hud->RebetActive(true);
    hud->ClearActive(true);
    EXPECT_TRUE(shown("Btn_Clear") && !shown("Btn_Rebet"));
    hud->RebetActive(true);
    EXPECT_TRUE(shown("Btn_Rebet") && !shown("Btn_Clear"));
    hud->ClearActive(false);
    EXPECT_TRUE(shown("Btn_Rebet"));
}

TEST_F(BaccaratTableTest, TheInfoWindowsNotesKeepTheirCourse) {
    Enter();
    RunSeconds(0.5);  // the entry's swap, which sets the window for the table in focus
    WINDOW_BaccaratGameInfo& info = *manager->baccaratGameInfo;
    info.NoBetMsg(true);
    RunSeconds(2);
    info.NoBetMsg(true);  // already showing: its three seconds go on
    RunSeconds(1.2);
    EXPECT_FALSE(info.noBetMsg->activeSelf()) << info.noBetMsg->name;
    info.NoBetMsg(true);
    info.NoBetMsg(false);
    EXPECT_FALSE(info.noBetMsg->activeSelf());

    info.LimitMessage(Controller::Tie, true);
    RunSeconds(0.1);
    const float shown = info.limitMsgs[Controller::Tie]->GetComponent<UxTween>()->factor();
    info.LimitMessage(Controller::Tie, true);  // playing: not begun again
    EXPECT_EQ(info.limitMsgs[Controller::Tie]->GetComponent<UxTween>()->factor(), shown);

    info.UpdateCountDown(7);
    EXPECT_EQ(info.cardCount->text(), "7");
    DB::Game().isTutorialEnter.set_value(true);
    info.UpdateCountDown(3);
    EXPECT_EQ(info.cardCount->text(), "7");
    DB::Game().isTutorialEnter.set_value(false);

    // The tutorial's countdown shows only in its own step, in whole seconds.
    info.SetTutorialCountDown(7.9f);
    EXPECT_EQ(info.cardCount->text(), "7");
    EXPECT_TRUE(info.cardCountObj->activeSelf());
    DB::Game().isTutorialEnter.set_value(true);
    info.SetTutorialCountDown(5.5f);
    EXPECT_FALSE(info.cardCountObj->activeSelf());
    DB::Game().isTutorialEnter.set_value(false);
    info.CountDown(true);

    // The clear takes the banners, not the totals, the countdown or the notices.
    info.ScoreBoard(true, false);
    info.PlayerWin(true);
    info.BettingLimit(true);
    info.TotalTitle(true, 0);
    info.LastRound(true);
    info.Shuffling(true, false);
    info.FreeHand(true, false);
    info.Clear();
    EXPECT_FALSE(info.winPlayer->activeSelf());
    EXPECT_FALSE(info.betLimit->activeSelf());
    EXPECT_TRUE(info.playerCardScore->activeSelf() && info.cardCountObj->activeSelf());
    for (const Handle<Node>& kept : {info.invite, info.total, info.lastRound, info.shuffling, info.freeHand})
        EXPECT_TRUE(kept->activeSelf()) << kept->name;

    // The rules button opens the drawing rules, and a second tap closes them.
    const auto rulesOpen = [] {
        return static_cast<bool>(GUIController::instance()->GetWindow(WINDOW_KEY::baccaratrule));
    };
    info.RuleClick();
    RunSeconds(0.5);
    EXPECT_TRUE(rulesOpen());
    info.RuleClick();
    RunSeconds(0.5);
    EXPECT_FALSE(rulesOpen());
}

// A squeeze clears the windows over the room, but a level-up whose reward is not collected stays.
TEST_F(BaccaratTableTest, ASqueezeLeavesAnUncollectedLevelUpOpen) {
    Enter();
    CLGSUserLevelUpNt notice;
    notice.m_usn = kMe;
    notice.m_sLevel = 26;
    notice.m_RewardMoney = "0";
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    Table(1)->levelUp = New<TempUserLevelUp>(notice);
    Table(1)->ChangedState(GameState::ClearTable, 0);
    RunSeconds(2);
    const auto isOpen = [] {
        for (const auto& window : GUIController::instance()->openWindows())
            if (window && window->key() == WINDOW_KEY::levelup) return true;
        return false;
    };
    ASSERT_TRUE(isOpen());
    manager->CloseWindowsOverRoom();
    RunSeconds(1);
    EXPECT_TRUE(isOpen());
}

// A squeeze, on any table, closes the pop-ups over the room, one still open from its loading too, which lies
// under the room's own windows. Those stay, and so does a level-up whose reward waits; in the tutorial
// nothing closes.
TEST_F(BaccaratTableTest, ASqueezeClosesThePopUpsOverTheRoomButNotItsOwnWindowsNorALevelUp) {
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOW_BaccaratRule>("patch/baccarat/window_baccarat", "WINDOW_DrawRule",
                                           WINDOW_KEY::baccaratrule);
    gui->OpenWindow(WINDOW_KEY::baccaratrule);
    Enter();
    const auto openKeys = [gui] {
        std::set<WINDOW_KEY> keys;
        for (const Handle<WINDOWBase>& window : gui->openWindows())
            if (window) keys.insert(window->key());
        return keys;
    };
    std::set<WINDOW_KEY> kept = {WINDOW_KEY::betting5chips, WINDOW_KEY::baccaratgameinfo, WINDOW_KEY::dummy,
                                 WINDOW_KEY::emoticon,      WINDOW_KEY::baccaratui,       WINDOW_KEY::topbar,
                                 WINDOW_KEY::chat,          WINDOW_KEY::chatwindow};
    std::set<WINDOW_KEY> all = kept;
    all.insert(WINDOW_KEY::baccaratrule);
    ASSERT_EQ(openKeys(), all);
    // Eight windows of the room's own over the one from the loading.
    EXPECT_EQ(gui->GetFinalDepth(), 1000);

    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    EndRoundWithLevelUp(1, 26, "0");
    RunSeconds(2);
    ASSERT_TRUE(gui->GetWindow(WINDOW_KEY::levelup));
    gui->OpenWindow(WINDOW_KEY::baccarat_otherplayer);
    kept.insert(WINDOW_KEY::levelup);
    all.insert({WINDOW_KEY::levelup, WINDOW_KEY::baccarat_otherplayer});
    ASSERT_EQ(openKeys(), all);

    DB::Game().isTutorialEnter.set_value(true);
    Table(2)->ChangedState(GameState::SqueezeStart, 1.5);
    EXPECT_EQ(openKeys(), all);
    DB::Game().isTutorialEnter.set_value(false);
    Table(2)->ChangedState(GameState::SqueezeStart, 1.5);
    EXPECT_EQ(openKeys(), kept);
    Table(2)->ChangedState(GameState::Wait, 60);
}

TEST_F(BaccaratTableTest, EveryTableWaitingForTheLevelUpWindowGoesOnOnceItCloses) {
    Enter();
    // Each table ends its round with a level-up; the second comes while the first one's window shows.
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    EndRoundWithLevelUp(1, 26, "0");
    RunSeconds(2);
    ASSERT_TRUE(GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::levelup));
    EndRoundWithLevelUp(2, 27, "0");
    RunSeconds(2);
    EXPECT_EQ(Table(1)->gameState(), GameState::ClearTable);
    EXPECT_EQ(Table(2)->gameState(), GameState::ClearTable);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(1);
    EXPECT_NE(Table(1)->gameState(), GameState::ClearTable);
    EXPECT_NE(Table(2)->gameState(), GameState::ClearTable);
}

// Two tables' level-ups, the second while the first one's level shows: both levels are paid, and both rounds'
// experience is booked when the window closes, as the server booked them.
TEST_F(BaccaratTableTest, ALevelUpThatComesWhileAnotherShowsIsPaidToo) {
    Enter();
    DB::Account().gem.set_value(10);
    const auto levelUp = [&](int table, int16_t level) {
        EndRoundWithLevelUp(table, level, Format("{0}", level * 200'000));
        Table(table)->levelUp->addExp = level * 10;
    };
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    const BigInteger afterClear = Balance();
    const int64_t expBefore = DB::Account().exp.value();
    levelUp(1, 26);
    RunSeconds(2);
    ASSERT_TRUE(GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::levelup));
    levelUp(2, 27);
    RunSeconds(2);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(1);
    EXPECT_EQ(Balance() - afterClear, BigInteger(5'200'000 + 5'400'000));
    EXPECT_EQ(DB::Account().gem.value(), BigInteger(12));
    EXPECT_EQ(DB::Account().exp.value() - expBefore, 260 + 270);
}

// A round that crossed no level books its experience before its bar has run: the level-up of another table,
// which reaches its level only with that experience, closes meanwhile and counts the level.
TEST_F(BaccaratTableTest, ALevelUpThatClosesWhileARoundsBarRunsCountsThatRound) {
    Enter();
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    const int64_t endOf25 = DB::Table().levelTable.Find(25)->endExp;
    DB::Account().exp.set_value(endOf25 - 10);
    BaccaratGameResultBr result;
    result.byTableNo = 1;
    result.m_ResultUserInfo = {{.m_usn = kMe, .m_iAddMoney = "0", .m_iAddComp = "", .m_iAddExp = 6}};
    Table(2)->gameResult = New<TempBaccaratGameResultBr>(result);
    Table(2)->ResultMark();
    EndRoundWithLevelUp(1, 26, "0");
    Table(1)->levelUp->addExp = 6;
    WaitFor("the level-up", [] {
        return static_cast<bool>(GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::levelup));
    });
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(1);
    EXPECT_EQ(DB::Account().level.value(), 26);
    EXPECT_EQ(DB::Account().exp.value(), endOf25 + 2);
}

// A table out of focus pays its level-up with an effect on its strip while the player's bet on the focus
// table plays; the focus table's own level-up, the next level, comes meanwhile. Each level is paid once.
TEST_F(BaccaratTableTest, ALevelUpPaidOnAStripIsNotPaidAgainByTheNextOnesWindow) {
    Enter();
    RunSeconds(0.5);
    DB::Account().gem.set_value(10);
    const BigInteger before = Balance();
    const auto levelUp = [&](int table, int16_t level) {
        EndRoundWithLevelUp(table, level, Format("{0}", level * 200'000));
    };
    manager->baccaratUI->_mainBaccaratTimer->gameState = WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::PLAY;
    levelUp(2, 26);
    Table(2)->levelUp->m_RewardItemList = {105100101};
    RunSeconds(1.5);
    levelUp(1, 27);
    RunSeconds(2);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(6);
    EXPECT_EQ(Balance() - before, BigInteger(5'200'000 + 5'400'000));
    EXPECT_EQ(DB::Account().gem.value(), BigInteger(12));
    // The strip's reward brings its items as the window would.
    const auto items = DB::Account().inventoryInfos.items();
    EXPECT_TRUE(std::ranges::any_of(items, [](const auto& item) { return item->m_nItemIndex == 105100101; }));
}

// One bet on a table out of focus can cross two levels: its strip pays both levels' chips and gems, as the
// server booked them, and a later level-up that the window shows pays neither again.
TEST_F(BaccaratTableTest, AStripPaysEveryLevelItsLevelUpCrossedAndNoneTwice) {
    Enter();
    RunSeconds(0.5);
    DB::Account().gem.set_value(10);
    const BigInteger before = Balance();
    EndRoundOnTheStripWithLevelUp(27, "10600000");
    // The table in focus ends its round with the first of those levels, which it still held.
    EndRoundWithLevelUp(1, 26, "5200000");
    RunSeconds(2);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(6);
    EXPECT_EQ(Balance() - before, BigInteger(5'200'000 + 5'400'000));
    EXPECT_EQ(DB::Account().gem.value(), BigInteger(12));
}

// Only a round that the player bet on tells the summary whether the Player won with 1, and it says so for a
// plain win too; a win mission counts by the bets on the table that played, not on the table in focus.
TEST_F(BaccaratTableTest, APlayerWinWithOneAndWinMissionsGoByTheTableThatPlayed) {
    Enter();
    RunSeconds(0.5);
    AchievementManager& missions = *AchievementManager::instance();
    missions.Init();
    const auto tieMission = New<AchievementManager::MissionInfo>();
    tieMission->missionType_1 = static_cast<int>(MISSION_TYPE_1::BACCARAT);
    tieMission->missionType_2 = 1;  // the grade of the room
    tieMission->missionType_4 =
        static_cast<int>(MISSION_BACCARAT_FOURTH_TYPE::MISSION_BACCARAT_FOURTH_TYPE_WIN_BY_TIE);
    tieMission->targetCnt = 100;
    missions.wholeAchievementList.push_back(tieMission);
    const auto tieWins = [&] { return tieMission->achieveCurCnt.ToInt64(); };
    // The Player draws to 1, the Banker draws to 0.
    const std::vector playerOne{Card(14), Card(13), Card(13)}, bankerNought{Card(13), Card(10), Card(10)};

    Play(2, playerOne, bankerNought, 0x10);
    EXPECT_FALSE(Table(2)->isPlayerWinBonus);
    OpenBetting(2);
    Table(2)->AddChip(Controller::Player, kMe, 100'000, false, false, false, true, 0, nullptr);
    Play(2, playerOne, bankerNought, 0x10);
    EXPECT_TRUE(Table(2)->isPlayerWinBonus);
    OpenBetting(2);
    Table(2)->AddChip(Controller::Player, kMe, 100'000, false, false, false, true, 0, nullptr);
    Play(2, {Card(4), Card(3)}, bankerNought, 0x10);  // the Player stands on 7
    EXPECT_FALSE(Table(2)->isPlayerWinBonus);

    // A tie on a table with the player's Tie bet counts, one on a table without does not, whatever the table
    // in focus holds.
    const std::vector seven{Card(3), Card(4)};
    Table(3)->AddChip(Controller::Tie, kMe, 100'000, false, false, false, true, 0, nullptr);
    Play(3, seven, seven, 0x30);
    EXPECT_EQ(tieWins(), 1);
    Table(1)->AddChip(Controller::Tie, kMe, 100'000, false, false, false, true, 0, nullptr);
    OpenBetting(2);
    Play(2, seven, seven, 0x30);
    EXPECT_EQ(tieWins(), 1);
}

// The player's chips that wait for the turn or for a verdict stay as they are when their stack is gathered
// into fewer chips: a refusal takes back the very chips that it names, and none is left to be paid.
TEST_F(BaccaratTableTest, GatheringAStackLeavesTheChipsThatAwaitTheirVerdict) {
    Enter();
    RunSeconds(0.5);
    for (const bool isWaiting : {true, false}) {
        Table(2)->isBettingWait = isWaiting;
        std::vector<Handle<BaccaratChip>> placed;
        for (int chip = 0; chip < 16; ++chip) {
            Table(2)->MyBetting(Controller::Tie, 50, false);
            RunSeconds(0.1);
        }
        RunSeconds(2);
        for (const auto& chip : Table(2)->bettingChips.at(Controller::Tie).at(0))
            if (chip && chip->ChipMoney == 50) placed.push_back(chip);
        EXPECT_EQ(placed.size(), 16u) << isWaiting;
        for (const auto& chip : isWaiting ? Table(2)->waitBetChips : std::vector<Handle<BaccaratChip>>{})
            EXPECT_TRUE(chip);
        Table(2)->ClearUserChips(kMe);
        manager->waitBetMoney.clear();
        Table(2)->waitBetChips.clear();
        RunSeconds(1);
    }
}

// Others' emoticons find a place over a road that has no cell yet, and beside a strip's first cell, where
// there is no room to its left.
TEST_F(BaccaratTableTest, AnEmoticonFindsAPlaceOnAnEmptyRoadAndBesideAFirstCell) {
    Enter();
    RunSeconds(0.5);
    WINDOW_BaccaratUI& hud = *manager->baccaratUI;
    for (int draw = 0; draw < 100; ++draw) {
        for (const int table : {1, 2, 3}) {
            const Vector3 at = hud.GetEmoticonPosition(table);
            EXPECT_TRUE(at.x >= -158 && at.x < 150) << table << " " << at.x;
        }
    }
    hud.DrawNewMarker(0x10, 2);
    RunSeconds(1);
    const Handle<Node> cell = hud.boards()->lastStripCell(2);
    ASSERT_TRUE(cell);
    for (int draw = 0; draw < 100; ++draw) {
        const Vector3 at = hud.GetEmoticonPosition(2);
        EXPECT_TRUE(at.x >= -151 && at.x < 33) << at.x;
    }
}

// Other players' Banker pair stakes of different sizes are each paid by their own stake.
TEST_F(BaccaratTableTest, OthersPairStakesArePaidEachByItsOwnSize) {
    Enter();
    RunSeconds(0.5);
    // Small numbers stand for the stacks themselves.
    Table(3)->AddChip(Controller::BankerPair, 2, 100'000, false, false, false, true, 0, nullptr);
    Table(3)->AddChip(Controller::BankerPair, 3, 500'000, false, false, false, true, 0, nullptr);
    RunSeconds(0.5);
    ASSERT_EQ(Table(3)->GetBettingSum(Controller::BankerPair, 3), BigInteger(500'000));
    BaccaratGameInfoBr cards;
    cards.byTableNo = 2;
    cards.m_nPlayerCard = {Card(10), Card(9)};  // a natural 9
    cards.m_nBackerCard = {Card(5), Card(5) | 1};
    BaccaratGameResultBr result;
    result.byTableNo = 2;
    result.byResultType = 0x12;
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(cards));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameResultBr>(result));
    WaitFor("the pair payout", [&] { return Table(3)->gameState() == GameState::PairChipCalculate; }, 90);
    const auto won = [&](uint8_t stack) {
        BigInteger sum;
        for (const Handle<BaccaratChip>& chip : Table(3)->bettingChips.at(Controller::BankerPair).at(stack))
            if (chip && chip->isWin) sum += chip->ChipMoney;
        return sum;
    };
    EXPECT_EQ(won(2), BigInteger(11 * 100'000));
    EXPECT_EQ(won(3), BigInteger(11 * 500'000));
}

// The win mark turns over and back through the same quarter turn, and comes to rest as it lay.
TEST_F(BaccaratTableTest, TheWinMarkTurnsBackTheWayItTurnedOver) {
    Enter();
    const Handle<GOAnimation> mark = Table(1)->playerMark;
    const Handle<Node> anchor = Table(1)->playerMarkTrans;
    ASSERT_TRUE(mark && anchor);
    const auto facing = [&] { return mark->node()->rotation() * Vector3{0, 0, 1}; };
    BaccaratStates::TurnMark(mark, anchor, -1, 0);
    RunSeconds(0.3);  // at its second key, half-way over
    const Vector3 halfOver = facing();
    RunSeconds(1);
    BaccaratStates::TurnMark(mark, anchor, 1, 0);
    RunSeconds(0.3);
    EXPECT_LT((facing() - halfOver).length(), 0.3f);
    RunSeconds(1);
    EXPECT_LT((facing() - anchor->rotation() * Vector3{0, 0, 1}).length(), 1e-3f);
    EXPECT_LT((mark->node()->position() - anchor->position()).length(), 1e-4f);
}

// A level-up that a strip pays is taken off its table at once: turning to that table before the reward comes
// shows no level-up window, and the reward comes once.
TEST_F(BaccaratTableTest, AStripsLevelUpIsNotShownAgainWhenItsTableComesIntoFocus) {
    Enter();
    RunSeconds(0.5);
    DB::Account().gem.set_value(10);
    const BigInteger before = Balance();
    EndRoundOnTheStripWithLevelUp(26, "5200000");
    ASSERT_NE(Table(2)->gameState(), GameState::ClearTable);
    manager->baccaratUI->OnButtonDown_FocusTable(
        WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM::TABLE_CENTER_INFO, false);
    bool isShown = false;
    for (int step = 0; step < 50; ++step) {
        RunSeconds(0.1);
        isShown = isShown || GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::levelup);
    }
    EXPECT_EQ(manager->currTableIndex, 1);
    EXPECT_FALSE(isShown);
    EXPECT_EQ(Balance() - before, BigInteger(5'200'000));
    EXPECT_EQ(DB::Account().gem.value(), BigInteger(11));
}

TEST_F(BaccaratTableTest, ALevelUpKeepsTheExperienceOfTheResultThatBroughtIt) {
    Enter();
    RunSeconds(0.5);  // the entry's swap, which would show a level-up waiting on the table at once
    BaccaratGameResultBr result;
    result.byTableNo = 0;
    GAME_RESULT_USER_INFO mine;
    mine.m_usn = kMe;
    mine.m_iAddExp = 1234;
    result.m_ResultUserInfo = {mine};
    Table(1)->gameResult = New<TempBaccaratGameResultBr>(result);
    CLGSUserLevelUpNt notice;
    notice.m_usn = kMe;
    notice.m_sLevel = 26;
    notice.m_RewardMoney = "0";
    scene->AddPacketBaccaratTutorial(New<TempUserLevelUp>(notice));
    RunFrames(2);
    ASSERT_TRUE(Table(1)->levelUp);
    // Another table's result comes meanwhile; the level-up still runs the bar with its own result's
    // experience, when its window closes.
    DB::Blackjack().addExp.set_value(99);
    EXPECT_EQ(Table(1)->levelUp->addExp, 1234);
    const int64_t before = DB::Account().exp.value();
    manager->EnableLevelUp(0);
    RunSeconds(1);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(1);
    EXPECT_EQ(DB::Account().exp.value(), before + 1234);

    // A level-up paid on a strip runs the bar with its own result's experience as well.
    notice.m_sLevel = 27;
    Table(2)->levelUp = New<TempUserLevelUp>(notice);
    Table(2)->levelUp->addExp = 777;
    Job::Make(manager->LevelUpRewardEffect(1));
    RunSeconds(4.4);
    Shot("baccarat_strip_level_up");
    RunSeconds(0.6);
    EXPECT_EQ(DB::Account().exp.value(), before + 1234 + 777);
}

// Chips laid while the table waits for its turn were never sent: a clear takes them off at once, and a leave
// that waited for them goes ahead.
TEST_F(BaccaratTableTest, AClearOfChipsNeverSentLetsAReservedLeaveGoAhead) {
    Enter();
    RunSeconds(0.5);
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    const BigInteger before = Balance();
    Table(1)->ChangedState(GameState::Wait, 30);
    ASSERT_TRUE(Table(1)->isBettingWait);
    Table(1)->MyBetting(Controller::Tie, 100'000, false);
    RunSeconds(0.5);
    ASSERT_EQ(Table(1)->waitBetChips.size(), 1u);
    EXPECT_TRUE(manager->waitBetMoney.empty());
    DB::Game().gameMovePossible.set_value(true);
    manager->topBar->OnExit();
    ASSERT_TRUE(DB::Game().isLeaveReserved.value());

    Tap("WINDOW_BaccaratUI/Bg/Btn_Clear");
    RunSeconds(0.5);
    EXPECT_TRUE(Table(1)->waitBetChips.empty());
    EXPECT_EQ(OnTable(Controller::Tie), BigInteger());
    EXPECT_EQ(Balance(), before);
    EXPECT_FALSE(DB::Game().isLeaveReserved.value());
    EXPECT_FALSE(DB::Game().gameMovePossible.value());
}

// A leave asked for while a bet stands is dropped at the round's end when a special bonus waits to be shown,
// and the player stays, with the lobby button back.
TEST_F(BaccaratTableTest, ASpecialBonusWaitingAtTheRoundsEndDropsTheReservedLeave) {
    Enter();
    RunSeconds(0.5);
    const Handle<WINDOW_TopBar> bar = manager->topBar;
    bar->OnExit();
    ASSERT_TRUE(DB::Game().isLeaveReserved.value());
    ASSERT_TRUE(bar->IsLeaveRoomReserve());
    DB::Packet().clgSSpecialBonusNt.set_value(New<CLGSSpecialBonusNt>());
    DB::Account().DailyMaxMoney.set_value(1);
    Play(1, {Card(3), Card(4)}, {Card(4), Card(3)}, 0x30);
    // The day's highest balance follows the balance, too.
    EXPECT_EQ(DB::Account().DailyMaxMoney.value(), Balance());
    EXPECT_FALSE(DB::Game().isLeaveReserved.value());
    EXPECT_FALSE(bar->IsLeaveRoomReserve());
    EXPECT_TRUE(bar->node()->Get("Btn_Lobby")->activeSelf());
}

// A level-up that waits on a table shows as soon as the player brings that table into focus, unless his bets
// there are still being played; a table that was not waiting at the end of its round then plays on as it was.
TEST_F(BaccaratTableTest, ALevelUpWaitingOnATableShowsWhenItComesIntoFocus) {
    Enter();
    RunSeconds(0.5);
    const auto isShown = [] {
        const auto window = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::levelup);
        return window && window->isActive();
    };
    CLGSUserLevelUpNt notice;
    notice.m_usn = kMe;
    notice.m_sLevel = 26;
    notice.m_RewardMoney = "5200000";
    BettingBaccaratRoomBr others;
    others.m_usn = kOther;
    others.m_byTableNo = 1;
    others.m_BettingInfoList = {{3, "100000"}};
    scene->AddPacketBaccaratTutorial(New<TempBettingBaccaratRoomBr>(others));
    RunFrames(2);
    Table(2)->levelUp = New<TempUserLevelUp>(notice);
    const BigInteger before = Balance();

    Tap("WINDOW_BaccaratUI/.../Table_2/Bg");
    RunSeconds(1);
    ASSERT_EQ(manager->currTableIndex, 1);
    EXPECT_TRUE(isShown());
    EXPECT_FALSE(Table(2)->levelUp);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    RunSeconds(1);
    EXPECT_EQ(Balance() - before, DB::Table().levelTable.Find(26)->levBonus);
    EXPECT_EQ(Table(2)->gameState(), GameState::Betting);
    EXPECT_EQ(Table(2)->GetBettingSum(Controller::Tie, Table(2)->StackOf(Controller::Tie, kOther)),
              BigInteger(100'000));

    // The player's Tie bet on table 3 is being played when its level-up comes: it waits for the round's end.
    Table(3)->MyBetting(Controller::Tie, 100'000, false);
    RunSeconds(0.5);
    BaccaratGameInfoBr cards;
    cards.byTableNo = 2;
    cards.m_nPlayerCard = {Card(3), Card(4)};
    cards.m_nBackerCard = {Card(4), Card(3)};
    BaccaratGameResultBr result;
    result.byTableNo = 2;
    result.byResultType = 0x30;
    notice.m_sLevel = 27;
    notice.m_RewardMoney = "5400000";
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameInfoBr>(cards));
    scene->AddPacketBaccaratTutorial(New<TempBaccaratGameResultBr>(result));
    scene->AddPacketBaccaratTutorial(New<TempUserLevelUp>(notice));
    RunFrames(5);
    ASSERT_TRUE(Table(3)->levelUp);
    ASSERT_GT(Table(3)->gameState(), GameState::BettingCamera);
    ASSERT_LT(Table(3)->gameState(), GameState::Result);
    Tap("WINDOW_BaccaratUI/.../Table_3/Bg");
    RunSeconds(1);
    ASSERT_EQ(manager->currTableIndex, 2);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(Table(3)->levelUp);
    WaitFor("the level-up at the round's end", isShown, 90);
    EXPECT_EQ(Table(3)->gameState(), GameState::ClearTable);
    GUIController::instance()->CloseWindow(WINDOW_KEY::levelup);
    WaitFor("the next round", [&] { return Table(3)->gameState() < GameState::BettingCamera; });
}

// The table's camera looks at the cloth from the player's side, so a chip's body, which leans aside under its
// face, can lie nearer to it than the face does: however the chip is turned, the face is drawn over it.
TEST_F(BaccaratTableTest, AChipsFaceIsDrawnOverItsBodyHoweverTheChipIsTurned) {
    Enter();
    Table(1)->MyBetting(Controller::Tie, 100'000, true);
    RunSeconds(1);
    const Handle<BaccaratChip> chip = Table(1)->bettingChips.at(Controller::Tie).at(0).at(0);
    const Handle<Camera> camera = Table(1)->mainCamera;
    ASSERT_TRUE(chip && camera);
    const Handle<Node> face = chip->node()->FindDescendant("Face");
    ASSERT_TRUE(face);
    const Quaternion lying = chip->node()->rotation();
    for (int yaw = 0; yaw < 360; yaw += 15) {
        chip->node()->set_rotation(Quaternion::AngleAxis(static_cast<float>(yaw), {0, 1, 0}) * lying);
        DrawList list;
        list.Collect(*camera);
        const auto steps = list.steps();
        const auto stepOf = [&](const Handle<Node>& part) {
            const auto drawn = std::ranges::find(
                steps, &part->localToWorld(), [](const DrawList::Step& step) { return step.piece.toWorld; });
            return drawn == steps.end() ? -1 : static_cast<int>(drawn - steps.begin());
        };
        const int faceStep = stepOf(face);
        ASSERT_GE(faceStep, 0) << yaw;
        for (const Handle<SpriteRenderer>& part : chip->node()->GetComponentsInChildren<SpriteRenderer>()) {
            if (part->node() == face) continue;
            EXPECT_LT(stepOf(part->node()), faceStep) << part->node()->name << " at " << yaw << " degrees";
        }
    }
}

}  // namespace

TEST_F(BaccaratTableTest, TheGlowUnderTheOwnStackRidesWithItsChip) {
    Enter();
    const auto Distance = [](Vector3 a, Vector3 b) { return (a - b).length(); };
    Table(1)->MyBetting(Controller::Tie, 100'000, true);
    RunSeconds(0.5);
    const Handle<BaccaratChip> bottom = Table(1)->bettingChips.at(Controller::Tie).at(0).at(0);
    bottom->isNoDelete = false;  // as once the server has taken the bet
    const Handle<Node> glow = bottom->MyChipEffect;
    ASSERT_TRUE(glow);
    const auto under = [&] { return bottom->node()->position() - Vector3{0, 0.00696f, 0}; };
    EXPECT_LT(Distance(glow->position(), under()), 1e-4f);
    EXPECT_TRUE(glow->activeSelf());

    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.15);  // half-way back to the seat
    ASSERT_TRUE(bottom);
    EXPECT_GT(
        Distance(bottom->node()->position(), Table(1)->betChipPoints.at(Controller::Tie).at(0)->position()),
        0.01f);
    EXPECT_LT(Distance(glow->position(), under()), 1e-4f);
    EXPECT_NEAR(glow->localScale().x, 0.232f, 1e-6f);
}
