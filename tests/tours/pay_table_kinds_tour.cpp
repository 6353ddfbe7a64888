/*
 * Builds slot machines by hand, opens their pay tables and compares the printed labels with the
 * numbers fed in. A test first calls Become, which puts the game's button and table row into
 * global state and lays out its lines, then Add for symbols and their pays, and Bring where the
 * window's layout is given here. Open then hands that same machine to PayTables, and the labels
 * are read back from the UI. Some windows print bare multiples and others scale them by the bet,
 * so the expected texts differ by game.
 */
#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/features/pay_table/pay_tables.h"
#include "slot/features/pay_table/window_slot_gold_bonus_pay_table.h"
#include "slot/features/pay_table/window_slot_pay_table.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"

// The pay tables of games that have no machine, with Life of Africa's symbols.
namespace {

using enum SLOT_GAME_ID;
using testing::ElementsAre;

constexpr char kSymbolPack[] = "slot/lifeofafrica1/blueprints";

class PayTableKindsTour : public UiTour {
protected:
    // The sound pack has to be loaded before its clips can be preloaded from it, so the packs come
    // in two calls.
    PayTableKindsTour() {
        LoadRealTables();
        LoadPacks({"resources/sound/common"});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack("resources/sound/common");
        LoadPacks({kSymbolPack, "slot/common/blueprints"});
    }

    // A lineCount of 0 makes an all ways machine: no lines, and a paylineCnt of 250. Called before
    // Open, since it sets the game and the table row.
    void Become(SLOT_GAME_ID game, int lineCount) {
        machine.game = game;
        const auto button = New<SlotButtonInfo>();
        button->slotNumber = int(game);
        button->contentPackNames = {kSymbolPack};
        ContentPackNames::Init({&button, 1});
        const auto row = New<SlotGame>();
        DB::Table().slotGames.SetAt(uint8_t(game), row);
        row->paylineCnt = lineCount == 0 ? 250 : lineCount;
        for (int line = 0; line < lineCount; ++line) {
            const uint8_t edge = line % 3 + 1, inner = line / 3 % 3 + 1, middle = line / 9 + 1;
            machine.lines.lines.push_back(
                New<PayLineInfo>(PayLineInfo{.indice = {edge, inner, middle, inner, edge}}));
        }
    }

    // Keys count from 1.
    Ref<SymbolInfo> Add(std::string name, int place, PayTexts::Multiples multiples) {
        // The machine holds the same object that is returned, so a test can still set type or
        // logType once the symbol has been added.
        const auto symbol = New<SymbolInfo>();
        symbol->key = machine.symbols.size() + 1;
        symbol->checkPayTable = place;
        symbol->blueprintName = "Symbol_" + name;
        machine.symbols.Add(symbol->key, symbol);
        // Entry i of multiples is the pay for i + 1 of a kind. While rows are added only here, the
        // row of key n stands at index n - 1.
        machine.pays.push_back(New<PayInfo>(PayInfo{symbol->key, false, multiples}));
        return symbol;
    }

    template <class Window>
    void Bring(const std::string& xml) {
        // Takes the key slot_paytable, so it has to come before Open if this layout is to be the
        // one that appears.
        gui->RegistWindow2<Window>(FixtureBlueprint(xml)->Instantiate(gui->node()),
                                   WINDOW_KEY::slot_paytable);
    }

    void Open(int bet) {
        PayTables::Open(machine, bet);
        Wait(0.6);
    }

    // Waits for the node to be shown, then returns the texts in the order in which its labels are
    // found, which the tests compare position by position.
    std::vector<std::string> LabelsBelow(std::string_view path) {
        std::vector<std::string> texts;
        for (const auto& label : WaitUntilShown(path)->GetComponentsInChildren<UxLabel>())
            texts.push_back(label->text());
        return texts;
    }

