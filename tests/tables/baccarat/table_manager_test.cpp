#include "tables/baccarat/table_manager.h"

#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/tables/room_records.h"
#include "platform/scene/scenes.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/button.h"

namespace {

using C = BaccaratGameController;
using GameState = C::GameState;

constexpr int64_t kMe = 1000;
constexpr int64_t kOther = 2000;

// A baccarat room without servers: the real scene, fed snapshots by hand.
class BaccaratTableTest : public UiTour {
protected:
    BaccaratTableTest() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_ui", "resources/table/common", "patch/baccarat/baccarat",
                   "patch/baccarat/baccaratscene", "patch/baccarat/baccaratui",
                   "patch/baccarat/window_baccarat", "resources/common", "ui/windows/window_emoticon",
                   "ui/emoticon", "ui/windows/bubblelike", "ui/windows/window_levelup",
                   "ui/windows/window_chat", "ui/windows/window_chatwrite", "resources/sound/emoticon"});
        LoadPacks({"resources/sound/common"});
        SoundController::instance()->PreLoadAudioClipPoolByScene2("resources/sound/common",
                                                                  {std::string(UI::kButtonSound)});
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

    Handle<C> Table(int number) { return manager->tables.at(static_cast<size_t>(number - 1)); }
    BigInteger Balance() { return DB::Account().balance.value(); }
    BigInteger OnTable(uint8_t area, uint8_t stack = 0) { return Table(1)->GetBettingSum(area, stack); }

    Ref<BaccaratScene> scene = New<BaccaratScene>();
    Handle<BaccaratTableManager> manager;
};

TEST_F(BaccaratTableTest, RestoredBetsLieOnTheirOwnersStacksAndTheOwnCanBeTakenBack) {
    Enter();
    EXPECT_EQ(Table(1)->gameState(), GameState::Betting);
    EXPECT_EQ(OnTable(C::Banker), BigInteger(500'000));
    EXPECT_EQ(Table(1)->totalBetMoney, BigInteger(500'000));
    EXPECT_EQ(Balance(), BigInteger(10'000'000));  // the server has it already
    const uint8_t otherStack = Table(1)->StackOf(C::Player, kOther);
    EXPECT_NE(otherStack, 0);
    EXPECT_EQ(OnTable(C::Player, otherStack), BigInteger(100'000));

    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(C::Banker), BigInteger());
    EXPECT_EQ(Balance(), BigInteger(10'500'000));
    EXPECT_EQ(OnTable(C::Player, otherStack), BigInteger(100'000));
}

TEST_F(BaccaratTableTest, ACappedBetCarriesOnlyWhatChipsCan) {
    Enter();
    Table(1)->MyBetting(C::Player, 5'000'000, true);
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(C::Player), BigInteger(1'000'150));
    EXPECT_EQ(Table(1)->totalBetMoney, BigInteger(500'000 + 1'000'150));
    EXPECT_EQ(Balance(), BigInteger(10'000'000 - 1'000'150));
    EXPECT_EQ(manager->waitBetMoney.size(), 3u);  // one request a chip: 1 000 000, 100 and 50
}

TEST_F(BaccaratTableTest, ABankerWinPaysTwiceTheStakeEvenWhereThreeQuartersOfAChipWouldBeLost) {
    Enter();
    Table(1)->ClearUserChips(kMe);
    RunSeconds(0.5);
    const BigInteger before = Balance();
    Table(1)->AddChip(C::Banker, kMe, 50, false, false, false, true, 0, nullptr);
    Table(1)->AddChipGroup(50, C::Banker, 0, 0, false, true);
    Table(1)->AddChipGroup(50, C::BankerBonus, 0, 1.3f, false, false);
    EXPECT_EQ(Balance(), before + 100);
}

TEST_F(BaccaratTableTest, ARebetThatTheBalanceCannotPayDoesNothing) {
    Enter();
    Table(1)->betChipCount[C::Tie][BaccaratGameController::GetChipIndex(5'000'000) - 1] = 3;
    Table(1)->isRebet = true;
    manager->Rebet();
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(C::Tie), BigInteger());
    EXPECT_EQ(Balance(), BigInteger(10'000'000));
}

TEST_F(BaccaratTableTest, TieAndPairsBetOneChipOnEachAsOneRequest) {
    Enter();
    manager->bet5Chips->SetSelectedMoney(100'000, false);
    manager->TiePairs();
    RunSeconds(0.5);
    EXPECT_EQ(OnTable(C::Tie), BigInteger(100'000));
    EXPECT_EQ(OnTable(C::PlayerPair), BigInteger(100'000));
    EXPECT_EQ(OnTable(C::BankerPair), BigInteger(100'000));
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
    scene->AddPacketBaccaratTutorial(New<TempBettingBaccaratRoomBr>(bad));
    scene->AddPacketBaccaratTutorial(New<TempBettingBaccaratRoomBr>(good));
    RunFrames(3);
    EXPECT_EQ(scene->queuedPackets(), 0u);
    EXPECT_EQ(OnTable(C::Tie, Table(1)->StackOf(C::Tie, kOther)), BigInteger(100'000));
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

}  // namespace
