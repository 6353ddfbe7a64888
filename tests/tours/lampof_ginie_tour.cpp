#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "chat/seats/vorin_helper.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/bonus/lampof_ginie/window_lampof_genie_multigame.h"
#include "slot/machines/slot_lampof_ginie.h"
#include "slot/room/window_slot_ui.h"
#include "standin/rooms/gestures.h"
#include "standin/rooms/room.h"
#include "standin/slot/lampof_ginie.h"
#include "standin/slot/round.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of the genie's machine: 11 the lamp, 12 the wild and 13 the carpet of free spins.
class LampofGinieTour : public MachineTour {
protected:
    static constexpr std::string_view kBoard = "WINDOW_LampofGenie/Anchor/Root/BonusGame";
    static constexpr std::string_view kReels = "WINDOW_LampofGenie/Anchor/Root/Reels";
    static constexpr std::string_view kWheel = "WINDOW_LampofGenie/Anchor/Root/BonusPanel";
    static constexpr std::string_view kChoice = "WINDOW_LampofGenie_multigame";

    // Looks the machine up afresh on each call. The dynamic_cast gives null if the room's machine
    // is of another class, so a test enters this machine's room first.
    static Handle<SlotLampofGinie> Lamp() {
        return Handle<SlotLampofGinie>(dynamic_cast<SlotLampofGinie*>(Machine().get()));
    }
    // The reference leads into the servers' own state, so what a test writes through it is what
    // they go on to use. The player must already be in a room, since the round is found by the
    // player and the kind of that room.
    standin::Round& ServersRound() {
        const standin::Room& room = *servers.casino().State<standin::Rooms>().RoomOf(servers.player());
        return standin::Round::Of(servers.player(), room.kind);
    }
    // In place of what the servers drew for the bonus that the spin has won.
    void GiveBonus(std::vector<int> values, const BigInteger& win) {
        // Call this after WaitForSpins(1) and before the board opens. If the spin has won no
        // bonus, the assertion returns from this helper before anything is overwritten.
        standin::Round& round = ServersRound();
        ASSERT_TRUE(round.hasBonus());
        round.bonusValues = values;
        // One type for each value, so that the two lists keep the same length.
        round.bonusTypes.assign(values.size(), 0);
        // The prize is set apart from the values and need not agree with them, which lets a test
        // tell the server's win from one worked out on the board.
        round.bonusPrize = win;
    }
    // The two panels used are LampofGenie_Bigbonus, the result of the first scroll, and
    // LampofGenie_Bigbonus_text, that of the second.
    static std::string Label(std::string_view panel) {
        return Format("{0}/{1}/moneybox/Text_Money", kBoard, panel);
    }
    // The multiplier of the lit tile of the wheel.
    static int LitMultiplier() {
        const Handle<SlotLampofGinie> lamp = Lamp();
        // Stays -1 when no tile is in the middle, which matches no multiplier and so fails the
        // caller's comparison.
        int lit = -1;
        for (int tile = 0; tile < SlotLampofGinie::kTiles; ++tile) {
            // The wheel moves by 160 a step, so a margin of 1 lets in only a tile that has come to
            // rest at the centre.
            if (std::abs(lamp->tf_symbols[tile]->localPosition().x) > 1) continue;
            EXPECT_EQ(lit, -1) << "two tiles in the middle";
            // The sets of four scales lie one after another in real_scales: tile 2 of set 1 is
            // entry 4 * 1 + 2 = 6.
            lit = SlotLampofGinie::real_scales.at(4 * lamp->idx_set_scale + tile);
        }
        return lit;
    }
};

