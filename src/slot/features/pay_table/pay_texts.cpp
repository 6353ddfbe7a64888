/*
 * Turns a symbol's multiples into label text through a Scale, so bare multiples and chips share
 * the same layouts, and finds the rules key and pay row that the windows ask for.
 */
#include "slot/features/pay_table/pay_texts.h"

#include "framework/utils/money.h"
#include "model/db/table.h"
#include "platform/core/format.h"
#include "platform/core/text.h"

namespace PayTexts {

std::string Scale::operator()(int64_t multiple) const {
    if (!isChips) return std::to_string(multiple);
    // Multiplying first keeps small bets from vanishing: a bet of 100 at multiple 50 over 250
    // gives 20, while 100 / 250 would already be 0.
    std::string text =
        Utils::GetMoneyStringWithColor(nullptr, times * multiple / divisor, INCREASETYPE::CHIP_SHORT);
    // The highlight of a great unit is left open, and would colour the pays that follow.
    return Contains(text, "[") ? text + "[/b][-]" : text;
}

std::string Runs(const Multiples& multiples, const Scale& scale) {
    std::string text;
    for (size_t run = multiples.size(); run > 0; --run) {
        if (multiples[run - 1] != 0) text += Format("{0} - {1}\n", run, scale(multiples[run - 1]));
    }
    // Drops the last line break. When no run pays, the text is empty, which callers take as
    // nothing to write.
    return TrimEnd(text);
}

std::string TopThree(std::string_view format, const Multiples& multiples, const Scale& scale) {
    return TrimEnd(Format(format, scale(multiples[4]), scale(multiples[3]), scale(multiples[2])));
}

std::string_view RulesOf(SLOT_GAME_ID game, std::string_view rules) {
    const bool hasLines = DB::Table().slotGames[static_cast<uint8_t>(game)]->paylineCnt != kAllWays;
    return hasLines && rules == kWaysRules ? kLinesRules : rules;
}

Ref<PayInfo> RowOf(const PayInfos& pays, uint8_t key) {
    const auto found = std::ranges::find(pays, key, [](const Ref<PayInfo>& row) { return row->key; });
    return found == pays.end() ? nullptr : *found;
}

}  // namespace PayTexts
