/*
 * Holds the pay tables of real machines against what the test servers pay. The fixture logs in and
 * enters the machine named by the parameter; JudgeRun then has the servers judge a screen with a
 * single run on it, and the tests compare that outcome with the texts in the window. A fixture
 * derived from PayTableTour stands for each window design: all ways, lines, data driven and
 * jackpot. The expected numbers come from Rules() and not from constants, so a change in pays on
 * one side alone makes a test fail.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/utils/money.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/slot_base.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "support/slot_tour.h"

namespace {

using enum SLOT_GAME_ID;
using testing::HasSubstr;

constexpr std::string_view kPayTableButton = "WINDOW_GAMEUI/Slot_UI/PayTable";
const std::set<SLOT_GAME_ID> kOneScatterTextForTwo = {LIFE_OF_AFRICA1, TALES_OF_TREE1};

class PayTableTour : public SlotTour, public testing::WithParamInterface<SLOT_GAME_ID> {
protected:
    PayTableTour() {
        LoginAs(Veteran());
        EnterMachine(GetParam());
    }

    void Open() {
        Tap(kPayTableButton);
        Wait(0.6);
    }
    void ShotOf(int page) { Shot(Format("pay_table_{0:00}_{1}", int(GetParam()), page)); }
    // The servers' rules for the machine that the player has entered, found by the same game
    // number.
    const standin::Machine& Rules() { return standin::Machine::Of(servers.casino(), int(GetParam())); }

    // What the servers pay for so many of a key from the left, in the top row of an otherwise blank screen.
    standin::Outcome JudgeRun(uint8_t key, int length) {
        const SlotGame& shape = *DB::Table().slotGames[int(GetParam())];
        standin::Keys keys(shape.row * shape.column);
        // Cells are stored reel by reel, shape.column cells to a reel, and key 0 is blank. With
        // row 5 and column 3, a length of 3 fills cells 0, 3 and 6 of 15. The length must not
        // exceed shape.row, or the index leaves the screen.
        for (int reel = 0; reel < length; ++reel) keys[reel * shape.column] = key;
        return Rules().Judge(keys);
    }
};

class WaysPayTableTour : public PayTableTour {
protected:
    // The shared window, or one of the same design in the machine's own pack.
    static std::string Window(std::string_view below = {}) {
        // An empty name means that the machine uses the shared window. The result is a path
        // prefix, so below has to start with a slash.
        const std::string own = Room()->_slot->GetSlotPayTableWindowName();
        return Format("{0}{1}", own.empty() ? "WINDOW_PayTable" : own, below);
    }

    void ExpectChipsAsPaid() {
        int listed = 0;
        for (const auto& [key, symbol] : Room()->_slot->GetSlotSymbolInfo()) {
            // Wilds, scatters and other special symbols have no entry of this kind, and skipping
            // them before the count goes up keeps listed in step with the nodes Symbol1, Symbol2
            // and so on.
            if (symbol->type != SYMBOL_VIEW_TYPE::NORMAL) continue;
            const auto chips = [&](int length) {
                // Chips, not multiples: the outcome is turned into winnings at the present bet,
                // which is why the same check works again after the bet has changed.
                return Utils::GetMoneyString(Rules().Win(JudgeRun(key, length), Bet()));
            };
            const std::string entry = Window(Format("/Bg/Page1/.../Symbol{0}", ++listed));
            EXPECT_EQ(TextOf(entry + "/Label"),
                      Format("5 - {0}\n4 - {1}\n3 - {2}", chips(5), chips(4), chips(3)));
            EXPECT_TRUE(IsShown(entry + "/Symbol/" + symbol->blueprintName));
        }
        // Without this, a symbol list that came back empty would pass with nothing compared.
        EXPECT_GE(listed, 8);
    }
};

TEST_P(WaysPayTableTour, SaysWhatTheServersPayAtThePresentBet) {
    Open();
    ExpectChipsAsPaid();
    ShotOf(1);
    EXPECT_FALSE(CanTap(Window("/Bg/BtnPrev")));
    Tap(Window("/Bg/BtnNext"));
    Wait(0.3);
    ShotOf(2);
    EXPECT_FALSE(CanTap(Window("/Bg/BtnNext")));
    // Where the player picks, the count is the option's; two machines that win different counts share one
    // text.
    const bool isCounted = Rules().choiceCounts.empty() && !kOneScatterTextForTwo.contains(GetParam());
    EXPECT_THAT(FindShown("WildScatter/Scatter/Label")->GetComponent<UxLabel>()->text(),
                HasSubstr(isCounted ? Format(" {0} free spins", Rules().freeSpinCount)
                                    : std::string(" win free spins")));
    const bool scatterPays = JudgeRun(Room()->_slot->SCATTER(), 5).scatterPay > 0;
    // The line about scatter pays has to be there exactly when five scatters pay something, so
    // both a missing and a needless text fail.
    EXPECT_EQ(TextOf("WildScatter/Scatter/Label_Pays").empty(), !scatterPays);
    PressBack();
    WaitUntilGone(Window());

    const BigInteger before = Bet();
    // Lowers the bet, or raises it when it is already at its lowest. Had it stayed the same, the
    // second round of checks would prove nothing, hence the assertion.
    Tap(CanTap(kBetDown) ? kBetDown : kBetUp);
    ASSERT_NE(Bet(), before);
    Open();
    // The window reopens on page 2, where it was left, so the first page is one step back.
    Tap(Window("/Bg/BtnPrev"));
    ExpectChipsAsPaid();
    Tap(Window("/Bg/BtnBack"));
    WaitUntilGone(Window());
}

INSTANTIATE_TEST_SUITE_P(, WaysPayTableTour,
                         testing::Values(EGYPTIAN_BEAUTY, TROJAN_WAR, KITTY_IN_THE_BASKET, DANCING_LADYBUG,
                                         TREASURE_OF_ZEUS, CHILD_OF_FORTUNE, GOLDEN_SECRET, DRAGON_QUEEN,
                                         CHILD_OF_HAPPINESS, LIFE_OF_AFRICA1, TALES_OF_TREE1,
                                         ROAD_TO_MYSTIC_OZ, THREE_LITTLE_PIGS, THE_UNIVERSE, CAR_VROOM,
                                         SHOOT_THE_CANNON, BUFFALO_RUSH),
                         [](const auto& game) { return EnumName(game.param); });

class LinePayTableTour : public PayTableTour {};

TEST_P(LinePayTableTour, SaysWhatTheServersPayAndDrawsEveryLine) {
    Open();
    ShotOf(1);
    const Handle<Node> cards = WaitUntilShown("Popup/Page/Page_1");
    for (const auto& [key, symbol] : Room()->_slot->GetSlotSymbolInfo()) {
        if (symbol->type != SYMBOL_VIEW_TYPE::NORMAL) continue;
        // Here the card shows the bare multiple for three, without the bet. A symbol that pays
        // nothing for three must have no card at all.
        if (JudgeRun(key, 3).pay() == 0) {
            EXPECT_FALSE(cards->FindDescendant(symbol->blueprintName)) << "no card for what pays nothing";
            continue;
        }
        // The symbol's picture is found by its blueprint name, and its parent is the card that
        // also carries the label.
        const Handle<Node> card = cards->FindDescendant(symbol->blueprintName)->parent();
        EXPECT_EQ(card->Get<UxLabel>("Label")->text(), Format("3 - {0}", JudgeRun(key, 3).pay()));
    }

    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    ShotOf(2);
    // Closing and reopening has to bring back the page of lines at full size; the items below are
    // read from that second opening.
    PressBack();
    WaitUntilGone("Popup/Page");
    Open();
    EXPECT_NEAR(FindShown("Popup")->localScale().x, 1, 1e-3);

    const auto items = WaitUntilShown("Popup/Page/Page_2")->GetComponentsInChildren<PayTableListItem>();
    const auto& lines = Room()->_slot->payLineInfos;
    // Stops the test on a mismatch, since the loop indexes both lists by the same number.
    ASSERT_EQ(items.size(), lines.size());
    for (size_t line = 0; line < lines.size(); ++line) {
        for (int cell = 0; cell < 9; ++cell) {
            const auto sprite =
                items[line]->node()->Get<UxWidget>(Format("Reel{0}_{1}", cell / 3 + 1, cell % 3 + 1));
            // Nine cells, three to a reel, with indice counting from 1. Cell 5 is Reel2_3 and must
            // be lit only if indice[1] is 3. Comparing the two conditions also catches cells that
            // are lit without belonging to the line.
            EXPECT_EQ(sprite->color() == items[line]->OnColor, lines[line]->indice[cell / 3] == cell % 3 + 1);
        }
    }
    Tap("Popup/Button/Btn_1");
    WaitUntilGone("Popup/Page");
}

INSTANTIATE_TEST_SUITE_P(, LinePayTableTour,
                         testing::Values(NALIAS_WHEEL, NALIAS_WHEEL_ONE, WILD_NALIA, DIMOND_SPIN,
                                         JACKPOT_STAR),
                         [](const auto& game) { return EnumName(game.param); });

class DataPayTableTour : public PayTableTour {};

// The wild's words hold for its wins: a run that the wild completes pays as much as one of the symbol itself,
// unless the wild multiplies, and only then may the words say so.
TEST_P(DataPayTableTour, SaysOfTheWildOnlyWhatTheServersPay) {
    const SlotGame& shape = *DB::Table().slotGames[int(GetParam())];
    constexpr uint8_t kPlain = 2;
    standin::Keys keys(shape.row * shape.column);
    // Plain, wild, plain on the first three reels, to be set against three plain symbols. If the
    // wild only substitutes, both pay the same; a higher pay means that it multiplies.
    for (int reel = 0; reel < 3; ++reel)
        keys[reel * shape.column] = reel == 1 ? Room()->_slot->WILD() : kPlain;
    const bool multiplies = Rules().Judge(keys).pay() > JudgeRun(kPlain, 3).pay();

    Open();
    Tap("WINDOW_PayTable_ex/Bg/BtnNext");
    Wait(0.3);
    const std::string words = TextOf("WINDOW_PayTable_ex/.../Label_WildDesc");
    EXPECT_FALSE(words.empty());
    // The stem covers multiplies, multiplier and multiple. It must appear if the wild multiplies
    // and be absent if it does not.
    EXPECT_EQ(words.find("multipl") != std::string::npos, multiplies) << words;
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable_ex");
}

INSTANTIATE_TEST_SUITE_P(, DataPayTableTour, testing::Values(BLAZING_WILD, BLAK_KNIGHT),
                         [](const auto& game) { return EnumName(game.param); });

class JackpotPayTableTour : public PayTableTour {};

// Five jackpot symbols on a line pay the jackpot shown beside the reels, and the pay table names the jackpot
// where their multiple would stand.
TEST_P(JackpotPayTableTour, NamesTheJackpotWhereFiveJackpotSymbolsPayIt) {
    const uint8_t jackpot = Room()->_slot->BONUS();
    // Fixes the jackpot at 1000 times the bet on the servers' side before the window's wording is
    // looked at.
    EXPECT_EQ(Rules().Win(JudgeRun(jackpot, 5), Bet()), Bet() * 1000);

    Open();
    const auto labels =
        WaitUntilShown("WINDOW_PayTable_ex/.../Page1_Grid")->GetComponentsInChildren<UxLabel>();
    ASSERT_FALSE(labels.empty());
    // The jackpot symbol comes first in the grid. Only its five of a kind is replaced by the word;
    // four and three keep their bare multiples.
    EXPECT_EQ(labels.front()->text(), Format("5 - JACKPOT\n4 - {0}\n3 - {1}", JudgeRun(jackpot, 4).pay(),
                                             JudgeRun(jackpot, 3).pay()));
    ShotOf(1);
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable_ex");
}

INSTANTIATE_TEST_SUITE_P(, JackpotPayTableTour, testing::Values(BLAZING_WILD),
                         [](const auto& game) { return EnumName(game.param); });

}  // namespace