TEST_F(LampofGinieTour, AnX5LampCountsUpToTheServersWin) {
    Enter(LAMP_OF_GINIE);
    // Read before the spin, so the check at the end has to take off the bet as well as add the
    // prize.
    const BigInteger before = ShownBalance();
    servers.NextSpin(Bonus());
    Spin();
    WaitForSpins(1);
    const BigInteger prize = Bet() * 50;
    // 99 selects the x5 lamp and 50 is the whole scale, the lamp's factor included. The second
    // scroll therefore stops on 50 / 5 = 10, and the amount grows from 10 bets to 50.
    GiveBonus({99, 50}, prize);
    WaitUntilShown(kBoard, 30);
    Wait(0.5);
    EXPECT_FALSE(IsShown(kReels)) << "the board stands in for the reels";
    // The scale without the lamp's factor is known as soon as the board is up, before either
    // scroll has stopped.
    EXPECT_EQ(Lamp()->result_win_scale, 10);
    Wait(1.5);
    ShotOf("lamp_board");

    // The first scroll stops on the x5 lamp, and the sides open.
    WaitUntilShown(Format("{0}/LampofGenie_Bigbonus/default/lge_bonus_text_x5", kBoard), 20);
    // The first panel shows only the lamp's factor here. Its money box is for a plain bonus, where
    // the first scroll already gives the prize.
    EXPECT_FALSE(IsShown(Format("{0}/LampofGenie_Bigbonus/moneybox", kBoard)));
    WaitUntilShown(Format("{0}/Left/LampofGenie_bonus_ex/expanding_0/paybox", kBoard), 5);
    ShotOf("lamp_x5");

    // The second stops on the scale, and its amount counts up to the server's win.
    const std::string second = Format("{0}/LampofGenie_Bigbonus_text", kBoard);
    WaitUntilShown(second, 20);
    // Has to be read as soon as the panel appears: the label starts at the scale's own 10 bets and
    // changes once the count-up runs.
    EXPECT_EQ(TextOf(Label("LampofGenie_Bigbonus_text")), Utils::GetMoneyCommaString(Bet() * 10));
    EXPECT_TRUE(IsShown(second + "/default/lge_bonus_text_x5"));
    // This mode follows the count-up, so the label has its final amount from here on.
    WaitFor(
        "the count-up", [&] { return Lamp()->mode_bonus_game == SlotLampofGinie::MODE_BONUS_GAME_WAIT; }, 10);
    EXPECT_EQ(TextOf(Label("LampofGenie_Bigbonus_text")), Utils::GetMoneyCommaString(prize));
    ShotOf("lamp_counted");
    WaitUntilGone(kBoard, 5);
    EXPECT_TRUE(IsShown(kReels));
    WaitUntilIdle();
    ExpectSettled();
    // One bet out and fifty in: the balance ends 49 bets above where it began.
    EXPECT_EQ(ShownBalance(), before - Bet() + prize);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
}