    PayTables::Machine machine;
};

TEST_F(PayTableKindsTour, TheDataDrivenOneListsSymbolsFeaturesAndLines) {
    Become(BLAZING_WILD, 25);
    Add("Lion", 1, {0, 0, 50, 500, 20000});
    Add("Zebra", 3, {0, 0, 0, 20, 100});
    Add("Rhino", 3, {0, 2, 5, 10, 50});
    Add("A", 0, {0, 0, 1, 1, 1});
    Add("Wild", 4, {})->type = SYMBOL_VIEW_TYPE::WILD;
    const auto scatter = Add("Sunset", 2, {0, 0, 7, 0, 0});
    scatter->type = SYMBOL_VIEW_TYPE::SCATTER;
    scatter->logType = SymbolIconType::Three;
    // A second row for key 2, Zebra. The grid still has to say 100 and 20, so the first row of a
    // key is the one that counts.
    machine.pays.push_back(New<PayInfo>(PayInfo{2, false, {9, 9, 9, 9, 9}}));

    Open(1000);
    // Ordered by checkPayTable: Lion 1, Sunset 2, then Zebra and Rhino, which share 3 and keep the
    // order they were added in. A has 0 and is left out. Multiples of 0 get no line, and Lion's
    // 20000 for five reads JACKPOT.
    EXPECT_THAT(LabelsBelow("Page1_Grid"), ElementsAre("5 - JACKPOT\n4 - 500\n3 - 50", "3 - 7",
                                                       "5 - 100\n4 - 20", "5 - 50\n4 - 10\n3 - 5\n2 - 2"));
    EXPECT_TRUE(IsShown("Page1_Grid/.../Symbol_e3/Symbol_2/Symbol_Sunset/expanding_2"));
    EXPECT_FALSE(IsShown("Page1_Grid/.../Symbol_e3/Symbol_2/Symbol_Sunset/expanding_0"));
    Shot("pay_table_ex_1");

    Tap("Bg/BtnNext");
    EXPECT_EQ(TextOf("Page2-1/.../Label_WildTitle"), "MULTI WILD");
    EXPECT_TRUE(IsShown("Bonus_Symbol_e1/Symbol_0/Symbol_Lion"));
    Wait(0.3);
    Shot("pay_table_ex_2");
    Tap("Bg/BtnNext");
    // One label for each of the 25 lines, and no page after them.
    EXPECT_EQ(LabelsBelow("Page3_Grid").size(), 25);
    EXPECT_FALSE(CanTap("Bg/BtnNext"));
    Shot("pay_table_ex_3");
}

TEST_F(PayTableKindsTour, TheDataDrivenOneFollowsTheBetOnAllWays) {
    Become(BLAK_KNIGHT, 0);
    Add("Lion", 1, {0, 0, 5, 20, 100});
    Open(1000);
    // 1000 over 250 is 4, so 100, 20 and 5 become 400, 80 and 20. At 2000 the factor is 8, and the
    // second opening has to follow the new bet.
    EXPECT_THAT(LabelsBelow("Page1_Grid"), ElementsAre("5 - 400\n4 - 80\n3 - 20"));
    Tap("Bg/BtnClose");
    Open(2000);
    EXPECT_THAT(LabelsBelow("Page1_Grid"), ElementsAre("5 - 800\n4 - 160\n3 - 40"));
    Tap("Bg/BtnNext");
    EXPECT_TRUE(IsShown("Bg/Page2"));
    // Without lines there is no page to draw them on, so the second page is the last.
    EXPECT_FALSE(CanTap("Bg/BtnNext"));
}

struct RulesCase {
    int lines;
    const char* rules;
};

class PayTableRulesTour : public PayTableKindsTour, public testing::WithParamInterface<RulesCase> {};

// Machines with lines have rules of their own, though their window names those of all ways.
TEST_P(PayTableRulesTour, AreThoseOfLinesOnAMachineWithLines) {
    Become(BLAK_KNIGHT, GetParam().lines);
    Add("Lion", 1, {0, 0, 5, 20, 100});
    Open(1000);
    Tap("Bg/BtnNext");
    EXPECT_EQ(TextOf("Page2/.../Label_GameRulesDesc"), Utils::GetTableText(GetParam().rules));
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PayTableRulesTour,
                         testing::Values(RulesCase{20, "SLOT_PAYTALBE_LINES_RULE"},
                                         RulesCase{0, "SLOT_PAYTALBE_RULE"}),
                         [](const auto& info) { return info.param.lines == 0 ? "AllWays" : "Lines"; });

struct PagedCase {
    SLOT_GAME_ID game;
    // Compared from the end, so a case lists only as many as it needs: two for BUFFALO_FREEDOM,
    // all of them for ZAZODUVE_ZURU.
    std::vector<std::string> lastLabels;  // of the eleven
};

class PagedPayTableTour : public PayTableKindsTour, public testing::WithParamInterface<PagedCase> {};

TEST_P(PagedPayTableTour, WritesItsMachinesPaysTheSameEachTime) {
    const SLOT_GAME_ID game = GetParam().game;
    Become(game, 20);
    // Key n pays 400 n for three, but the last but one nothing. Their places run backwards, and leave key 1
    // out.
    for (int key = 1; key <= 14; ++key)
        Add("A", key == 1 ? 0 : 20 - key, {0, 0, uint16_t(key == 13 ? 0 : 400 * key), 0, 0});
    // Index 2 holds the row of key 3, so key 2 now has two rows, with 800 and 1200 for three, and
    // key 3 has none.
    if (game == GOLDEN_KNIGHT) machine.pays[2]->key = 2;
    Bring<WINDOW_Slot_PayTable>(R"(
        <Window name="Own"><Node name="Popup">
          <Node name="Button"><Button name="Btn_{i}" repeat="1..3" step="220 0"/></Node>
          <Node name="Page">
            <Node name="Page_{page}" repeat="1..3" as="page">
              <Node name="999"><Label name="{i}" repeat="1..11" text="-"/></Node>
              <Node name="WildScatter"><Node name="{i}" repeat="Wild, Scatter, GameRules"><Label name="Label"/></Node></Node>
            </Node>
          </Node>
        </Node></Window>)");

    // Opened twice, because a window that wrote its scaled pays back into the machine would show
    // larger ones the second time. The 5600 of key 14 is checked at the end for the same reason.
    Open(250);
    Tap("Button/Btn_1");
    Open(250);
    if (game == MEDUSA_QUEEN) Tap("Button/Btn_3");
    const std::vector<std::string> labels = LabelsBelow("Page/.../999");
    const std::vector<std::string>& expected = GetParam().lastLabels;
    EXPECT_EQ(std::vector(labels.end() - expected.size(), labels.end()), expected);
    EXPECT_EQ(machine.pays[13]->multiples[2], 5600);
}

// A bet of 250 over 20 lines is 12.5, which turns the 4800 of key 12 into BUFFALO_FREEDOM's
// 60,000. MEDUSA_QUEEN shows the same 4800 bare. HONEY_BEE goes by place instead of key, so it
// ends with keys 3 and 2, at 1200 and 800.
INSTANTIATE_TEST_SUITE_P(, PagedPayTableTour,
                         testing::Values(PagedCase{BUFFALO_FREEDOM, {"3 - 60,000", "3 - 70,000"}},
                                         PagedCase{MEDUSA_QUEEN, {"3 - 4,800", "3 - 5,600"}},
                                         PagedCase{GOLDEN_KNIGHT,
                                                   {"3 - 1,600", "-", "3 - 24,000", "3 - 2,400", "3 - 3,600",
                                                    "-", "-", "-", "-", "-"}},
                                         PagedCase{ZAZODUVE_ZURU,
                                                   {"112,000x", "0x", "38,400x", "4,400x", "400x", "1,200x",
                                                    "2,000x", "2,800x", "3,600x", "800x", "2,400x"}},
                                         PagedCase{HONEY_BEE, {"3 - 1,200", "3 - 800"}}),
                         [](const auto& each) { return EnumName(each.param.game); });

TEST_F(PayTableKindsTour, GoldBonusShowsMultiplesOnFivePages) {
    Become(GOLD_BONUS, 0);
    for (uint16_t key = 1; key <= 8; ++key) Add("A", key, {0, 0, key, 25, 100});
    for (int bucks = 3; bucks <= 10; ++bucks) {
        (*DB::Table().GoldBonusScatterBucksTable.value())[bucks] =
            New<GoldBonusScatterBucksMultiplyTable>(GoldBonusScatterBucksMultiplyTable{bucks, 5 * bucks});
    }
    Bring<WINDOW_SlotGoldBonus_PayTable>(R"(
        <Window name="Own" use="overlay">
          <Button name="Btn{i}" repeat="Prev, Next, Back" step="220 0"/>
          <Node name="Page1"><Label name="label_description"/><Node name="label_small_number"><Label name="{i}" repeat="3..10"/></Node></Node>
          <Node name="Page2"><Node name="999"><Label name="Label_999_{i}" repeat="1..9" text="-"/></Node></Node>
          <Node name="Page3"><Label name="Label_{i}" repeat="wild, scatter, gamerules"/></Node>
          <Node name="Page4"><Node name="Sprite_freespins-feature"><Label name="Label_subtext"/></Node></Node>
          <Node name="Page5"/>
        </Window>)");

    Open(1000);
    EXPECT_EQ(TextOf("label_small_number/5"), "25x");
    Tap("Bg/BtnNext");
    // Key 8 pays 8 for three. Scaled by 1000 over 250 it would read 32, so this window shows the
    // multiples bare whatever the bet.
    EXPECT_EQ(TextOf("Label_999_1"), "5 - 100\n4 - 25\n3 - 8");
    EXPECT_EQ(TextOf("Label_999_2"), "-") << "key 9 has no row";
    // The tap above led to page 2, so three more reach page 5, and the window has to reopen where
    // it was left.
    for (int page = 3; page <= 5; ++page) Tap("Bg/BtnNext");
    Tap("Bg/BtnBack");
    Open(1000);
    EXPECT_TRUE(IsShown("Bg/Page5"));
    EXPECT_FALSE(CanTap("Bg/BtnNext"));
}

}  // namespace
