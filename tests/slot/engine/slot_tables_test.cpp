/*
 * Checks how a machine's symbol, pay line and pay tables become the data that the slot engine runs
 * on. One group of tests feeds rows straight from memory into the derivation of special keys and
 * compares the filled places as one string. The other writes JSON tables into a zip, saves it
 * through ProcTable and reads it back by machine number. Those file tests share a fixture that
 * points the application's data folder at a temporary one, and each must save its tables before it
 * reads any.
 */
#include "slot/engine/slot_tables.h"

#include <gmock/gmock.h>

#include "model/game_config.h"
#include "model/tables/machine_records.h"
#include "model/tables/proc_table.h"
#include "platform/core/format.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"
#include "slot/engine/pay_line_info.h"
#include "support/temp_folder.h"

namespace {

using enum SYMBOL_VIEW_TYPE;

// Both values default to 0, so a case spells them out only where they decide which place the
// symbol takes.
struct Row {
    uint8_t key;
    SYMBOL_VIEW_TYPE type;
    int value1 = 0;
    int value2 = 0;
};

SymbolInfos SymbolsOf(const std::vector<Row>& rows) {
    SymbolInfos symbols;
    for (const Row& row : rows) {
        symbols.Add(row.key,
                    New<SymbolInfo>(SymbolInfo{
                        .key = row.key, .type = row.type, .value1 = row.value1, .value2 = row.value2}));
    }
    return symbols;
}

// The special keys that a machine takes from its rows, as "WILD 2 EXWILD 3".
std::string Derived(const std::vector<Row>& rows, uint8_t presetWild = 0) {
    SlotSymbolConfig config;
    config.WILD = presetWild;
    const SymbolInfos symbols = SymbolsOf(rows);
    // The symbols come in as const, yet their infos can still change through the pointers: an
    // expanding wild has its type rewritten here.
    SlotTables::DeriveSpecialKeys(symbols, config);
    std::string shown;
    const auto show = [&](std::string_view name, int key) {
        // Key 0 means that the place was never filled, so it is left out. An expected string
        // therefore also proves that no other place listed below was set.
        if (key != 0) shown += Format(shown.empty() ? "{0} {1}" : " {0} {1}", name, key);
    };
    show("EMPTY", config.EMPTY);
    show("SCATTER", config.SCATTER);
    show("LONG_SCATTER", config.LONG_SCATTER);
    show("BONUS", config.BONUS);
    show("WILD", config.WILD);
    show("EXWILD", config.EXWILD);
    show("STICKY_WILD", config.STICKY_WILD);
    show("NUDGE_WILD", config.NUDGE_WILD);
    show("X2", config.DIVIDENDX2_WILD);
    show("X3", config.DIVIDENDX3_WILD);
    show("X5", config.DIVIDENDX5_WILD);
    show("EXTEND_BONUS", config.EXTEND_BONUS);
    // The keys appear in list order, so a case checks their sequence as well as their presence.
    for (const uint8_t key : config.NUDGE_LIST) show("NUDGE", key);
    return shown;
}

// For a WILD row, value1 is looked at as well as value2: 5 makes it sticky and 6 a nudge wild,
// while value1 0 with value2 2, 3 or 5 makes it a dividend wild. Among EXPANDING rows with value1
// 1, only those with value2 1 join the nudge list, so keys 5 and 7 are in and 6 is out.
// LONG_SCATTER comes out as 1, which is the key of none of its rows.
TEST(SlotTables, EachSpecialSymbolTakesItsOwnPlace) {
    const struct {
        std::vector<Row> rows;
        uint8_t presetWild;
        std::string expected;
    } cases[] = {
        {{{1, NORMAL}, {2, WILD}, {3, SCATTER}, {4, BONUS}, {5, EMPTY}, {6, BONUS_EXTEND}},
         0,
         "EMPTY 5 SCATTER 3 BONUS 4 WILD 2 EXTEND_BONUS 6"},
        // Neither a sticky nor a nudge wild nor a dividend wild is the plain one.
        {{{2, WILD}, {7, WILD, 5}, {8, WILD, 6}, {9, WILD, 0, 2}, {10, WILD, 0, 3}, {11, WILD, 0, 5}},
         0,
         "WILD 2 STICKY_WILD 7 NUDGE_WILD 8 X2 9 X3 10 X5 11"},
        {{{3, EXPANDING, 2}, {4, EXPANDING, 3}, {5, EXPANDING, 4}}, 0, "LONG_SCATTER 1 EXWILD 4"},
        {{{5, EXPANDING, 1, 1}, {6, EXPANDING, 1, 0}, {7, EXPANDING, 1, 1}}, 0, "NUDGE 5 NUDGE 7"},
        // The later row of a kind wins.
        {{{3, SCATTER}, {9, SCATTER}}, 0, "SCATTER 9"},
        // A machine that names its wild itself may have any number of plain ones.
        {{{2, WILD}, {3, WILD}}, 3, "WILD 3"},
    };
    for (const auto& [rows, presetWild, expected] : cases) EXPECT_EQ(Derived(rows, presetWild), expected);
}

TEST(SlotTables, AnExpandingWildMatchesAsAWild) {
    SlotSymbolConfig config;
    const SymbolInfos symbols = SymbolsOf({{3, EXPANDING, 2}});
    SlotTables::DeriveSpecialKeys(symbols, config);
    // Derivation turns the type from EXPANDING into WILD, so code that compares types treats it as
    // a wild; CheckExpandingWild still tells it from a plain one.
    EXPECT_EQ(symbols.at(3)->type, WILD);
    EXPECT_TRUE(symbols.at(3)->CheckExpandingWild());
}

TEST(SlotTables, TwoPlainWildsStopTheSetUp) {
    // The same two rows pass above with a preset wild of 3. Here the preset is 0, so nothing
    // settles which one to take, and the set-up throws.
    EXPECT_THAT([] { Derived({{2, WILD}, {3, WILD}}); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("와일드가 여럿입니다.")));
}

class SlotTableFiles : public testing::Test {
protected:
    SlotTableFiles() {
        // Members are built before the constructor's body runs, so the folder already exists here.
        // The path is kept outside the fixture object, which is why every test sets it afresh.
        AppPaths::set_dataFolder(folder.path());
        GameConfig::instance().useReporter = true;
    }