// Each scroll makes a whole turn and then the steps to its stop; the sides open and loop; the amount counts
// up.
TEST_F(LampofGinieTour, AnX3LampRunsBothScrollsTheirWholeWayAndTheSidesOpen) {
    using Lamp_ = SlotLampofGinie;
    Enter(LAMP_OF_GINIE);
    EXPECT_TRUE(Lamp()->IsBonusGameEnd()) << "before any bonus";
    servers.NextSpin(Bonus());
    Spin();
    WaitForSpins(1);
    const BigInteger prize = Bet() * 16;  // the server's, not three times the scale
    // 98 selects the x3 lamp, and 15 / 3 = 5 is the scale of the second scroll. The prize of 16
    // bets differs from 3 * 5 = 15, so a board that multiplied for itself would fail the last
    // check.
    GiveBonus({98, 15}, prize);
    // Each step below waits for a mode, and the modes pass in this order. The short limits, such
    // as 1 or 2 seconds, also check that no mode lasts too long.
    const auto inMode = [](int mode) { return [mode] { return Lamp()->mode_bonus_game == mode; }; };
    WaitFor("the board", inMode(Lamp_::MODE_BONUS_GAME_APPEAR), 30);
    // To the x3 lamp, the third tile of the first scroll.
    EXPECT_EQ(Lamp()->left_scroll_bonus_game, (2 + 8) * Lamp_::SIZE_SCROLL_ITEM_BONUS_GAME);
    // The target counts from 0, so the third tile is 2. The distance above adds one turn of 8
    // tiles to it, 10 tile sizes in all.
    EXPECT_EQ(Lamp()->idx_target_item, 2);
    WaitFor("the first stop", inMode(Lamp_::MODE_BONUS_GAME_1_STOP), 20);
    // The scroll has come to rest on the very tile that was chosen before it started.
    EXPECT_EQ(Lamp()->idx_scroll_item, 2);
    WaitFor("the first result", inMode(Lamp_::MODE_BONUS_GAME_1_BOMB), 1);
    EXPECT_TRUE(IsShown(Format("{0}/LampofGenie_Bigbonus/default/lge_bonus_text_x3", kBoard)));
    EXPECT_FALSE(IsShown(Format("{0}/LampofGenie_Bigbonus/default/lge_bonus_text_x5", kBoard)));
    EXPECT_FALSE(IsShown(Format("{0}/LampofGenie_Bigbonus/moneybox", kBoard)));
    EXPECT_EQ(Lamp()->big_bonus[0].anim->stateName(), "LampofGenie_bigbonus_x3");

    WaitFor("the sides", inMode(Lamp_::MODE_BONUS_GAME_1_WAIT), 2);
    const Handle<Animator> side =
        FindShown(Format("{0}/Left/LampofGenie_bonus_ex/expanding_0/paybox", kBoard))
            ->GetComponent<Animator>();
    EXPECT_EQ(side->stateName(), "minor_open");
    // The opening lasts one second: at 0.8 it still runs, and at 0.8 + 0.3 = 1.1 the loop has
    // taken over.
    Wait(0.8);
    EXPECT_EQ(side->stateName(), "minor_open") << "for a second";
    Wait(0.3);
    EXPECT_EQ(side->stateName(), "minor_loop");

    // To the scale, the fifth tile of the second, whose prizes bear the x3 mark.
    WaitFor("the second scroll", inMode(Lamp_::MODE_BONUS_GAME_2_SCROLL), 2);
    // One turn of 6 tiles and 4 steps to the target. The scroll may already have moved for a frame
    // when its mode is seen, hence the margin of one frame's travel.
    EXPECT_NEAR(Lamp()->left_scroll_bonus_game, (4 + 6) * Lamp_::SIZE_SCROLL_ITEM_BONUS_GAME,
                Lamp_::SPEED_SCROLL_ITEM_BONUS_GAME * Clock::kFrameSeconds);
    EXPECT_EQ(Lamp()->idx_target_item, 4);
    // The second scroll uses items 4 to 6, while their counterparts 1 to 3 stay hidden.
    for (int item = 4; item <= 6; ++item) {
        EXPECT_TRUE(IsShown(Format("{0}/Center/pn_scroll/item_{1}/spr_x3", kBoard, item))) << item;
        EXPECT_FALSE(IsShown(Format("{0}/Center/pn_scroll/item_{1}", kBoard, item - 3))) << item;
    }
    WaitFor("the second result", inMode(Lamp_::MODE_BONUS_GAME_2_BOMB), 20);
    // Still the plain scale, 15 / 3 = 5 bets. The x3 mark is gone once the bomb mode starts, and
    // only after that does the amount grow.
    EXPECT_EQ(TextOf(Label("LampofGenie_Bigbonus_text")), Utils::GetMoneyCommaString(Bet() * 5));
    EXPECT_EQ(Lamp()->big_bonus[1].anim->stateName(), "LampofGenie_bigbonus_x3_text");
    WaitFor("the bomb", inMode(Lamp_::MODE_BONUS_GAME_2_BUMP), 2);
    EXPECT_EQ(Lamp()->big_bonus[1].anim->stateName(), "LampofGenie_bigbonus_x3_bomb");
    EXPECT_FALSE(IsShown(Format("{0}/LampofGenie_Bigbonus_text/default/lge_bonus_text_x3", kBoard)));
    WaitFor("the count-up", inMode(Lamp_::MODE_BONUS_GAME_2_INC_MONEY), 2);
    // Half a second lands inside the count-up, so the amount must lie strictly between its start
    // of 5 bets and its end of 16.
    Wait(0.5);
    std::string shown = TextOf(Label("LampofGenie_Bigbonus_text"));
    // The label groups its digits with commas, which are taken out before the number is parsed.
    std::erase(shown, ',');
    const BigInteger counted = BigInteger::Parse(shown);
    EXPECT_GT(counted, Bet() * 5);
    EXPECT_LT(counted, prize);
    WaitFor("the count-up's end", inMode(Lamp_::MODE_BONUS_GAME_WAIT), 1);
    EXPECT_EQ(TextOf(Label("LampofGenie_Bigbonus_text")), Utils::GetMoneyCommaString(prize));
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_TRUE(Lamp()->IsBonusGameEnd());
}

