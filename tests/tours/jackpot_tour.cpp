/*
 * Plays the jackpot that can interrupt a spin, from the hit in the room to the payment in the
 * server's ledger. Hit queues a grade and a losing spin, Pick taps coins on the board, and
 * ExpectPaid waits for the end and compares the ledger with the end requests. They run in that
 * order, and a test may stop after a few picks to restart the game in between.
 */
#include "model/define/slot_enums.h"
#include "net/game/slot_features.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "standin/slot/jackpot.h"
#include "support/pictures.h"
#include "support/slot_tour.h"

namespace {

using enum eJackPotGrade;

constexpr std::string_view kJackpotWindow = "WINDOW_JACKPOT_2d";
constexpr std::string_view kJackpotSkip = "WINDOW_JACKPOT_2d/BtnSKIP";
constexpr double kPickLimit = 30;

class JackpotTour : public SlotTour {
protected:
    void Enter() {
        LoginAs(Veteran());
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    }
    void Hit(eJackPotGrade grade) {
        servers.player().State<standin::JackpotLuck>().queued = {static_cast<int>(grade)};
        servers.NextSpin(standin::Loss());
        Spin();
        WaitUntilShown(kJackpotWindow);
    }
    void Pick(int coins) {
        WaitUntilShown("JackPotCoin_14", kPickLimit);
        // The room's own bar must be hidden while the board is up.
        EXPECT_FALSE(IsShown("WINDOW_GAMEUI"));
        Wait(0.6);
        for (int number = 0; number < coins; ++number) Tap(Format("JackPotCoin_{0}/Button", number));
    }
    // Waits for the end, and returns the last amount.
    BigInteger ExpectPaid(int times) {
        WaitUntilIdle();
        std::vector<BigInteger> paid;
        for (const standin::LedgerEntry& entry : servers.player().Ledger()) {
            if (entry.reason == "jackpot") paid.push_back(entry.amount);
        }
        // `times` counts from the start of the test, not from the last hit, so a second jackpot
        // passes 2.
        EXPECT_EQ(std::ssize(paid), times);
        EXPECT_EQ(servers.Count<SlotJackpotEndReq>(), times);
        EXPECT_FALSE(IsShown(kJackpotWindow));
        ExpectSettled();
        // EXPECT does not stop the function, so an empty ledger can get here, and back() on it
        // would be undefined.
        return paid.empty() ? 0 : paid.back();
    }
};

TEST_F(JackpotTour, OneIsPlayedThroughAndTheNextSkippedAndEachIsPaidOnce) {
    Enter();
    Hit(eJackPotGrade_Mini);
    Pick(11);
    PressBack();
    WaitUntilShown("text_01");
    Wait(2);
    Shot("jackpot_room_cheque_small");
    // Read while the cheque is still up; the window is gone before the payment is checked.
    const std::string onCheque = TextOf("text_01/jackpot_num");
    WaitUntilGone(kJackpotWindow);
    EXPECT_LT(JackpotHelper::instance()->GetCurrentJackpotMoney(eJackPotGrade_Mini), Bet() * 2);
    // The cheque groups its digits and the ledger's amount does not: "1,234,567" is compared as
    // "1234567".
    EXPECT_EQ(Replace(onCheque, ",", ""), ExpectPaid(1).ToString());
    EXPECT_TRUE(TextOf("Notice/Panel_JackPot").starts_with("Mini Jackpot!"));
    Shot("jackpot_room_notice");

    Hit(eJackPotGrade_Mega);
    Tap(kJackpotSkip);
    // Skipping the opening leaves the picks still to be made.
    Pick(11);
    WaitUntilShown("text_02", kPickLimit);
    Wait(2);
    Shot("jackpot_room_cheque_grand");
    Tap(kJackpotSkip);
    EXPECT_GT(ExpectPaid(2), Bet() * 55);

    Play(standin::WinOf(6));
    ExpectSettled();
}

TEST_F(JackpotTour, APickThatARestartCutsOffIsFinishedAndPaidOnce) {
    EarlierRun([&] {
        Enter();
        Hit(eJackPotGrade_Maxi);
        // Two coins cannot make three of a kind, so the restart falls in an undecided pick.
        Pick(2);
    });
    Launch();
    ReturnToMachine();
    WaitUntilShown("JackPotCoin_14");
    Wait(1);
    Shot("jackpot_room_resumed");
    EXPECT_GT(ExpectPaid(1), Bet() * 11);
    Play(standin::Loss());
    ExpectSettled();
}

TEST_F(JackpotTour, TheStripFollowsTheBetAndAnnouncesTheHousesHits) {
    Enter();
    const auto helper = JackpotHelper::instance();
    const auto poolInBets = [&] {
        // The pool in whole bets. It must scale with the bet: 1,200,000 at a bet of 100,000 is 12,
        // and at 50,000 the pool has to read 600,000 to stay 12.
        return (helper->arrJackpotTotalMoney[eJackPotGrade_Maxi] / Bet()).ToInt();
    };
    const int before = poolInBets();
    EXPECT_GT(before, 11);
    Tap(kBetDown);
    EXPECT_EQ(poolInBets(), before);

    // The house's first hit is due.
    LeaveFor(220);
    WaitFor("the notice", [&] { return TextOf("Notice/Panel_JackPot").starts_with("Mini Jackpot!"); });
}

}  // namespace
