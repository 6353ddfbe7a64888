#include "soak/soak.h"

#include "flow/shell/main_scene.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/tables/progress_records.h"
#include "net/lobby/store.h"
#include "platform/core/incidents.h"
#include "platform/scene/world.h"

namespace {

// Prints the line after everything that the test runner has to say.
class LastLine : public testing::EmptyTestEventListener {
public:
    explicit LastLine(std::string line) : line_(std::move(line)) {}
    ~LastLine() override { fmt::print("{}\n", line_); }

private:
    std::string line_;
};

TEST_F(Soak, ARandomPlayerMeetsNoTrouble) {
    Play(SoakSetting("SOAK_SEED", 2), 60.0 * SoakSetting("SOAK_MINUTES", 5));
    DescribeGrowth();
    testing::UnitTest::GetInstance()->listeners().Append(new LastLine(report.ToJson().Dump()));
    EXPECT_TRUE(report.isClean());
    // Every run's spins are counted, each in the machine where it was asked for.
    int spinsInMachines = 0;
    for (const auto& [game, spins] : report.machineSpins) spinsInMachines += spins;
    EXPECT_EQ(report.spins, spinsInMachines);
}

TEST_F(Soak, EachDetectorNoticesAPlantedFault) {
    hasTroubles = false;
    Begin(3);
    PlayUntilAtRest(120);

    DB::Account().balance.set_value(DB::Account().balance.value() + 1);
    Rest();
    EXPECT_EQ(report.balanceMismatches, 1);

    // The touch lock is never lifted, and the back key is barred with it.
    MainScene::instance()->SetTouchState(false);
    Guarded("a planted fault", [] { Handle<Node>()->SetActive(true); });
    World::Find("UI Root")->Get("NoSuchNode");
    PlayFor(180);
    EXPECT_EQ(report.faults, 1);
    EXPECT_EQ(report.misses, 1);
    EXPECT_EQ(report.stalls, 1);
}

// A purchase whose verdict never came stays with the store, to be delivered at the next start, which is
// sound. A payment that the store's server took and whose answer went astray is neither credited nor kept.
TEST_F(Soak, ThePurchaseCheckNoticesAPaymentThatNoOneDelivers) {
    hasTroubles = false;
    Begin(2);
    PlayUntilAtRest(120);
    const auto buy = [this](int row) {
        if (IsShown(kBox)) Tap(kBoxRight);
        if (!IsShown("WINDOW_Buy")) Tap("WINDOW_UI/Chip/Btn");
        Tap(fmt::format("WINDOW_Buy/Bg/Buy/Chips/Row{}/BtnBuy", row));
        WaitUntilShown("Store Sheet/Sheet/Buy");
        Idle(0.5);
        PressAt(PointOf("Store Sheet/Sheet/Buy"));
        Idle(40);
        CheckPurchases();
    };
    servers.Next<CLLSBuyItemReq>().Ignore();
    buy(1);
    EXPECT_EQ(report.purchases.paid, 1);
    EXPECT_EQ(report.purchases.credited, 0);
    EXPECT_EQ(report.purchases.unconfirmed, 1);
    EXPECT_EQ(report.purchaseMismatches, 0);

    servers.NextWeb(std::string(kStorePayments)).Cut();
    buy(2);
    EXPECT_EQ(report.purchases.paid, 2);
    EXPECT_EQ(report.purchases.unconfirmed, 1);
    EXPECT_EQ(report.purchaseMismatches, 1);
    EXPECT_FALSE(report.isClean());
}

// A big level-up shows its levels one at a time, each with the same button to tap. Collecting them takes
// longer than the stall limit, and is no stall.
TEST_F(Soak, ALongRunOfLevelsCollectedOneByOneIsNoStall) {
    hasTroubles = false;
    Begin(3);
    PlayUntilAtRest(120);
    WINDOW_TopBar::Levels levels;
    for (int level = DB::Account().level.value() + 1; level <= 60; ++level)
        levels.push_back(New<LevelTable>(LevelTable{.level = level, .levBonus = 1'000'000}));
    const auto pay = [this](const BigInteger& chips) {
        DB::Account().balance.set_value(DB::Account().balance.value() + chips);
        servers.player().Credit(standin::Currency::Chips, chips, "level-up");
    };
    WINDOW_TopBar::Find()->AddLevelUp(levels, {NoOwner, pay}, nullptr);
    ASSERT_TRUE(WINDOW_LevelUp::IsWindowWorking());

    const double start = Clock::time();
    while (WINDOW_LevelUp::IsWindowWorking() && report.stalls == 0 && Clock::time() < start + 600) PlayFor(1);
    EXPECT_GT(Clock::time() - start, kStallSeconds);
    EXPECT_FALSE(WINDOW_LevelUp::IsWindowWorking());
    EXPECT_EQ(report.stalls, 0);
    Rest();
    EXPECT_TRUE(report.isClean());
}

}  // namespace