    // Each pair becomes one zip entry, named exactly as the table is looked up later. All the
    // tables of a test go into a single call, since they travel as one archive.
    void Save(const std::vector<std::pair<std::string, std::string>>& tables) {
        ZipWriter writer;
        for (const auto& [name, json] : tables) writer.Add(name, json);
        ProcTable::SaveTable(writer.Finish());
    }

    TempFolder folder;
};

TEST_F(SlotTableFiles, RowsAreReadForTheirOwnMachineOnly) {
    // The first row is a header and yields no data. It names only three columns while the rows
    // have more, so cells are found by position. The row of machine 8 shares key 1 with "Ace", so
    // letting it through would count as a repeated key.
    Save({{"Slot Symbol table.json", R"([["game", "name", "key"],
              [7, "Ace", 1, 0, 1, 0, 0, 1, "", 3, "Symbol_A"],
              [8, "Other", 1, 0, 1, 0, 0, 0, "", 0, "Symbol_Other"],
              [7, "Wild", 2, 4, 2, 0, 2, 2, "", 1, "Symbol_Wild"]])"},
          {"Slot pay line table.json", R"([["game", "key", "type"],
              [7, 1, 0, 2, 2, 2],
              [0, 9, 0, 1, 1, 1],
              [7, 2, 5, 1, 2, 0, 3]])"},
          {"Slot pay line free table.json", R"([["game", "key", "type"], [7, 1, 0, 3, 3, 3]])"},
          {"Slot pay table.json", R"([["game", "key", "group"], [7, 1, 0, 0, 2, 5, 10, 20]])"}});

    const SymbolInfos symbols = SlotTables::Symbols(7);
    ASSERT_EQ(symbols.size(), 2u);
    const SymbolInfo& wild = *symbols.at(2);
    EXPECT_EQ(wild.name, "Wild");
    EXPECT_EQ(wild.group, 4);
    EXPECT_EQ(wild.type, WILD);
    EXPECT_EQ(wild.value2, 2);
    EXPECT_EQ(wild.logType, SymbolIconType::Two);
    EXPECT_EQ(wild.checkPayTable, 1);
    EXPECT_EQ(wild.blueprintName, "Symbol_Wild");
    EXPECT_EQ(symbols.Keys(), (std::vector<uint8_t>{1, 2}));

    // A line ends at its first empty cell.
    const PayLineInfos lines = SlotTables::PayLines(7);
    // The row of machine 0 with key 9 is not taken as common to all machines; only the two rows of
    // machine 7 remain.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.at(1)->indice, (std::vector<uint8_t>{2, 2, 2}));
    EXPECT_EQ(lines.at(2)->type, 5);
    // After game 7, key 2 and type 5 come the cells 1, 2, 0, 3. The 0 ends the line, so the 3
    // behind it is dropped.
    EXPECT_EQ(lines.at(2)->indice, (std::vector<uint8_t>{1, 2}));
    // Free lines come from their own table, so key 1 may stand in both with different cells.
    EXPECT_EQ(SlotTables::FreePayLines(7).at(1)->indice, (std::vector<uint8_t>{3, 3, 3}));
    // Having no pay lines is allowed and gives an empty result, whereas having no symbols throws.
    EXPECT_TRUE(SlotTables::PayLines(8).empty());

    const std::vector<Ref<PayInfo>> pays = SlotTables::Pays(7);
    ASSERT_EQ(pays.size(), 1u);
    // The five cells after game, key and group are kept as they are. A leading 0 is a real
    // multiple here and does not end the row as it would in a pay line.
    EXPECT_EQ(pays[0]->multiples, (std::array<uint16_t, 5>{0, 2, 5, 10, 20}));
}

TEST_F(SlotTableFiles, ATableThatRepeatsAKeyIsRefused) {
    // The repeated rows differ in name or in cells, so the key alone decides. The empty first row
    // still counts as the header.
    Save({{"Slot Symbol table.json", R"([[], [7, "Ace", 1, 0, 1], [7, "Ace again", 1, 0, 1]])"},
          {"Slot pay line table.json", R"([[], [7, 1, 0, 2, 2, 2], [7, 1, 0, 1, 1, 1]])"}});
    EXPECT_THROW(SlotTables::Symbols(7), Fault);
    EXPECT_THROW(SlotTables::PayLines(7), Fault);
    EXPECT_THROW(SlotTables::Symbols(9), Fault);  // a machine without rows cannot be set up
}

}  // namespace
