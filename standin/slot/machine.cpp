/*
 * Builds a slot machine from its table rows and draws its spins. The constructor has to read
 * symbols and their flags before it makes the strips, since the strips are laid out by them. Draw
 * cuts a window from each reel's strip, reshapes the symbols that cover several cells, and hands
 * the keys to Judge for the pay. Machine::Of builds a machine on first request and keeps it in the
 * casino's state, so later spins share the same strips.
 */
#include "standin/slot/machine.h"

#include <algorithm>

#include "standin/core/casino.h"

namespace standin {
namespace {

// The values of a symbol row's type that ReadSymbols tells apart; one not listed here makes a
// plain symbol.
enum SymbolType {
    kWild = 2,
    kExpanding = 3,
    kBonus = 7,
    kScatter = 8,
    kEmpty = 9,
    kBucks = 12,
    kExtendBonus = 13
};
// Both are values of value1 in a row of type kExpanding.
constexpr int kKeptWhole = 1;
constexpr int kExpandsAsWild = 2;

// A free_cells of 0 means that free spins play on the same height as paid ones.
struct GameRow {
    static constexpr std::string_view kTable = "Slot Game ID Table";
    int id = 0;
    int reels = 0;
    int cells = 0;
    int paylineCnt = 0;
    int BettingRangeType = 0;
    int free_cells = 0;
    JSON_FIELDS(id, reels, cells, paylineCnt, BettingRangeType, free_cells)
};

// What value2 means hangs on the type: a factor for wilds, the bets that bucks pay, or for an
// expanding symbol the factor on the whole win. value1 is read for expanding symbols alone.
struct SymbolRow {
    static constexpr std::string_view kTable = "Slot Symbol table";
    int gameID = 0;
    uint8_t key = 0;
    int group = 0;
    int type = 0;
    int value1 = 0;
    int value2 = 0;
    JSON_FIELDS(gameID, key, group, type, value1, value2)
};

// The first entry of pays is for a run of one, and a row needs at least five entries.
struct PayRow {
    static constexpr std::string_view kTable = "Slot pay table";
    int gameID = 0;
    uint8_t key = 0;
    bool isGroup = false;
    std::vector<int> pays;
    JSON_FIELDS(gameID, key, isGroup, pays)
};

// One row number for each reel, counted from 1 at the top.
struct LineRow {
    static constexpr std::string_view kTable = "Slot pay line table";
    int gameID = 0;
    std::vector<int> rows;
    JSON_FIELDS(gameID, rows)
};

struct FreeLineRow {
    static constexpr std::string_view kTable = "Slot pay line free table";
    int gameID = 0;
    std::vector<int> rows;
    JSON_FIELDS(gameID, rows)
};

struct ChoiceRow {
    static constexpr std::string_view kTable = "Slot_FreespinCnt Table";
    int gameID = 0;
    int type = 0;
    int freespinCnt1 = 0;
    int freespinCnt2 = 0;
    int freespinCnt3 = 0;
    int freespinCnt4 = 0;
    int freespinCnt5 = 0;
    JSON_FIELDS(gameID, type, freespinCnt1, freespinCnt2, freespinCnt3, freespinCnt4, freespinCnt5)

