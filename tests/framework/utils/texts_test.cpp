/*
 * Checks the lookup of table texts and tips, the starring of bad words and the search for slang.
 * The text cases swap the loaded table and the selected language between lookups, so an
 * expectation holds only after the statements above it have run.
 */
#include "framework/utils/texts.h"

#include <gtest/gtest.h>

#include "framework/slang_filter.h"
#include "framework/utils/word_filter.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/define/string_value.h"
#include "support/incidents.h"
#include "support/tables.h"

namespace {

TEST(Texts, FollowTheLanguageAndTheLatestTable) {
    LoadRealTables();
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_OK), "OK");
    EXPECT_NE(Utils::GetTipTableText(0), "");
    // Valid tips run from 0 to the size minus one. The nearest index on either side gives an empty
    // text instead of failing.
    EXPECT_EQ(Utils::GetTipTableText(-1), "");
    EXPECT_EQ(Utils::GetTipTableText(DB::Table().tips.size()), "");

    // The raw string holds an escaped backslash and an n, which the lookup must turn into a line
    // break. The key differs in spaces and case from both keys asked for, so a match needs
    // trimming and case folding.
    LoadTable("LocalizeTable.json", R"([[], [" Button_Ok ", "확인", "Go\\non", null, ""]])");
    EXPECT_EQ(Utils::GetTableText(" BUTTON_ok"), "Go\non");
    GameConfig::instance().selectLanguage = SELECT_LANGUAGE::KOREA;
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_OK), "확인");
    // The row has no text for this language, and the lookup gives an empty one rather than borrow
    // another language's.
    GameConfig::instance().selectLanguage = SELECT_LANGUAGE::CHINA;
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_OK), "");

    ExpectMiss("button_no");
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_NO), "");
}

// The bar's menu and the notice of a drink received name each drink the same way.
TEST(Texts, TheBarsMenuNamesEachDrinkAsItsNoticeDoes) {
    LoadRealTables();
    const Localize menu[] = {Localize::DRINK_ITEM_COKE, Localize::DRINK_ITEM_ORANGE_JUICE,
                             Localize::DRINK_ITEM_COFFEE, Localize::DRINK_ITEM_BEER,
                             Localize::DRINK_ITEM_LIME_MOJITO};
    // A fatal assertion, as a shorter name list would make at() throw in the loop.
    ASSERT_EQ(std::size(menu), Define::StringValue::DRINK_NAME.size());
    for (size_t drink = 0; drink < std::size(menu); ++drink)
        EXPECT_EQ(Utils::GetTableText(menu[drink]), Define::StringValue::DRINK_NAME.at(drink)) << drink + 1;
}

TEST(WordFilter, StarsOutWholeWordsOnly) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"Damn DAMN damn", "**** **** ****"},
                                                         {"damn! a classy pass", "damn! a classy pass"},
                                                         {"행운 crap 😀", "행운 **** 😀"}};
    // The pair is copied because ChangeFilterText rewrites its argument in place.
    for (auto [text, starred] : cases) {
        EXPECT_EQ(Utils::CheckFilterText(text), text != starred) << text;
        Utils::ChangeFilterText(text);
        EXPECT_EQ(text, starred);
    }
}

TEST(WordFilter, FindsSlangInsideWords) {
    SlangFilter& filter = DB::slangfilter();
    // The empty word must match nothing, or the last expectation, on an empty text, would fail.
    for (const char* word : {"abcd", "AB", "", "été"}) filter.AddSlang(word);
    // Match looks at the start of its text and gives the length of the longest word there: 2 for
    // AB, 4 for abcd, and 0 for XAB, where the word starts later. IsIncludeSlang finds that later
    // one too.
    EXPECT_EQ(filter.Match(u"ABCX"), 2);
    EXPECT_EQ(filter.Match(u"ABCDE"), 4);
    EXPECT_EQ(filter.Match(u"XAB"), 0);
    EXPECT_TRUE(Utils::IsIncludeSlang("xab"));
    EXPECT_TRUE(Utils::IsIncludeSlang("L'ÉTÉ"));
    EXPECT_FALSE(Utils::IsIncludeSlang("a b"));
    EXPECT_FALSE(Utils::IsIncludeSlang(""));
}

}  // namespace
