#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/define/slot_enums.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"
#include "slot/engine/pay_info.h"

using PayInfos = std::vector<Ref<PayInfo>>;

// What the pay tables write beside a symbol.
namespace PayTexts {

using Multiples = decltype(PayInfo::multiples);

// The line count of a machine that pays on all ways.
inline constexpr int kAllWays = 250;
inline constexpr std::string_view kWaysRules = "SLOT_PAYTALBE_RULE";
inline constexpr std::string_view kLinesRules = "SLOT_PAYTALBE_LINES_RULE";
inline constexpr std::string_view kThreeLines = "5 - {0}\n4 - {1}\n3 - {2}\n";

// How a multiple is shown: as it is by default, else as chips in the short form.
struct Scale {
    static Scale Chips(BigInteger times, int divisor = 1) { return {true, std::move(times), divisor}; }
    static Scale PayBox(BigInteger bet) { return Chips(std::move(bet), kAllWays); }

    std::string operator()(int64_t multiple) const;

    bool isChips = false;
    BigInteger times = 1;
    int divisor = 1;
};

// "5 - 50\n4 - 10": a line for each run that pays, the longest first.
std::string Runs(const Multiples& multiples, const Scale& scale = {});
// Fills the format with the pays for five, four and three.
std::string TopThree(std::string_view format, const Multiples& multiples, const Scale& scale = {});

// The key of the rules that a machine's pay table shows: the rules of all ways become those of lines on a
// machine whose description gives it lines.
std::string_view RulesOf(SLOT_GAME_ID game, std::string_view rules);

// The first row of that key, if there is one.
Ref<PayInfo> RowOf(const PayInfos& pays, uint8_t key);

}  // namespace PayTexts
