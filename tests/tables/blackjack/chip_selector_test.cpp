/*
 * Checks the four-chip betting strip made from its real blueprint: the ladder of chip values, the
 * window of five neighbouring values it shows, the chosen chip, the two arrows and the dragging of
 * a chip. Each test calls the fixture's Make, which writes limits and balance into the shared
 * records before the strip's Init, then presses buttons and reads the strip's fields. The strip
 * works on ladder indices, and four buttons stand over the upper four of the five values in
 * selectedMoneys.
 */
#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/tables/progress_records.h"
#include "model/tables/room_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button_color.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "tables/blackjack/betting_4chips.h"

namespace {

// Parsing from text lets the tests name values beyond 64 bits, such as 500000000000000000000000,
// which no integer literal can hold.
BigInteger Big(std::string_view digits) {
    return BigInteger::Parse(digits);
}

// The strip as the table's HUD makes it, at a table of the given limits and a balance.
class ChipSelectorTest : public UiTour {
protected:
    // The tables and packs come first, since Make looks up the record of level 25 and loads the
    // blueprint from them. The account's level is set to that same 25, so the limits Make writes
    // are the ones of this player's level.
    ChipSelectorTest() {
        LoadRealTables();
        LoadPacks({"resources/common", "resources/table/common"});
        DB::Account().level.set_value(25);
        const auto lock = New<GameLockTable>();
        lock->gametype = 2;
        lock->grade = 1;
        DB::Game().enterGameLockTableInfo.set_value(lock);
    }

    // The limits go straight into the level's shared record, so they stay there until the next
    // call overwrites them. Limits and balance are set before Init because the tests read the
    // window right after it, with no frame in between.
    Handle<Betting4Chips> Make(int64_t min, int64_t max, const BigInteger& balance) {
        const Ref<LevelTable> level = DB::Table().levelTable.Find(25);
        level->BJMultiMinBetMoney = min;
        level->BJMultiMaxBetMoney = max;
        DB::Account().balance.set_value(balance);
        const Handle<Node> made =
            ContentPackManager::LoadAsset<Blueprint>("resources/table/common", "Betting4Chips")
                ->Instantiate();
        const Handle<Betting4Chips> strip = made->AddComponent<Betting4Chips>();
        strip->Init();
        return strip;
    }