    bool offersChoice() const { return type == 1 || type == 3 || type == 4; }
    bool isBonusPrize() const { return type == 2; }
};

// Where a machine has rows here, its bucks pay by their number on the screen, not each its own.
struct BucksCountRow {
    static constexpr std::string_view kTable = "GoldBonus_ScatterBucks";
    int gameID = 0;
    int index = 0;  // the bucks
    int multiplier = 0;
    JSON_FIELDS(gameID, index, multiplier)
};

// The weights are given by reel, and each is the number of copies of the key that go on that
// reel's strip.
struct OddsRow {
    static constexpr std::string_view kTable = "Slot Odds Table";
    int gameID = 0;
    uint8_t key = 0;
    bool isLong = false;
    int tall = 0;
    bool alone = false;
    std::vector<int> weights;
    std::vector<int> freeWeights;
    JSON_FIELDS(gameID, key, isLong, tall, alone, weights, freeWeights)
};

struct FeatureRow {
    static constexpr std::string_view kTable = "Slot Feature Table";
    int gameID = 0;
    int freeSpins = 0;
    bool shared = false;
    std::vector<uint8_t> turned;
    std::vector<uint8_t> mains;
    std::vector<std::vector<int>> wheels;
    JSON_FIELDS(gameID, freeSpins, shared, turned, mains, wheels)
};

// Keeps the order of the table, which matters where the first or last row decides, as for the wild
// key.
template <class Row>
std::vector<Row> RowsOf(Tables& tables, int id) {
    std::vector<Row> rows = tables.Rows<Row>();
    std::erase_if(rows, [id](const Row& row) { return row.gameID != id; });
    return rows;
}

// The list must not be empty, as there would be no index to draw.
int AnyIndex(const auto& list, RandomSource& random) {
    return random.Range(0, static_cast<int>(list.size()));
}

// A map keeps its elements in place as it grows, so the references that Machine::Of hands out
// outlast the loading of other machines.
struct LoadedMachines {
    std::map<int, Machine> byId;
};

}  // namespace

Machine::Machine(Tables& tables, int id) {
    const auto* game = tables.Find<GameRow>([id](const GameRow& row) { return row.id == id; });
    if (!game) throw Fault(fmt::format("There is no machine {}", id));
    reels_ = game->reels;
    rows_ = game->cells;
    freeRows_ = game->free_cells > 0 ? game->free_cells : rows_;
    payUnit = game->paylineCnt;
    betRange = game->BettingRangeType;
    ReadSymbols(tables, id);
    for (const BucksCountRow& row : RowsOf<BucksCountRow>(tables, id))
        bucksByCount_[row.index] = row.multiplier;
    for (const LineRow& line : RowsOf<LineRow>(tables, id)) lines_.push_back(line.rows);
    if (freeRows_ != rows_) {
        for (const FreeLineRow& line : RowsOf<FreeLineRow>(tables, id)) freeLines_.push_back(line.rows);
    }

    // A machine without a feature row fails here with an exception, as at(0) finds nothing.
    const FeatureRow features = RowsOf<FeatureRow>(tables, id).at(0);
    freeSpinCount = features.freeSpins;
    sharesFreeSpins = features.shared;
    turnedKeys_ = features.turned;
    mainKeys_ = features.mains;
    wheels_ = features.wheels;
    for (const ChoiceRow& row : RowsOf<ChoiceRow>(tables, id)) {
        if (row.isBonusPrize()) bonusFreeSpinCount = row.freespinCnt1;
        if (!row.offersChoice()) continue;
        // Zeros at the end are options that do not exist: 10, 15, 20, 0, 0 leaves three. A zero
        // between two counts would stay, so that the options keep their numbers.
        choiceCounts = {row.freespinCnt1, row.freespinCnt2, row.freespinCnt3, row.freespinCnt4,
                        row.freespinCnt5};
        while (!choiceCounts.empty() && choiceCounts.back() == 0) choiceCounts.pop_back();
        break;
    }

    // The strips are the machine's own, whatever the servers' seed: their order has a say in its return.
    RandomSource order(id);
    // The flags go in before any strip is made, because MakeStrip asks whether a symbol stands
    // alone.
    const std::vector<OddsRow> odds = RowsOf<OddsRow>(tables, id);
    for (const OddsRow& row : odds) {
        symbols_[row.key].isLong = row.isLong;
        symbols_[row.key].tall = row.tall;
        symbols_[row.key].isAlone = row.alone;
    }
    // All strips draw on the one random source in turn, so a change to the order of these calls
    // would reshuffle the strips that follow and shift the machine's return.
    for (int reel = 0; reel < reels_; ++reel) {
        std::map<uint8_t, int> weights, freeWeights;
        for (const OddsRow& row : odds) {
            weights[row.key] = row.weights.at(reel);
            freeWeights[row.key] = row.freeWeights.at(reel);
        }
        strips_.push_back(MakeStrip(weights, order));
        freeStrips_.push_back(MakeStrip(freeWeights, order));
    }
}

const Machine& Machine::Of(Casino& casino, int id) {
    return casino.State<LoadedMachines>().byId.try_emplace(id, casino.tables, id).first->second;
}

void Machine::ReadSymbols(Tables& tables, int id) {
    for (const SymbolRow& row : RowsOf<SymbolRow>(tables, id)) {
        Symbol& symbol = symbols_[row.key];
        symbol.group = row.group;
        switch (row.type) {
            case kWild:
                symbol.kind = Kind::Wild;
                // A value2 of 0 counts as 1, or the product over a run would wipe out its pay.
                symbol.times = std::max(row.value2, 1);
                // The first wild in the table is the one that fills reels; 0 means that none has
                // been found yet.
                if (wildKey_ == 0) wildKey_ = row.key;
                break;
            case kExpanding:
                // One that its reel keeps whole pays as any other.
                if (row.value1 == kKeptWhole) {
                    symbol.kind = Kind::Plain;
                    plainKeys_.push_back(row.key);
                    break;
                }
                // One that does not expand as a wild keeps the kind Empty: it starts no run
                // itself, but still fills its reel with wilds and multiplies the win.
                symbol.expands = row.value1 == kExpandsAsWild;
                symbol.winTimes = std::max(row.value2, 1);
                if (symbol.expands) symbol.kind = Kind::Wild;
                break;
            case kScatter:
                symbol.kind = Kind::Scatter;
                scatterKey_ = row.key;
                break;
            case kBonus: symbol.kind = Kind::Bonus; break;
            case kExtendBonus: symbol.kind = Kind::ExtendBonus; break;
            case kBucks:
                symbol.kind = Kind::Bucks;
                symbol.times = std::max(row.value2, 1);
                break;
            case kEmpty: emptyKey_ = row.key; break;
            default: symbol.kind = Kind::Plain; plainKeys_.push_back(row.key);
        }
    }
    for (const PayRow& row : RowsOf<PayRow>(tables, id)) {
        Pays& pays = row.isGroup ? groupPays_[row.key] : symbols_[row.key].pays;
        // Moves each pay up by one, so that pays[3] is for a run of three and pays[0] stays 0 for
        // no run at all.
        for (size_t run = 1; run < pays.size(); ++run) pays[run] = row.pays.at(run - 1);
    }
}

// Symbols that start something are spread evenly, so that a reel never shows two of them.
Machine::Strip Machine::MakeStrip(const std::map<uint8_t, int>& weights, RandomSource& random) const {
    Strip common, rare;
    for (const auto& [key, weight] : weights) {
        const Symbol& symbol = symbols_[key];
        const bool isRare = symbol.expands || symbol.isAlone || symbol.kind == Kind::Scatter ||
                            symbol.kind == Kind::Bonus || symbol.kind == Kind::ExtendBonus;
        Strip& list = isRare ? rare : common;
        list.insert(list.end(), weight, key);
    }
    random.Shuffle(common);
    // Each rare symbol goes in at its share of the final length. With 6 common and 2 rare ones the
    // length is 8, and they land at 0 and 4 with three common symbols between them.
    const size_t length = common.size() + rare.size();
    for (size_t i = 0; i < rare.size(); ++i)
        common.insert(common.begin() + i * length / rare.size(), rare[i]);
    if (emptyKey_ == 0) return common;

    Strip spaced;
    // Every symbol is followed by a blank, which doubles the strip and makes symbols and blanks
    // alternate in the window.
    for (const uint8_t key : common) spaced.insert(spaced.end(), {key, emptyKey_});
    return spaced;
}

// The order of steps counts: symbols are reshaped under their own keys, then free spins turn them,
// and the pay is judged on the final keys. With turned keys, a free spin needs a mainIndex from 1
// to the number of main keys, or at() throws.
Outcome Machine::Draw(RandomSource& random, SpinMode mode) const {
    const int rows = mode.isFree || mode.isTall ? freeRows_ : rows_;
    Keys keys(reels_ * rows);
    uint8_t* cell = keys.data();
    for (const Strip& strip : mode.isFree ? freeStrips_ : strips_) {
        // The window wraps round the end of the strip, so every position can be a stop.
        const int stop = AnyIndex(strip, random);
        for (int row = 0; row < rows; ++row) *cell++ = strip[(stop + row) % strip.size()];
    }
    // A long symbol that free spins turn fills its reel first, and turns whole.
    FillWholeReels(keys);
    StandTallSymbols(keys);
    if (mode.isFree) {
        for (const uint8_t turned : turnedKeys_)
            std::ranges::replace(keys, turned, mainKeys_.at(mode.mainIndex - 1));
    }
    if (emptyKey_ != 0 && Count(keys, Kind::Bonus) == Outcome::kTrigger) CentreBonusSymbols(keys);
    return Judge(std::move(keys));
}

// Uses the paid strips and the paid board's height, so the keys must fill that board. The new
// cells are not reshaped as in Draw, and the caller has to judge the result.
Keys Machine::Redraw(RandomSource& random, Keys keys, int reel) const {
    const Strip& strip = strips_.at(reel);
    const int stop = AnyIndex(strip, random);
    for (int row = 0; row < rows_; ++row) keys.at(reel * rows_ + row) = strip[(stop + row) % strip.size()];
    return keys;
}

void Machine::FillWholeReels(Keys& keys) const {
    const int rows = CellsOfReel(keys);
    for (int cell = 0; cell < std::ssize(keys); ++cell) {
        const uint8_t key = keys[cell];
        const Symbol& symbol = symbols_[key];
        // A tall wild stands over its own cells instead.
        if ((!symbol.isLong && !symbol.expands) || (symbol.expands && symbol.tall > 0)) continue;
        // The division finds the top of the reel: with 4 rows, cell 6 belongs to the reel that
        // starts at 6 / 4 * 4 = 4.
        std::fill_n(keys.begin() + cell / rows * rows, rows, symbol.isLong ? key : wildKey_);
        // An expanding symbol gets its own cell back among the wilds, since Judge finds its win
        // factor by its key.
        keys[cell] = key;
    }
}

// A tall symbol stands whole over the cells above its lowest, unless the top edge cuts it.
void Machine::StandTallSymbols(Keys& keys) const {
    // Works from the bottom row up. With 4 rows and a symbol 3 tall, one found at row 3 covers
    // rows 3 to 1, while one found at row 1 covers rows 1 and 0 and loses its top.
    const int rows = CellsOfReel(keys);
    for (int top = 0; top + rows <= std::ssize(keys); top += rows) {
        for (int row = rows - 1; row >= 0;) {
            const uint8_t key = keys[top + row];
            const int tall = symbols_[key].tall;
            if (tall == 0) {
                --row;
                continue;
            }
            // Moves row past the covered cells, so that what they held before is not taken for
            // another symbol.
            for (int part = 0; part < tall && row >= 0; ++part) keys[top + row--] = key;
        }
    }
}

// A machine with blanks celebrates its bonus on the middle row.
void Machine::CentreBonusSymbols(Keys& keys) const {
    // Goes by the height of the paid board. A symbol moved down is met again in the middle, where
    // the same steps change nothing.
    for (int cell = 0; cell < reels_ * rows_; ++cell) {
        const uint8_t key = keys[cell];
        if (symbols_[key].kind != Kind::Bonus) continue;
        const int top = cell / rows_ * rows_;
        std::fill_n(keys.begin() + top, rows_, emptyKey_);
        keys[top + rows_ / 2] = key;
    }
}

// Counts from 1 because 0 means none; Draw takes the 1 off again.
int Machine::DrawMainIndex(RandomSource& random) const {
    return mainKeys_.empty() ? 0 : AnyIndex(mainKeys_, random) + 1;
}

// One face for each wheel, in the table's order, and an empty list for a machine without wheels.
std::vector<int> Machine::DrawWheels(RandomSource& random) const {
    std::vector<int> faces;
    for (const std::vector<int>& wheel : wheels_) faces.push_back(wheel.at(AnyIndex(wheel, random)));
    return faces;
}

}  // namespace standin