// The board's modes run for their fixed times, and a plain bonus shows the bet times its scale.
TEST_F(LampofGinieTour, APlainLampPaysItsScaleAndTheBoardLeavesOnTime) {
    Enter(LAMP_OF_GINIE);
    servers.NextSpin(Bonus());
    Spin();
    WaitForSpins(1);
    GiveBonus({25}, Bet() * 25);
    WaitFor(
        "the board", [&] { return Lamp()->mode_bonus_game == SlotLampofGinie::MODE_BONUS_GAME_APPEAR; }, 30);
    // The clock starts on the board's first mode. The fixed times of the modes add up to 10.268
    // seconds, and the check below allows seven frames on top for the changes between them.
    const double startedAt = Clock::time();
    WaitUntilShown(Format("{0}/LampofGenie_Bigbonus", kBoard), 20);
    EXPECT_EQ(TextOf(Label("LampofGenie_Bigbonus")), Utils::GetMoneyCommaString(Bet() * 25));
    ShotOf("lamp_plain");
    WaitFor("the board's end", [&] { return Lamp()->IsBonusGameEnd(); }, 20);
    // A frame at most for each mode.
    EXPECT_NEAR(Clock::time() - startedAt, 0.8 + 5.868 + 0.4 + 1 + 2 + 0.2, 7 * Clock::kFrameSeconds);
    // A single value names no lamp, so the first scroll gives the prize itself and the second
    // never opens.
    EXPECT_FALSE(IsShown(Format("{0}/LampofGenie_Bigbonus_text", kBoard))) << "no second scroll";
    WaitUntilIdle();
    ExpectSettled();
}

// Its scroll then stops on its first prize, which the board shows, though the server's win is paid.
TEST_F(LampofGinieTour, AScaleThatTheScrollLacksStopsOnItsFirstPrize) {
    Enter(LAMP_OF_GINIE);
    const BigInteger before = ShownBalance();
    servers.NextSpin(Bonus());
    Spin();
    WaitForSpins(1);
    GiveBonus({7}, Bet() * 7);
    WaitUntilShown(Format("{0}/LampofGenie_Bigbonus", kBoard), 30);
    // The board shows the 30 bets of the scroll's first prize, while the balance below grows by
    // the 7 bets that the server gave.
    EXPECT_EQ(TextOf(Label("LampofGenie_Bigbonus")), Utils::GetMoneyCommaString(Bet() * 30));
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * 7);
}

TEST_F(LampofGinieTour, ABoardLeftInTheMiddleIsPlayedOutOnReturn) {
    // The first run ends as soon as the board is up, before its end has been reported to the
    // servers.
    EarlierRun([&] {
        Enter(LAMP_OF_GINIE);
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kBoard, 30);
    });
    Launch();
    ReturnToMachine();
    WaitUntilShown(kBoard, 30);
    WaitUntilGone(kBoard, 40);
    WaitUntilIdle();
    ExpectSettled();
    // The resumed board is not started anew: no start request is counted, and the end is reported
    // once.
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
}

// The server's index 2 plays the greater multipliers, which the picked box shows and the request brings back.
TEST_F(LampofGinieTour, ThePickedBoxShowsTheServersSetAndTheWheelRollsToEachMultiplier) {
    Enter(LAMP_OF_GINIE);
    const int count = Rules(LAMP_OF_GINIE).choiceCounts.at(0);
    servers.NextSpin(FreeSpins());
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) {
        // The index comes with the reply to the winning spin, before any box is tapped, so the
        // choice only reveals it.
        reply.m_ResultSlotReel.m_byFreeSpinIndex = standin::lampof_ginie::kGreaterIndex;
    });
    // The free spins follow without further taps, so their wins are queued before the first spin.
    // Each wins something, which gives the wheel a multiplier to roll to.
    QueueSpins(count, WinOf(1));
    Spin();
    WaitUntilShown(kChoice, 30);
    Wait(2.5);
    ShotOf("magic_boxes");
    Tap(Format("{0}/.../Box2/Anim/Closed", kChoice));
    Wait(1);
    ShotOf("magic_box_picked");
    const auto choice =
        GUIController::instance()->GetWindow<WINDOW_LampofGenie_multigame>(WINDOW_KEY::slot_log_multigame);
    EXPECT_TRUE(choice->is_major);
    EXPECT_TRUE(IsShown(Format("{0}/.../Box2/Anim/Open_ok", kChoice)));

    WaitForSpins(2);
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, 2);
    EXPECT_TRUE(IsShown(kWheel));
    EXPECT_EQ(Lamp()->idx_set_scale, 1);
    for (const int spin : {2, 3}) {
        WaitForSpins(spin);
        // The flag is still true from before the roll. Waiting only for true could pass at once
        // and read the wheel before it has turned.
        WaitFor("the roll", [&] { return !Lamp()->is_end_free_bonus; }, 60);
        WaitFor("the wheel to stop", [&] { return Lamp()->is_end_free_bonus; }, 60);
        const int multiplier = Room()->_resultSlotReel->m_nWinMoney_MultiplierValue;
        EXPECT_THAT(multiplier, testing::AnyOf(10, 20, 50, 100));
        EXPECT_EQ(LitMultiplier(), multiplier);
        if (spin == 2) ShotOf("multiplier_wheel");
        WaitForWinOfSpin(spin);
        ExpectMatchesArePaid();
    }
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown(kWheel)) << "gone with the free spins";
    ExpectSettled();
}