    static bool Enabled(const Handle<Node>& button) {
        return button->GetComponent<UxButtonColor>()->isEnabled();
    }
    static float Alpha(const Handle<Ux2DSprite>& arrow) { return arrow->alpha(); }
};

TEST_F(ChipSelectorTest, TheLadderReadsItsNamesAndEndsOnItsLastChipTwice) {
    EXPECT_EQ(Betting4Chips::value_chips().at(44), Big("500000000000000000000000"));
    EXPECT_EQ(Betting4Chips::value_chips().at(45), Big("500000000000000000000000"));
    EXPECT_EQ(Betting4Chips::name_chips().at(45), "Chips_500cc");
    // "B" does not stand for the "bb" group.
    const auto& names = Betting4Chips::name_chips();
    const auto at = std::ranges::find(names, "Chips_1bb") - names.begin();
    EXPECT_EQ(Betting4Chips::value_chips().at(at), Big("1000000000000000000"));
    EXPECT_EQ(Betting4Chips::value_chips().at(3), BigInteger(1'000));
}

TEST_F(ChipSelectorTest, TheWindowStartsAboveOnePercentOfTheBalanceWithinTheLimits) {
    struct Case {
        int64_t min, max, balance;
        // Ladder index of the first button's chip, while moneys[0] is the chip one below it. Start
        // 3 puts 1,000, ladder entry 3, under the first button and 500 in moneys[0].
        int start;
        std::array<int64_t, 5> moneys;
        bool prev, next;
        // The four buttons stand for moneys[1] to moneys[4]. With a balance of 20,000 the buttons
        // 1,000, 5,000 and 10,000 are on and 50,000 is off.
        std::array<bool, 4> enabled;
    };
    const Case cases[] = {
        // 1 % is 10 000; the highest start there is.
        {1'000,
         1'000'000,
         1'000'000,
         6,
         {10'000, 50'000, 100'000, 500'000, 1'000'000},
         true,
         false,
         {true, true, true, true}},
        // 1 % is 200, so the 500 chip and one above, held at the lowest start; 50 000 is too dear.
        {1'000,
         1'000'000,
         20'000,
         3,
         {500, 1'000, 5'000, 10'000, 50'000},
         false,
         true,
         {true, true, true, false}},
        // A 50 minimum keeps a chip below the window.
        {50, 1'000'000, 1'000, 1, {50, 100, 500, 1'000, 5'000}, false, true, {true, true, true, false}},
        // Limits closer than four chips still give a window on the ladder, with both arrows off; the chips
        // beyond the maximum take no bet.
        {100'000,
         500'000,
         5'000'000,
         7,
         {50'000, 100'000, 500'000, 1'000'000, 5'000'000},
         false,
         false,
         {true, true, false, false}},
    };
    for (const Case& c : cases) {
        const Handle<Betting4Chips> strip = Make(c.min, c.max, c.balance);
        SCOPED_TRACE(c.balance);
        // A start of at least 1 is needed because the window also shows the chip at start - 1; a
        // start of 0 would reach below the ladder.
        EXPECT_GE(strip->idx_bet_min, 1);
        EXPECT_GE(strip->idx_bet_max, strip->idx_bet_min);
        EXPECT_EQ(strip->idx_set_bet_start, c.start);
        ASSERT_EQ(strip->selectedMoneys.size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(strip->selectedMoneys[i], BigInteger(c.moneys[i])) << i;
        EXPECT_EQ(strip->SelectedMoney, BigInteger(c.moneys[1]));
        // The strip's minimum is its first button, not the table's limit: in the first case the
        // table takes 1,000, but the strip answers 50,000.
        EXPECT_EQ(strip->MinBetMoney(), BigInteger(c.moneys[1]));
        // An arrow that cannot move the window further is dimmed to an alpha of 60 out of 255 and
        // stays visible.
        EXPECT_FLOAT_EQ(Alpha(strip->spr_prev), c.prev ? 1 : 60.0f / 255);
        EXPECT_FLOAT_EQ(Alpha(strip->spr_next), c.next ? 1 : 60.0f / 255);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Enabled(strip->buts[i]), c.enabled[i]) << i;
        strip->node()->Destroy();
        RunFrames();
    }
}

TEST_F(ChipSelectorTest, TheArrowsMoveTheWindowAndTheSelectionComesBackWithoutItsSound) {
    // Two steps back first leave room for the step forward below. After that step the chosen chip
    // lies in selectedMoneys[0], which has no button, and one step back puts it under the first
    // button again.
    const Handle<Betting4Chips> strip = Make(1'000, 1'000'000'000, 100'000'000'000);
    strip->OnButtonPrev();
    strip->OnButtonPrev();
    const int start = strip->idx_set_bet_start;
    strip->SetSelectedMoney(strip->selectedMoneys[1], true);
    const BigInteger chosen = strip->SelectedMoney;
    EXPECT_EQ(strip->idx_select_money, 0);
    strip->OnButtonNext();
    EXPECT_EQ(strip->idx_set_bet_start, start + 1);
    EXPECT_EQ(strip->SelectedMoney, chosen);  // kept while out of sight
    // The old slot's highlight, now over another chip, follows the fourth chip's affordability.
    EXPECT_TRUE(strip->effects[0]->activeSelf());
    EXPECT_FALSE(strip->effects[1]->activeSelf());
    strip->OnButtonPrev();
    EXPECT_TRUE(strip->effects[0]->activeSelf());
    // At the lowest start the previous arrow does nothing.
    while (strip->idx_set_bet_start != strip->idx_bet_min) strip->OnButtonPrev();
    strip->OnButtonPrev();
    EXPECT_EQ(strip->idx_set_bet_start, strip->idx_bet_min);
}

TEST_F(ChipSelectorTest, AChipBeingDraggedOutlivesAChangeOfBalanceAndHidingEndsTheDrag) {
    const Handle<Betting4Chips> strip = Make(1'000, 1'000'000, 1'000'000);
    Handle<Node> dragged;
    int ended = 0;
    // A callback is bound to an owner, here the strip itself. The handle kept from it tells later
    // whether the chip still exists, since a handle to a destroyed node tests false.
    strip->onStartDrag = {strip.get(), [&](Handle<Node> chip) { dragged = chip; }};
    strip->onEndDrag = {strip.get(), [&] { ++ended; }};
    strip->DragStart2();
    ASSERT_TRUE(dragged);
    EXPECT_EQ(strip->SelectedMoney, strip->selectedMoneys[2]);
    dragged->SetActive(true);
    // At 600,000 the 1,000,000 chip of the last button is out of reach, so ApplyBtns has to change
    // a button while the dragged chip must stay the same node in chipObjs[1].
    DB::Account().balance.set_value(600'000);
    strip->ApplyBtns();
    RunFrames();
    EXPECT_TRUE(dragged);
    EXPECT_EQ(strip->chipObjs[1], dragged);
    EXPECT_FALSE(Enabled(strip->buts[3]));
    // Hiding the strip in mid-drag must report the end exactly once; a table that never heard it
    // would go on waiting for the drop.
    strip->SetActive(false);
    EXPECT_EQ(ended, 1);
    // The fifth button has no chip behind it.
    dragged = nullptr;
    strip->DragStart5();
    EXPECT_FALSE(dragged);
}

TEST_F(ChipSelectorTest, TheTutorialAlwaysStartsAtTheFiveHundredChip) {
    DB::Game().isTutorialEnter.set_value(true);
    // One percent of this balance is 30,000,000, which would put the window at its highest start.
    // The tutorial overrides that: the start is 500, ladder index 2, with 100 below it.
    const Handle<Betting4Chips> strip = Make(1'000, 1'000'000, 3'000'000'000);
    EXPECT_EQ(strip->idx_set_bet_start, Betting4Chips::IDX_CHIP_500);
    EXPECT_EQ(strip->selectedMoneys, (std::vector<BigInteger>{100, 500, 1'000, 5'000, 10'000}));
    DB::Game().isTutorialEnter.set_value(false);
}

}  // namespace
