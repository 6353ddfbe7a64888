/*
 * Builds the chip names, parses each into its value and breaks amounts into chips by those values.
 * Both lists are made on first use and then kept, the values from the names, so equal indices
 * belong together. Split relies on their rising order.
 */
#include "tables/common/chip_ladder.h"

#include <array>
#include <utility>

#include "platform/core/format.h"

namespace ChipLadder {

namespace {

constexpr std::string_view kPrefix = "Chips_";
// Looked for in this order: "B" must not be taken for the "bb" group, nor "K" for anything later.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kGroups{
    {{"K", "000"},
     {"M", "000000"},
     {"B", "000000000"},
     {"T", "000000000000"},
     {"aa", "000000000000000"},
     {"bb", "000000000000000000"},
     {"cc", "000000000000000000000"}}};

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made{"Chips_50", "Chips_100", "Chips_500"};
        // Three small names and seven groups of six make 45, which must equal kRungs, since Split
        // indexes Values() up to it.
        for (const auto& group : kGroups) {
            for (const int n : {1, 5, 10, 50, 100, 500})
                made.push_back(Format("Chips_{0}{1}", n, group.first));
        }
        return made;
    }();
    return names;
}

const std::vector<BigInteger>& Values() {
    static const std::vector<BigInteger> values = [] {
        std::vector<BigInteger> made;
        for (const std::string& name : Names()) made.push_back(ValueOfName(name));
        return made;
    }();
    return values;
}

BigInteger ValueOfName(std::string_view name) {
    std::string text(name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name);
    for (const auto& [suffix, zeros] : kGroups) {
        if (const size_t at = text.find(suffix); at != std::string::npos) {
            text.replace(at, suffix.size(), zeros);
            break;
        }
    }
    return BigInteger::Parse(text);
}

Chips Split(const BigInteger& amount) {
    Chips chips{.rest = amount};
    // Zero or a negative amount makes no chips and comes back whole in rest.
    if (amount.sign() <= 0) return chips;
    // 1270 gives one 1000, two 100 and one 50, with 20 left in rest. Each rung divides the next,
    // so the greedy way down also uses the fewest chips.
    for (int i = kRungs - 1; i >= 0; --i) {
        const BigInteger& value = Values()[i];
        const int count = (chips.rest / value).ToInt();
        chips.counts[i] = count;
        chips.rest -= value * count;
    }
    return chips;
}

}  // namespace ChipLadder