// The back key, pressed while the boxes open, neither closes the choice nor holds it: the free spins follow.
TEST_F(LampofGinieTour, ABackKeyDuringTheChoiceDoesNotHoldTheFreeSpins) {
    Enter(LAMP_OF_GINIE);
    // Taken from the machine's rules, so the queue covers as many spins as the choice grants.
    const int count = Rules(LAMP_OF_GINIE).choiceCounts.at(0);
    servers.NextSpin(FreeSpins());
    QueueSpins(count, WinOf(1));
    Spin();
    WaitUntilShown(kChoice, 30);
    Wait(2.5);
    Tap(Format("{0}/.../Box1/Anim/Closed", kChoice));
    Wait(1);
    // Pressed one second after the tap, while the box opens. The choice must still be up right
    // after it and then leave by itself.
    PressBack();
    EXPECT_TRUE(IsShown(kChoice));
    WaitUntilGone(kChoice, 10);
    WaitForSpins(2);
    EXPECT_TRUE(Machine()->isFreeSpin());
}

TEST_F(LampofGinieTour, FreeSpinsLeftInTheMiddleShowTheWheelAgainOnReturn) {
    const int count = Rules(LAMP_OF_GINIE).choiceCounts.at(0);
    EarlierRun([&] {
        Enter(LAMP_OF_GINIE);
        servers.NextSpin(FreeSpins());
        QueueSpins(2, WinOf(1));
        Spin();
        WaitUntilShown(kChoice, 30);
        Wait(2.5);
        Tap(Format("{0}/.../Box1/Anim/Closed", kChoice));
        // The spin that won the free spins and two of those, so the first run leaves count - 2 to
        // play.
        WaitForSpins(3);
    });
    QueueSpins(count, WinOf(1));
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitForWinOfSpin(1);
    WaitFor("the wheel to stop", [&] { return Lamp()->is_end_free_bonus; }, 60);
    EXPECT_TRUE(IsShown(kWheel));
    // The server's index was not set here, so either set may be in play: index 2 stands for set 1
    // and anything else for set 0.
    EXPECT_EQ(Lamp()->idx_set_scale, Room()->_resultSlotReel->m_byFreeSpinIndex == 2 ? 1 : 0);
    EXPECT_EQ(LitMultiplier(), Room()->_resultSlotReel->m_nWinMoney_MultiplierValue);
    ShotOf("wheel_on_return");
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    // Only what was left is played in the second run: with a count of 10 it would be 8 spins, even
    // though more wins were queued.
    EXPECT_EQ(SpinCount(), count - 2);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// Played on the wheel by hand: where each roll ends, and what it ignores.
TEST_F(LampofGinieTour, TheWheelRollsWholeTurnsToTheTileAndIgnoresWhatItCannotShow) {
    Enter(LAMP_OF_GINIE);
    const Handle<SlotLampofGinie> lamp = Lamp();
    // The lit tile is the second entry of the order. 15 is tile 3, one step on from 1, 2, 3, 0,
    // which becomes 2, 3, 0, 1.
    struct Roll {
        int value;
        int tile;
        float distance;  // from the order 1, 2, 3, 0
        std::array<int, 4> order;
    };
    // Every roll covers this many tiles before the steps to its target, so the value 5, whose tile
    // 2 is lit already, still turns the wheel.
    const int turns = lamp->NUM_FREESPIN_BONUS * 4;
    for (const Roll& roll :
         {Roll{15, 3, (1 + turns) * 160.0f, {2, 3, 0, 1}}, Roll{5, 2, turns * 160.0f, {1, 2, 3, 0}},
          Roll{10, 0, (2 + turns) * 160.0f, {3, 0, 1, 2}}}) {
        // Puts the wheel on set 0 and back in its starting order. Without it the distances would
        // depend on where the roll before had stopped.
        lamp->SetFreeBonus(0);
        lamp->SpinValue(roll.value);
        EXPECT_EQ(lamp->left_scroll, roll.distance) << roll.value;
        // Asked for while the roll to roll.value is under way, so the order it will end in must
        // stay as it is.
        lamp->Spin(1);
        EXPECT_EQ(lamp->idx_result_batch, roll.order) << "a roll under way takes no other";
        WaitFor("the roll", [&] { return lamp->is_end_free_bonus; }, 10);
        EXPECT_EQ(lamp->idx_cur_batch, roll.order);
        EXPECT_EQ(LitMultiplier(), SlotLampofGinie::real_scales.at(roll.tile)) << roll.value;
        EXPECT_TRUE(IsShown(Format("{0}/Reel_box/Symbol_{1}/bonus_number/Select", kWheel, roll.tile)));
    }
    lamp->FreeBonusDisappear();
}

TEST_F(LampofGinieTour, AWinOfThirtyBetsIsAnnouncedBeforeTheReelsStop) {
    Enter(LAMP_OF_GINIE);
    servers.NextSpin(WinOf(30));
    Spin();
    WaitUntilShown("WINDOW_LampofGenie_bet50", 30);
    // The announcement has to come before the stop, so this is checked at once, ahead of the waits
    // that let the reels finish.
    EXPECT_FALSE(Machine()->isReadyForSpin()) << "the reels still turn";
    Wait(0.5);
    ShotOf("thirty_bets");
    WaitUntilIdle();
    EXPECT_FALSE(IsShown("WINDOW_LampofGenie_bet50"));
    ExpectSettled();
    ExpectMatchesArePaid();

    // A small win straight after shows that the announcement leaves the machine playable. Two
    // requests in all mean one for each spin.
    Play(WinOf(3));
    EXPECT_EQ(servers.Count<SpinReelReq>(), 2);
    ExpectSettled();
}

// Keys too few, too many or unknown, with lamps or without, are logged; the room pays and can be left.
TEST_F(LampofGinieTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(LAMP_OF_GINIE);
    // In turn: 2 keys, 24 keys, and 15 keys, the right number, of which none is known to the
    // machine.
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {11, 11}; },
        [](auto& result) { result.m_SymbolList.assign(24, 11); },
        [](auto& result) { result.m_SymbolList.assign(15, 200); },
    };
    PlayDamagedSpins(damages);
}

