#include "framework/utils/texts.h"

#include <gtest/gtest.h>

#include "framework/slang_filter.h"
#include "framework/utils/word_filter.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "support/incidents.h"
#include "support/tables.h"

namespace {

TEST(Texts, FollowTheLanguageAndTheLatestTable) {
    LoadRealTables();
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_OK), "OK");
    EXPECT_NE(Utils::GetTipTableText(0), "");
    EXPECT_EQ(Utils::GetTipTableText(-1), "");
    EXPECT_EQ(Utils::GetTipTableText(DB::Table().tips.size()), "");

    LoadTable("LocalizeTable.json", R"([[], [" Button_Ok ", "확인", "Go\\non", null, ""]])");
    EXPECT_EQ(Utils::GetTableText(" BUTTON_ok"), "Go\non");
    GameConfig::instance().selectLanguage = SELECT_LANGUAGE::KOREA;
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_OK), "확인");
    GameConfig::instance().selectLanguage = SELECT_LANGUAGE::CHINA;
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_OK), "");

    ExpectMiss("button_no");
    EXPECT_EQ(Utils::GetTableText(Localize::BUTTON_NO), "");
}

TEST(WordFilter, StarsOutWholeWordsOnly) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"Damn DAMN damn", "**** **** ****"},
                                                         {"damn! a classy pass", "damn! a classy pass"},
                                                         {"행운 crap 😀", "행운 **** 😀"}};
    for (auto [text, starred] : cases) {
        EXPECT_EQ(Utils::CheckFilterText(text), text != starred) << text;
        Utils::ChangeFilterText(text);
        EXPECT_EQ(text, starred);
    }
}

TEST(WordFilter, FindsSlangInsideWords) {
    SlangFilter& filter = DB::slangfilter();
    for (const char* word : {"abcd", "AB", "", "été"}) filter.AddSlang(word);
    EXPECT_EQ(filter.Match(u"ABCX"), 2);
    EXPECT_EQ(filter.Match(u"ABCDE"), 4);
    EXPECT_EQ(filter.Match(u"XAB"), 0);
    EXPECT_TRUE(Utils::IsIncludeSlang("xab"));
    EXPECT_TRUE(Utils::IsIncludeSlang("L'ÉTÉ"));
    EXPECT_FALSE(Utils::IsIncludeSlang("a b"));
    EXPECT_FALSE(Utils::IsIncludeSlang(""));
}

}  // namespace
