/*
 * Loads tables from literal JSON and reads them back through DB::Table(). In a table that is an
 * array, the first element is a header and the data rows follow it. A cell may be a number or
 * numeric text, and what a row's first cell holds decides whether the row is read, skipped or ends
 * the table. A malformed table throws before anything of it is stored.
 */
#include <gmock/gmock.h>

#include "model/db/table.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "support/tables.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableFiles, RowsAreSkippedAndEndedByTheirFirstCell) {
    LoadTable("LevelTable.json", R"([[],
        [0, 0, 0, "0", 0, 1, 2, 3, 4, 5, 6, 7, 8], [0],
        [1, "90", 0, "99999999999999999999", 2.5, 1, 2, 3, 4, 5, 6, 7, null]])");
    const auto& levels = DB::Table().levelTable;
    // The lone [0] adds no level, so the keys are just 0 and 1.
    EXPECT_THAT(levels.value()->Keys(), ElementsAre(0, 1));
    EXPECT_EQ(levels.Find(1)->endExp, 90);
    // Twenty nines do not fit in 64 bits, so the bonus has to be kept as a big integer.
    EXPECT_EQ(levels.Find(1)->levBonus.ToString(), "99999999999999999999");

    // The [null] row ends the table and the row after it is never read. The slot number keeps only
    // its low 8 bits: 300 - 256 = 44. A pack list of "0" means no packs, while "a,b" is split at
    // the comma.
    LoadTable("Slot Button Info Table.json", R"([[],
        [300, true, "0", "", "", "", 1, 0, 0], [3, 0, "a,b", "", "", "", 0, 0, 0], [null], ["unread"]])");
    const auto& buttons = DB::Table().slotButtonInfos;
    ASSERT_EQ(buttons.count(), 2);
    EXPECT_EQ(buttons[0]->slotNumber, 44);
    EXPECT_THAT(buttons[0]->contentPackNames, ElementsAre());
    EXPECT_THAT(buttons[1]->contentPackNames, ElementsAre("a", "b"));

    // The row that starts with empty text is skipped, and the empty and null cells of the next row
    // count as 0.
    LoadTable("character2d.json", R"([[], [""], ["7", "1", "", null]])");
    EXPECT_THAT(DB::Table().character_2d.Find(7)->items, ElementsAre(1, 0, 0));

    // Rows with the same first cell build up one config. A 0 ends a list of symbols, so the 7 is
    // dropped and the second reel is empty. The unknown "note" row is passed over.
    LoadTable("Slot Reel Config.json",
              R"([[], [2, "reel", 5, 3, 0, 7], [2, "reel", 0], [2, "ignoreFree", 9], [2, "note", "x"]])");
    const auto config = DB::Table().slotReelConfigTable[2];
    EXPECT_THAT(config->usingSymbols, ElementsAre(ElementsAre(5, 3), ElementsAre()));
    EXPECT_THAT(config->ignoreSymbolsWhenFreeSpin, ElementsAre(9));
}

TEST(TableFiles, AMalformedTableIsNamedByItsRowAndStoresNothing) {
    // In turn: a missing cell, an exponent in a number, a word for a number, a repeat of row 1, an
    // array in a cell, and a row that is no array. The header counts as row 0, which makes the bad
    // one row 2.
    for (const char* row : {R"([2, 2, 0, "1"])", R"([2, 2, 0, "1e3", "2"])", R"([2, "x", 0, 1, 2])",
                            R"([1, 2, 0, 1, 2])", R"([2, 2, 0, [], 2])", "7"}) {
        EXPECT_THAT(
            [&] { LoadTable("CoupleSlots_GameTable.json", Format("[[], [1, 2, 0, 1, 2], {0}]", row)); },
            ThrowsMessage<Fault>(HasSubstr("row 2")))
            << row;
    }
    // Row 1 was sound, yet it is not kept either.
    EXPECT_FALSE(DB::Table().CoupleTable.value());

    // This table is an object with numeric keys and an object under each, so an array, the key
    // "x", a plain 5 and a worded amount all fail.
    for (const char* table : {"[]", R"({"x": {}})", R"({"1": 5})", R"({"1": {"_Bank_LvUp": "much"}})"})
        EXPECT_THROW(LoadTable("Clan", table), Fault) << table;
    EXPECT_FALSE(DB::Table().ClanTable.value());
}

TEST(TableFiles, SetsAreListedFromHeadToToe) {
    const auto item = [](int index, int category, int set) {
        return Format(",[{0},0,0,0,0,0,1,0,{1},0,0,0,0,{2},0,0,0,0,0,0]", index, category, set);
    };
    // The six rows leave four items: index -1 is skipped, and the second row for index 4 replaces
    // the first. Set 0 means no set. Set 9 is ordered by category, so item 3 comes before item 1,
    // and item 2 of category 2 is left out.
    LoadTable("VIPCharacterItemDB.json", "[[]" + item(1, 5, 9) + item(2, 2, 9) + item(3, 1, 9) +
                                             item(4, 3, 0) + item(-1, 3, 9) + item(4, 4, 0) + "]");
    const auto& items = DB::Table().vipCharacterItems;
    EXPECT_EQ(items.count(), 4);
    EXPECT_EQ(items.Find(4)->category, 4);
    EXPECT_EQ(DB::Table().SetItems.count(), 1);
    EXPECT_THAT(*DB::Table().SetItems.Find(9), ElementsAre(items.Find(3), items.Find(1)));
}

TEST(TableFiles, ARespinDrawsFromTheColumnOfTheRespinsLeft) {
    // With one respin left only the first column counts, where each number of hits weighs 100000.
    // With two left the weights are 0, 10, 20 up to 90, which add up to 450.
    std::string table = "[[]";
    for (int hits = 0; hits < 10; ++hits)
        table += Format(",[4,{0},100000,{1},0,0,0,0,0,0,0,0]", hits, hits * 10);
    LoadTable("Slot_respin table.json", table + "]");

    // A draw below the running sum picks the row: 0 to 9 give 1 hit, since 0 hits weighs nothing,
    // 10 gives 2 and 449 gives 9. At 450 the rows are used up and the result is 10.
    const struct {
        int left, draw, hits;
    } cases[] = {{1, 99999, 0}, {2, 0, 1}, {2, 9, 1}, {2, 10, 2}, {2, 449, 9}, {2, 450, 10}};
    for (const auto& [left, draw, hits] : cases) {
        Random::Script({static_cast<double>(draw)});
        EXPECT_EQ(DB::Table().slotRespinInfo.value()->GetHitSymbolCount_When_NumLeftRemainSpin(4, left),
                  hits);
    }
}

}  // namespace
