#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/random.h"

namespace standin {

class Casino;
class Tables;

// A key for each cell: reel by reel, each from the top.
using Keys = std::vector<uint8_t>;

struct Outcome {
    static constexpr int kTrigger = 3;

    Keys keys;
    int64_t runPay = 0;      // of lines or ways, in the pay table's units
    int64_t scatterPay = 0;  // likewise
    int64_t bucksPay = 0;    // likewise
    int scatters = 0;
    int bonuses = 0;
    int extendBonuses = 0;
    int multiplier = 0;  // of the win on lines or ways, when a symbol on the screen multiplies it

    int64_t pay() const { return runPay + scatterPay + bucksPay; }
    bool winsFreeSpins() const { return scatters >= kTrigger; }
    bool winsBonus() const { return bonuses >= kTrigger; }
    // The bonus game's other kind, where a machine has one.
    bool winsExtendBonus() const { return extendBonuses >= kTrigger; }
    bool startsFeature() const { return winsFreeSpins() || winsBonus() || winsExtendBonus(); }
};

// Which strips turn, and in free spins which of the machine's main symbols was drawn, from 1.
struct SpinMode {
    bool isFree = false;
    int mainIndex = 0;
    bool isTall = false;  // a paid spin on the board of free spins, where that is taller
};

// One machine's strips and rules, as its rows in the tables give them.
class Machine {
public:
    // Throws a Fault for a machine that the tables lack.
    Machine(Tables& tables, int id);
    static const Machine& Of(Casino& casino, int id);

    Outcome Draw(RandomSource& random, SpinMode mode) const;
    // The keys with one reel drawn again from its strip.
    Keys Redraw(RandomSource& random, Keys keys, int reel) const;
    // Keys that the machine does not have win nothing.
    Outcome Judge(Keys keys) const;
    BigInteger Win(const Outcome& outcome, const BigInteger& bet) const {
        return bet * outcome.pay() / payUnit;
    }

    // 0 when the machine has no main symbols.
    int DrawMainIndex(RandomSource& random) const;
    // A face of each wheel. The bonus is the bet times all of them.
    std::vector<int> DrawWheels(RandomSource& random) const;

    uint8_t wild() const { return wildKey_; }
    uint8_t scatter() const { return scatterKey_; }
    int rows() const { return rows_; }
    // Of the board that free spins play on: taller on some machines, and with lines of its own.
    int freeRows() const { return freeRows_; }
    // The cells of a reel, by the board that the keys fill.
    int CellsOfReel(const Keys& keys) const {
        return std::ssize(keys) == reels_ * freeRows_ ? freeRows_ : rows_;
    }

    int betRange = 1;
    int payUnit = 1;  // the pay that equals the bet
    int freeSpinCount = 0;
    // Where the player picks one of these before the free spins, the spins of each option, from option 1.
    std::vector<int> choiceCounts;
    bool sharesFreeSpins = false;
    // Won by a bonus game whose first entry is of kBonusFreeSpins, not by scatters.
    int bonusFreeSpinCount = 0;
    static constexpr int kBonusFreeSpins = 4;

private:
    enum class Kind { Plain, Wild, Scatter, Bonus, ExtendBonus, Empty, Bucks };
    using Pays = std::array<int, 6>;  // by the length of the run
    using Strip = std::vector<uint8_t>;

    struct Symbol {
        Kind kind = Kind::Empty;
        int group = 0;
        int times = 1;  // of the win of a wild's run; the bets that bucks pay
        bool isLong = false;
        int tall = 0;          // the cells that it stands over, from its lowest up
        bool isAlone = false;  // at the head of a line, the wilds after it do not lengthen its run
        bool expands = false;
        int winTimes = 1;  // while it is on the screen, of the win on lines or ways
        Pays pays{};
    };

    void ReadSymbols(Tables& tables, int id);
    Strip MakeStrip(const std::map<uint8_t, int>& weights, RandomSource& random) const;
    void FillWholeReels(Keys& keys) const;
    void StandTallSymbols(Keys& keys) const;
    void CentreBonusSymbols(Keys& keys) const;
    int Count(const Keys& keys, Kind kind) const;
    int64_t PayOfBucks(const Keys& keys) const;
    int64_t PayOfLine(const Keys& keys, int rows, const std::vector<int>& line) const;
    int64_t PayOfWays(const Keys& keys) const;

    int reels_ = 0;
    int rows_ = 0;
    int freeRows_ = 0;
    std::array<Symbol, 256> symbols_;  // by key
    std::vector<uint8_t> plainKeys_;
    uint8_t wildKey_ = 0;
    uint8_t scatterKey_ = 0;
    uint8_t emptyKey_ = 0;
    std::map<int, Pays> groupPays_;
    std::map<int, int> bucksByCount_;  // in bets, where they pay by their number
    std::vector<std::vector<int>> lines_;
    std::vector<std::vector<int>> freeLines_;  // where the free board is taller
    std::vector<Strip> strips_;
    std::vector<Strip> freeStrips_;
    std::vector<uint8_t> turnedKeys_;
    std::vector<uint8_t> mainKeys_;
    std::vector<std::vector<int>> wheels_;
};

}  // namespace standin
