/*
 * Works out what a board of keys wins, without changing the machine. Judge tells the paid board
 * from the taller free one by the number of keys, then adds up the lines, or the ways where the
 * machine has no lines. Scatters, bonuses and bucks are counted apart from these, wherever they
 * stand.
 */
#include <algorithm>

#include "standin/slot/machine.h"

namespace standin {

Outcome Machine::Judge(Keys keys) const {
    Outcome outcome;
    // With 5 reels, 3 rows and 4 free rows, 15 keys are the paid board and 20 the tall one.
    const bool isTall = freeRows_ != rows_ && std::ssize(keys) == reels_ * freeRows_;
    if (std::ssize(keys) == reels_ * rows_ || isTall) {
        const int rows = isTall ? freeRows_ : rows_;
        for (const std::vector<int>& line : isTall ? freeLines_ : lines_)
            outcome.runPay += PayOfLine(keys, rows, line);
        if (lines_.empty()) outcome.runPay = PayOfWays(keys);
        for (const uint8_t key : keys) {
            // The largest factor on the screen counts, not the product: a 2 and a 3 give 3.
            // Without a run pay the multiplier stays 0.
            const int times = symbols_[key].winTimes;
            if (outcome.runPay > 0 && times > std::max(outcome.multiplier, 1)) outcome.multiplier = times;
        }
        if (outcome.multiplier > 0) outcome.runPay *= outcome.multiplier;

        const Symbol& scatter = symbols_[scatterKey_];
        // A long scatter fills its reel, so 9 cells on 3 rows are 3 scatters.
        outcome.scatters = Count(keys, Kind::Scatter) / (scatter.isLong ? rows : 1);
        outcome.scatterPay = scatter.pays[std::min(outcome.scatters, reels_)];
        outcome.bonuses = std::min(Count(keys, Kind::Bonus), Outcome::kTrigger);
        outcome.extendBonuses = std::min(Count(keys, Kind::ExtendBonus), Outcome::kTrigger);
        // Each bucks symbol pays its bets, wherever it stands.
        outcome.bucksPay = PayOfBucks(keys);
    }
    outcome.keys = std::move(keys);
    return outcome;
}

int64_t Machine::PayOfBucks(const Keys& keys) const {
    if (bucksByCount_.empty()) {
        int64_t pay = 0;
        for (const uint8_t key : keys) {
            if (symbols_[key].kind == Kind::Bucks) pay += int64_t{symbols_[key].times} * payUnit;
        }
        return pay;
    }
    // More bucks than the table lists pay as its highest count; a count missing from it pays
    // nothing.
    const int count = std::min(Count(keys, Kind::Bucks), bucksByCount_.rbegin()->first);
    const auto found = bucksByCount_.find(count);
    return found == bucksByCount_.end() ? 0 : int64_t{found->second} * payUnit;
}

int Machine::Count(const Keys& keys, Kind kind) const {
    int count = 0;
    for (const uint8_t key : keys) count += symbols_[key].kind == kind;
    return count;
}

// Wilds at the start of a line stand for the first symbol after them, or else for themselves.
int64_t Machine::PayOfLine(const Keys& keys, int rows, const std::vector<int>& line) const {
    std::array<const Symbol*, 5> cells{};
    const Symbol* firstWild = nullptr;
    int wilds = 0;
    for (int reel = 0; reel < reels_; ++reel) {
        // Lines count rows from 1: on 3 rows, row 1 of reel 2 is cell 2 * 3 + 1 - 1 = 6.
        cells.at(reel) = &symbols_[keys.at(reel * rows + line.at(reel) - 1)];
        if (cells[reel]->kind == Kind::Wild && wilds++ == 0) firstWild = cells[reel];
    }
    // Multiplies the factors of all symbols in the run, so a wild of 2 before two plain symbols
    // pays twice pays[3].
    const auto payOfRun = [&](const Pays& pays, auto matches, bool takesWilds = true) {
        int length = 0;
        int64_t times = 1;
        while (length < reels_ &&
               ((takesWilds && cells[length]->kind == Kind::Wild) || matches(*cells[length])))
            times *= cells[length++]->times;
        return pays[length] * times;
    };

    int leadingWilds = 0;
    while (leadingWilds < reels_ && cells[leadingWilds]->kind == Kind::Wild) ++leadingWilds;
    // On a line of nothing but wilds the remainder wraps to 0, and the first wild leads.
    const Symbol& lead = *cells[leadingWilds % reels_];
    int64_t pay = 0;
    if (lead.kind == Kind::Plain || lead.kind == Kind::Wild) {
        const bool takesWilds = leadingWilds > 0 || !lead.isAlone;
        // Each key has one Symbol, so the same address means the same key.
        pay = payOfRun(lead.pays, [&](const Symbol& symbol) { return &symbol == &lead; }, takesWilds);
        if (const auto group = groupPays_.find(lead.group); group != groupPays_.end()) {
            const auto isInGroup = [&](const Symbol& symbol) { return symbol.group == lead.group; };
            // A line pays the better of its own run and its group's, never both.
            pay = std::max(pay, payOfRun(group->second, isInGroup));
        }
    }
    const bool paysAlone = firstWild && firstWild->pays[1] > 0;
    // The last resort counts the wilds anywhere on the line, even apart from each other.
    return pay == 0 && paysAlone ? firstWild->pays[wilds] : pay;
}

// Multiplies the matches reel by reel from the left: 2, 1 and 3 matches make 6 ways, each worth
// pays[3]. The first reel without a match ends the run.
int64_t Machine::PayOfWays(const Keys& keys) const {
    const uint8_t* const cells = keys.data();
    int64_t pay = 0;
    for (const uint8_t key : plainKeys_) {
        int64_t ways = 1;
        int length = 0;
        bool isShown = false;  // wilds alone stand for nothing
        for (; length < reels_; ++length) {
            int matches = 0;
            for (int row = 0; row < rows_; ++row) {
                const uint8_t cell = cells[length * rows_ + row];
                isShown |= cell == key;
                // A wild that multiplies counts for as many ways.
                matches += cell == key ? 1 : symbols_[cell].kind == Kind::Wild ? symbols_[cell].times : 0;
            }
            if (matches == 0) break;
            ways *= matches;
        }
        if (isShown) pay += symbols_[key].pays[length] * ways;
    }
    return pay;
}

}  // namespace standin