TEST_F(LampofGinieTour, ItsPayTableTellsOfTheLampBoard) {
    Enter(LAMP_OF_GINIE);
    ShotOf("entered");
    // The board, made room for under the multipliers, still stands above the bottom bar.
    EXPECT_TRUE(AreaOf("WINDOW_LampofGenie/Anchor/Root/Cabinet")
                    .Intersection(AreaOf("WINDOW_GAMEUI/.../Bar"))
                    .isEmpty());
    ShootFirstPayTablePages("WINDOW_PayTable_ex/Bg/BtnNext");
    EXPECT_THAT(TextOf("WINDOW_PayTable_ex/.../Label_BonusDesc"), testing::HasSubstr("lamp board"));
    // Its scatter shares its text with the dragon's machine, which has to tell of both.
    EXPECT_THAT(
        TextOf("WINDOW_PayTable_ex/.../Label_ScatterDesc"),
        testing::AllOf(testing::HasSubstr("win 10 free spins"), testing::Not(testing::HasSubstr("dragon"))));
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable_ex");
}

}  // namespace

namespace {

// Its title stands further left than on other machines: an emoticon at the seat beside it, waving its hands
// and holding up its word, leaves the title's letters in sight.
TEST_F(LampofGinieTour, AnEmoticonAtTheSeatBesideTheTitleLeavesItInSight) {
    Enter(SLOT_GAME_ID::LAMP_OF_GINIE);
    const auto seats =
        GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui)->vorinHelper;
    standin::SendEmoticon(*servers.casino().State<standin::Rooms>().RoomOf(servers.player()),
                          *servers.casino().accounts.Find(seats->GetCharacterUSN(0)), 0, 0);
    WaitUntilShown("WINDOW_Dummy/.../Emo_hi");
    // The title stays where it is, so its area is taken once; the moving parts are measured again
    // at each look.
    const Rect title = AreaOf(Machine()->node()->Find("Anchor/Title")->path());
    // Samples every 0.1 seconds for at most two seconds and stops early once the emoticon is gone.
    for (int look = 0; look < 20 && IsShown("WINDOW_Dummy/.../Emo_hi"); ++look) {
        for (const std::string_view part : {"Body", "Hand_1", "Hand_2", "Prop"}) {
            const Rect area = AreaOf(Format("WINDOW_Dummy/.../Emo_hi/{0}", part));
            EXPECT_TRUE(area.Intersection(title).isEmpty()) << part;
        }
        if (look == 5) ShotOf("hi_beside_the_title");
        Wait(0.1);
    }
}

}  // namespace
