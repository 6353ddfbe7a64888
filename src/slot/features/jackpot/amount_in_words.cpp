/*
 * Spells out a chip amount in English words, three digits at a time. ChangeCardinalNumber lets the
 * money formatter put in the commas, splits at them and turns each group into words, the highest
 * first. A group's place, counted from the right, picks its scale word.
 */
#include "slot/features/jackpot/amount_in_words.h"

#include <array>
#include <vector>

#include "framework/log/debug.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/core/text.h"

namespace {

constexpr size_t kMostCharacters = 150;

constexpr std::array kBelowTwenty{"",        "One",     "Two",       "Three",    "Four",
                                  "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                  "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                  "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array kTens{"",      "Ten",   "Twenty",  "Thirty", "Forty",
                           "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
// By the place of a group of three digits, from the right. "aa" to "zz" follow.
constexpr std::array kScales{"", "Thousand", "Million", "Billion", "Trillion"};
// Five named scales and the 26 pairs from "aa" to "zz" make 31 places, so ScaleWord never gets a
// place above 30, where it would run past 'z'.
constexpr size_t kMostGroups = kScales.size() + 26;

std::string ScaleWord(size_t place) {
    return place < kScales.size() ? kScales[place]
                                  : std::string(2, static_cast<char>('a' + place - kScales.size()));
}

// For 1 to 999.
std::string GroupInWords(int number, size_t place) {
    // 342 gives Three Hundred Forty Two. A rest below twenty has a word of its own, so 115 skips
    // the tens and ends in Fifteen.
    std::vector<std::string> words;
    if (number >= 100) words = {kBelowTwenty.at(number / 100), "Hundred"};
    number %= 100;
    if (number >= std::ssize(kBelowTwenty)) {
        words.push_back(kTens.at(number / 10));
        number %= 10;
    }
    if (number > 0) words.push_back(kBelowTwenty.at(number));
    if (place > 0) words.push_back(ScaleWord(place));
    return Join(words, " ");
}

}  // namespace

std::string ChangeCardinalNumber(const BigInteger& amount) {
    const std::string figures = Utils::GetMoneyCommaString(amount);
    const std::vector<std::string> groups = Split(figures, ',');
    if (groups.size() > kMostGroups) {
        Debug::Log("금액이 잘못왔습니다!!! ");
        return figures;
    }

    std::string text;
    for (size_t i = 0; i < groups.size(); ++i) {
        const int number = BigInteger::Parse(groups[i]).ToInt();
        // A group of zeros adds nothing, not even its scale: 1,000,005 reads One Million Five.
        if (number <= 0) continue;
        const std::string more = (text.empty() ? "" : " ") + GroupInWords(number, groups.size() - 1 - i);
        // A group goes in whole or not at all. Neither the ".." nor the closing text counts
        // towards the limit.
        if (text.size() + more.size() > kMostCharacters) {
            text += "..";
            break;
        }
        text += more;
    }
    return text + Utils::GetTableText(Localize::JACKPOT_GAIN_CHIPS);
}
