/*
 * Packs text tables and reads them back as JSON from the two places they go to: the archive named
 * by version.json, and the hosted pack `tables`. Where the order of keys or the exact form counts,
 * the tests compare the dumped text instead of parsed values.
 */
#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/io/zip_archive.h"
#include "support/packed_content.h"

namespace {

// The archive's file name is not fixed, so it is read from the first element of version.json.
std::string ArchiveName(const PackedContent& content) {
    return Json::Parse(Files::ReadText(content.outputFolder() / "host/tables/version.json")).at(0).AsString();
}

Json InArchive(const PackedContent& content, const std::string& entry) {
    const auto archive =
        ZipArchive::Open(content.outputFolder() / "host/tables/table" / ArchiveName(content));
    return Json::Parse(archive.ReadText(entry));
}

Json InPack(const PackedContent& content, const std::string& entry) {
    return Json::Parse(ZipArchive::Open(content.HostedPack("tables")).ReadText(entry));
}

TEST(PackerTables, RowsKeepTheirTypesAndJoinAcrossFiles) {
    PackedContent content({{"tables/a.table", R"(
        # Before the table
        [Slot Info]
        id  bet:text  name          rest...
        1   1_000     "Two # \"x\""  -0.5 true - #fc3 007  # a remark
        [intro] headless
        key   art
        Xmas  Santa's)"},
                           {"tables/b/more.table", R"(
        [Slot Info]
        id                          bet:text  name  rest...
        10_000_000_000_000_000_000  true      1,2)"}});
    ASSERT_EQ(content.errors(), "");
    // The text column turns 1_000 into "1000", while a lone - becomes null. #fc3 stays a value
    // although "# a remark" is dropped, and 007 stays text, which keeps its zeros. The id of 10^19
    // is over the signed 64-bit range and comes out as text. The second file's row has nothing for
    // `rest`, so it is one cell shorter than its header.
    EXPECT_EQ(InArchive(content, "Slot Info.json"), Json::Parse(R"([
        ["id", "bet", "name", "rest"],
        [1, "1000", "Two # \"x\"", -0.5, true, null, "#fc3", "007"],
        ["10000000000000000000", "true", "1,2"]])"));
    EXPECT_EQ(InArchive(content, "intro.json"), Json::Parse(R"([["Xmas", "Santa's"]])"));

    // Taken before the update, which repacks the content; changed rows must give the archive
    // another name.
    const std::string oldName = ArchiveName(content);
    content.Update({{"tables/b/more.table", ""}});
    EXPECT_NE(ArchiveName(content), oldName);
}

TEST(PackerTables, PackTablesAreListsAndMapsOfRecords) {
    const PackedContent content({{"packs/tables/pack.xml", "<pack/>"}, {"tables/a.table", R"(
        [Tiers] pack map
        @key  name  perks...
        9     Gold  1 2
        3     -
        [Bets] pack list
        game  steps
        7     [1, [2, "]"]]
        [Symbols] pack groups
        game  key  name
        35    2    Seven
        4     1    Ace
        35    1    Bar)"}});
    ASSERT_EQ(content.errors(), "");
    // Groups nest by the first column and then the second, and keep both in the record. 35 stays
    // ahead of 4, and its later row joins it there.
    EXPECT_EQ(InPack(content, "Symbols.json").Dump(),
              R"({"35":{"2":{"game":35,"key":2,"name":"Seven"},"1":{"game":35,"key":1,"name":"Bar"}},)"
              R"("4":{"1":{"game":4,"key":1,"name":"Ace"}}})");
    // The @ column becomes the key and leaves the record. The empty name of 3 is left out, while
    // its `perks` is an empty list.
    EXPECT_EQ(InPack(content, "Tiers.json").Dump(),
              R"({"9":{"name":"Gold","perks":[1,2]},"3":{"perks":[]}})");
    // The bracket inside the quotes does not close the list.
    EXPECT_EQ(InPack(content, "Bets.json").Dump(), R"([{"game":7,"steps":[1,[2,"]"]]}])");
}

TEST(PackerTables, ARangeStandsForManyRows) {
    const PackedContent content({{"tables/a.table", R"(
        [Levels] headless
        level  exp                    name       alias:text
        7..8   {i * 123_456_789_012}  L-{n + 1}  =
        9      1                      5          =)"}});
    ASSERT_EQ(content.errors(), "");
    // In a range i is the row's own number and n counts from 0: for 8, i * 123456789012 is
    // 987654312096 and L-{n + 1} is L-2. An = repeats the cell to its left, and the text column
    // makes the last 5 a "5".
    EXPECT_EQ(InArchive(content, "Levels.json").Dump(),
              R"([[7,864197523084,"L-1","L-1"],[8,987654312096,"L-2","L-2"],[9,1,5,"5"]])");
}

TEST(PackerTables, TextsAreMergedAndFallBackToEnglish) {
    const PackedContent content({{"packs/tables/pack.xml", "<pack/>"},
                                 {"texts/a.txt", "# Buttons\nOK = Yes = #1\\n\r\n"},
                                 {"texts/b.txt", "ok@KOR = 확인\nLEVEL = \"Lv \""}});
    ASSERT_EQ(content.errors(), "");
    // Keys are put in capitals and sorted, so ok@KOR joins OK and LEVEL comes first. Only the
    // first = splits a line, the quotes keep the space after Lv, and \n stays two characters.
    // Languages without a text of their own take the English one.
    const Json expected = Json::Parse(R"([
        ["KEY", "KOR", "ENG", "CHN", "JAP"],
        ["LEVEL", "Lv ", "Lv ", "Lv ", "Lv "],
        ["OK", "확인", "Yes = #1\\n", "Yes = #1\\n", "Yes = #1\\n"]])");
    EXPECT_EQ(InArchive(content, "LocalizeTable.json"), expected);
    EXPECT_EQ(InPack(content, "LocalizeTable.json"), expected);
}

}  // namespace
