/*
 * Checks the rules that turn a screen of symbols into matches, bucks, an all-win and reel tension,
 * without building a scene. Helpers turn short texts into keys, symbols and reel stops, call the
 * matching code and write its answer back as a text, so a table row reads as input and expected
 * output. The tests share no state beyond the symbol table that Symbols builds afresh for each
 * call, and the two that ask MachineRules load the real tables first. A letter that is not in that
 * table, such as '?', stands for an unknown key, which the matching has to pass over.
 */
#include <gtest/gtest.h>

#include "platform/core/format.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/pay_line_matching.h"
#include "slot/engine/screen_matching.h"
#include "slot/engine/special_symbol.h"
#include "support/tables.h"

// A symbol's key is its letter here, so a screen is a text with a space between reels.
namespace {

// Groups are numbered apart from keys: kBars is 1, while the key '1' is 49. A PayInfo whose second
// field is true pays for a group, and a symbol added without a group gets 0.
constexpr uint8_t kBars = 1;
constexpr uint8_t kMultipliers = 2;

SymbolInfos Symbols() {
    using enum SYMBOL_VIEW_TYPE;
    SymbolInfos symbols;
    const auto add = [&](std::string_view letters, SYMBOL_VIEW_TYPE type, uint8_t group = 0, int value1 = 0) {
        for (const uint8_t key : letters) {
            const auto symbol = New<SymbolInfo>();
            symbol->key = key;
            symbol->group = group;
            symbol->type = type;
            symbol->value1 = value1;
            symbols.Add(key, symbol);
        }
    };
    add("ABCDEFG", NORMAL);
    add("12", NORMAL, kBars);
    add("W", WILD);
    add("X", WILD, kMultipliers);
    // 'w' has the same type as 'W' and differs by value1 alone, which is what lets it count among
    // the bucks while 'W' does not.
    add("w", WILD, 0, static_cast<int>(SYMBOL_WILD_VALUE::BUCKS_WILD));
    add("S", SCATTER);
    add("O", BONUS);
    add("_", EMPTY);
    add("V", VORIN);
    add("$", SCATTER_BUCKS);
    add("M", MULTIPLIER_BUCKS);
    add("J", JACKPOT_BUCKS);
    return symbols;
}

// Keys come out reel by reel, from the top down. With three rows, the cell at reel r and row y,
// counted from 1, is at r * 3 + y - 1. The spaces are gone by then, so callers pass the row count
// themselves.
std::vector<uint8_t> Keys(std::string_view screen) {
    std::vector<uint8_t> keys(screen.begin(), screen.end());
    std::erase(keys, ' ');
    return keys;
}

// Each match as its reels, such as "###..".
// `loneKey`: a line that starts with it does not take the wilds after it into its run of that key.
std::string LineMatches(std::string_view line, bool showsIdleWilds, bool runsOffTheReels = false,
                        char loneKey = 0) {
    // The pay at index i is for i + 1 symbols, so 'A' pays from three and '1' from two. 'B' has no
    // entry, which is why "BBBBB" matches nothing.
    const std::vector pays{New<PayInfo>(PayInfo{'A', false, {0, 0, 5, 10, 20}}),
                           New<PayInfo>(PayInfo{'1', false, {0, 2, 5, 10, 20}}),
                           New<PayInfo>(PayInfo{'W', false, {0, 0, 50, 100, 200}}),
                           New<PayInfo>(PayInfo{'V', false, {0, 0, 9, 9, 9}}),
                           New<PayInfo>(PayInfo{kBars, true, {0, 0, 1, 2, 3}}),
                           New<PayInfo>(PayInfo{kMultipliers, true, {0, 4, 8, 8, 8}})};
    const SymbolInfos symbols = Symbols();
    // A shorter line still shows five reels, the rest as dots. A line of six makes six reels, more
    // than the five pays of an entry, and "AAAAAA" is expected to match nothing.
    const int reelCount = std::max<int>(5, line.size());
    PayLineMatcher matcher(reelCount);
    for (const char key : line) matcher.Take(*symbols.at(key), loneKey == 0 || line.front() != loneKey);
    if (runsOffTheReels) matcher.KeepOnlyWilds();

    std::string shown;
    for (const Ref<MatchedPayLineInfo>& match : matcher.Matches(pays, showsIdleWilds)) {
        if (!shown.empty()) shown += ' ';
        for (int reel = 0; reel < reelCount; ++reel) shown += match->IsMatched(reel) ? '#' : '.';
    }
    return shown;
}

TEST(PayLineMatching, FollowsRunsFromTheLeft) {
    // "1122B" gives two matches: two of the key '1', then four of the group of bars. "1111B" gives
    // one, although key and group both pay for four. In "SWVWB" the V takes the wilds on both
    // sides of it and need not start at the left. The three wilds of "WWW_A" show only when idle
    // wilds are asked for.
    const struct {
        const char* line;
        const char* matches;
        const char* withIdleWilds = nullptr;  // where that differs
    } cases[] = {
        {"AAABA", "###.."},       {"AABAA", ""},          {"BAAAA", ""},          {"BBBBB", ""},
        {"AWAWB", "####."},       {"WWAAB", "####."},     {"WWWWW", "#####"},     {"11BBB", "##..."},
        {"1122B", "##... ####."}, {"1111B", "####."},     {"2W1BB", "###.."},     {"XXAAB", "####. ##..."},
        {"XXSAA", "##..."},       {"WWW_A", "", "###.."}, {"SAAWA", "", "...#."}, {"AAOAW", "", "....#"},
        {"AAASA", "###.."},       {"BCVBB", "..#.."},     {"SWVWB", ".###."},     {"AAAAAA", ""},
    };
    for (const auto& [line, matches, withIdleWilds] : cases) {
        EXPECT_EQ(LineMatches(line, false), matches) << line;
        EXPECT_EQ(LineMatches(line, true), withIdleWilds ? withIdleWilds : matches) << line;
    }
}

TEST(PayLineMatching, ALineOffTheReelsKeepsOnlyItsWilds) {
    EXPECT_EQ(LineMatches("AAA", false, true), "");
    // The two X pay as a group of wilds, so they outlast the A that is dropped. "AAA" has no wild
    // and leaves nothing.
    EXPECT_EQ(LineMatches("XXA", false, true), "##...");
}

// In "AAWAA" the run of A stays at two, short of the three that pay. "WAAAA" starts with another
// key, so the flag given to Take stays true and all five count.
TEST(PayLineMatching, WildsAfterALoneKeyDoNotLengthenItsRun) {
    const struct {
        const char* line;
        const char* matches;
    } cases[] = {
        {"AAWAA", ""}, {"AAAWA", "###.."}, {"AAAAW", "####."}, {"WAAAA", "#####"}, {"AAAAA", "#####"}};
    for (const auto& [line, matches] : cases)
        EXPECT_EQ(LineMatches(line, false, false, 'A'), matches) << line;
}

// In the first case A stands in reels 0 and 1, twice in the latter, and W takes its place at 21.
// Reel 3 has neither, so the last reel is 2 and the A in reel 4 gets no box. In "WCC WDD AEF" two
// reels of wilds lead to three matches, one for each symbol of reel 2.
TEST(ScreenMatching, BoxesEveryCellOfEachWay) {
    const struct {
        const char* screen;
        const char* boxes;  // of each match: reel and row of its boxes, then its last reel
        bool scattersMatch = false;
    } cases[] = {
        {"ABC AAD WEF BCD AGG", "01 11 12 21 >2 "},
        {"ABC ADE FFF AAA AAA", ""},
        {"ABC DDD AAA AAA AAA", ""},
        {"WCD BEE BFF GGG BBB", "01 11 21 >2 "},
        {"CAB ABD BAE AWF FFA", "02 11 22 31 32 43 >4 03 12 21 32 >3 "},
        {"WCC WDD AEF GGG GGG", "01 11 21 >2 01 11 22 >2 01 11 23 >2 "},
        {"SAB SCD SEF GGG GGG", ""},
        {"SAB SCD SEF GGG GGG", "01 11 21 >2 ", true},
        // What nothing pays for shows no boxes: a bonus symbol, wilds alone, a symbol short of its pay.
        {"OAB OCD OEF GGG GGG", ""},
        {"OWW WWW WWW WWW WWW", ""},
        {"WWW WWW WWW WWW WWW", ""},
        {"AWW WWW WWW WWW WWW", "01 02 03 11 12 13 21 22 23 31 32 33 41 42 43 >4 "},
        {"GAC GDE GFB ABC ABC", ""},
        {"$AB $CD $EF GGG GGG", ""},
        {"A?? ?A? ??A", "01 12 23 >2 "},
    };
    // G pays only for five reels.
    std::vector pays{New<PayInfo>(PayInfo{'G', false, {0, 0, 0, 0, 40}})};
    for (const uint8_t key : std::string_view("ABCDEF"))
        pays.push_back(New<PayInfo>(PayInfo{key, false, {0, 0, 5, 10, 20}}));
    for (const auto& [screen, expected, scattersMatch] : cases) {
        std::string boxes;
        for (const PayBoxMatch& match : MatchPayBoxes(Keys(screen), 5, 3, Symbols(), pays, scattersMatch)) {
            for (const MatchBoxInfo& box : match) boxes += Format("{0}{1} ", box.x, box.y);
            boxes += Format(">{0} ", match.front().lastLine);
        }
        EXPECT_EQ(boxes, expected) << screen;
    }
}

TEST(ScreenMatching, BucksCountOnlyFromTheMachinesLeast) {
    using enum SLOT_GAME_ID;
    LoadRealTables();
    const auto bucks = [](std::string_view screen, SLOT_GAME_ID game) {
        return FindScatterBucks(Keys(screen), 3, Symbols(), MachineRules::LeastBucks(game));
    };
    // The five are '$', 'M', 'J', 'w' and the last '$'. 'W' and '?' are left out. Positions count
    // reels from 0 and rows from 1.
    EXPECT_EQ(bucks("$AW AM? AAJ wA$", NINE_JACKPOT),
              (std::set<IntPosition>{{0, 1}, {1, 2}, {2, 3}, {3, 1}, {3, 3}}));
    EXPECT_EQ(bucks("$AW AM? AAJ wAA", NINE_JACKPOT).size(), 0u) << "its jackpots start at five";
    EXPECT_EQ(bucks("$$$ AAA", NINE_JACKPOT).size(), 0u);
    EXPECT_EQ(bucks("$$$ AAA", GOLD_BONUS).size(), 3u);
    EXPECT_EQ(bucks("$$A AAA", GOLD_BONUS).size(), 0u);
    EXPECT_EQ(bucks("$AA AAA", BUFFALO_FREEDOM).size(), 1u);
}

// The counts must fill the screen: 12 of B and 3 wilds make 15. The answer 0 means no all-win, as
// with a second normal symbol, a scatter or nothing but wilds.
TEST(ScreenMatching, AnAllWinIsOneNormalSymbolAndWilds) {
    EXPECT_EQ(FindAllWinSymbol({{'B', 12}, {'W', 3}}, 15, Symbols(), 'W'), 'B');
    EXPECT_EQ(FindAllWinSymbol({{'B', 11}, {'A', 1}, {'W', 3}}, 15, Symbols(), 'W'), 0);
    EXPECT_EQ(FindAllWinSymbol({{'S', 12}, {'W', 3}}, 15, Symbols(), 'W'), 0);
    EXPECT_EQ(FindAllWinSymbol({{'W', 15}}, 15, Symbols(), 'W'), 0);
}

// The count after each reel, with "!" before a reel under tension.
std::string Tension(std::string_view screen, const SpecialSymbol& rule) {
    std::vector stops{New<ReelStopInfo>()};
    for (const char key : screen) {
        if (key == ' ') {
            // A stop starts as a copy of the one before, so its counts are totals up to that reel.
            // Sharing the object would add later reels to earlier stops.
            stops.push_back(New<ReelStopInfo>(*stops.back()));
        } else {
            ++stops.back()->accumulateSymbolCount[key];
        }
    }
    std::string plan;
    for (const TensionInfo& reel : rule.PlanTension(stops, 'W'))
        plan += Format("{0}{1}", reel.isTension ? "!" : "", reel.effectiveCount);
    return plan;
}

// In "S S A A A" two have landed after reel 1, so reels 2 to 4 are under tension. A symbol that
// comes too late is not counted: in "S A A A S" the last S would make two with no reel left, and
// the count stays 1.
TEST(Tension, LastsWhileThreeCanStillLand) {
    using Change = void (*)(SpecialSymbol&);
    const Change usual = [](SpecialSymbol&) {};
    const Change continuous = [](SpecialSymbol& rule) { rule.mustBeContinuous = true; };
    const Change wildsCount = [](SpecialSymbol& rule) { rule.wildCanBeThis = true; };
    // Three cells count as one symbol: 3, 6 and 7 cells make 1, 2 and 2.
    const Change big = [](SpecialSymbol& rule) { rule.countDivider = 3; };
    // Reels 1 and 3 cannot bring the symbol and so get no tension. In "S A A A S" it ends after
    // reel 2, since one symbol and one remaining reel cannot make three.
    const Change oddReels = [](SpecialSymbol& rule) {
        rule.reelHasThis = {true, false, true, false, true};
        rule.minCountToPlayTension = 1;
    };
    const struct {
        const char* screen;
        Change change;
        const char* plan;
    } cases[] = {
        {"S S A A A", usual, "12!2!2!2"},      {"S S S A S", usual, "12!3!3!4"},
        {"S A A A S", usual, "11111"},         {"A A A S S", usual, "00000"},
        {"A A S S S", usual, "0012!3"},        {"S A S S S", continuous, "11111"},
        {"S S S A S", continuous, "12!3!33"},  {"W S A A A", wildsCount, "01111"},
        {"S W A W A", wildsCount, "12!2!3!3"}, {"S W A W A", usual, "11111"},
        {"SSS SSS S A A", big, "12!2!2!2"},    {"S A S A A", oddReels, "11!22!2"},
        {"S A A A S", oddReels, "11!111"},
    };
    for (const auto& [screen, change, plan] : cases) {
        SpecialSymbol rule(true);
        rule.no = 'S';
        rule.reelHasThis.assign(5, true);
        change(rule);
        EXPECT_EQ(Tension(screen, rule), plan) << screen;
    }
}

TEST(Tension, CountsBeyondTheSoundsTakeTheLast) {
    const SpecialSymbol bonus(false);
    EXPECT_EQ(bonus.HitSound(2), "E_Slot_Com_Bonushit2");
    EXPECT_EQ(bonus.HitSound(9), "E_Slot_Com_Bonushit5");
    EXPECT_EQ(bonus.TensionSound(0), "");
}

TEST(Tension, TheScatterThresholdDependsOnTheMachine) {
    using enum SLOT_GAME_ID;
    using MachineRules::ScatterTensionThreshold;
    LoadRealTables();
    EXPECT_EQ(ScatterTensionThreshold(TROJAN_WAR, 5, 3), 1);
    EXPECT_EQ(ScatterTensionThreshold(MEDUSA_QUEEN, 5, 3), 2);
    // No threshold is an empty optional, which differs from a threshold of 0.
    EXPECT_EQ(ScatterTensionThreshold(TROJAN_WAR, 5, 5), std::nullopt);
    EXPECT_EQ(ScatterTensionThreshold(PUMPKIN_FARM, 5, 3), std::nullopt);
    EXPECT_EQ(ScatterTensionThreshold(WILD_NALIA, 3, 3), std::nullopt);
}

}  // namespace
