/*
 * Decides what a slot's bonus game shows and what it pays. DrawBonusResult chooses the draw by the
 * game's number; the draw takes its prizes and weights from the tables, adds the entries for the
 * client in the order they are to appear, and closes with the win in chips as text. Nothing is
 * credited here, and no state is kept between draws but that of the random source. A wheel, prize
 * row or set of weights that a draw needs and cannot find ends it with a Fault.
 */
#include "standin/slot/bonus_results.h"

#include <algorithm>
#include <set>

#include "standin/core/tables.h"

namespace standin {
namespace {

struct WheelRow {
    static constexpr std::string_view kTable = "BonusWheelValues";
    std::string key;
    std::vector<int> values;
    JSON_FIELDS(key, values)
};

struct WheelJackpotRow {
    static constexpr std::string_view kTable = "BonusWheelJackpots";
    int segment = 0;
    int value = 0;
    JSON_FIELDS(segment, value)
};

struct StarJackpotRow {
    static constexpr std::string_view kTable = "BonusStarJackpots";
    int type = 0;
    int value = 0;
    JSON_FIELDS(type, value)
};

struct LampScaleRow {
    static constexpr std::string_view kTable = "BonusLampScales";
    int scale = 0;
    JSON_FIELDS(scale)
};

struct GoalsRow {
    static constexpr std::string_view kTable = "BonusFootballGoals";
    int goals = 0;
    int weight = 0;
    JSON_FIELDS(goals, weight)
};

struct GoalPrizeRow {
    static constexpr std::string_view kTable = "Football_BonusGame";
    int index = 0;
    int multiplier = 0;
    JSON_FIELDS(index, multiplier)
};

struct GiftRewardsRow {
    static constexpr std::string_view kTable = "BonusGiftRewards";
    int rewards = 0;
    int rate = 0;
    int weight = 0;
    JSON_FIELDS(rewards, rate, weight)
};

struct PumpkinScoreRow {
    static constexpr std::string_view kTable = "BonusPumpkinScores";
    int value = 0;
    int weight = 0;
    JSON_FIELDS(value, weight)
};

struct VegasSpinRow {
    static constexpr std::string_view kTable = "BonusVegasSpins";
    int kind = 0;
    int value = 0;
    int weight = 0;
    JSON_FIELDS(kind, value, weight)
};

struct ClamRow {
    static constexpr std::string_view kTable = "ZoDazuvUzor_BonusGame";
    int multiplier = 0;
    int reel_80_normal_probability = 0;
    // Not among the JSON fields, so it is 0 in the loaded table; GoldFish fills it in on a copy,
    // because Weighted reads a member of this name.
    int weight = 0;  // of the draw at hand
    JSON_FIELDS(multiplier, reel_80_normal_probability)
};

enum Game {
    kPumpkinFarm = 1,
    kChristmasGifts = 20,
    kHiGoldenFish = 30,
    kFootballWorld = 24,
    kGoldenVegas = 38,
    kGoldenKnight = 45,
    kZazoduveZuru = 46,
    kPiggyMoney = 37,
    kJackpotStar = 43,
    kLampOfGinie = 34
};

// A wheel value from here up names a jackpot to look up and is not itself a multiplier.
constexpr int kFirstJackpotSegment = 90;
constexpr int kMostPrizes = 4;

// Ever larger, and rarer, in the lamp's board.
constexpr int kMinorLamp = 98;
constexpr int kMajorLamp = 99;
constexpr int kMinorTimes = 3;
constexpr int kMajorTimes = 5;

// An empty wheel counts as a missing one, so a caller has at least one value to draw from.
const std::vector<int>& Wheel(Tables& tables, std::string_view key) {
    const WheelRow* row = tables.Find<WheelRow>([&](const WheelRow& wheel) { return wheel.key == key; });
    if (!row || row->values.empty()) throw Fault(fmt::format("There is no wheel {}", key));
    return row->values;
}

// Picks each position with equal chance, so a value that stands twice in a wheel comes up twice as
// often. Range leaves out its upper end, which keeps the index inside the list.
template <class List>
const auto& AnyOf(const List& list, RandomSource& random) {
    return list.at(static_cast<size_t>(random.Range(0, static_cast<int>(list.size()))));
}

// Takes the weights off the draw row by row and returns the row that brings it below zero. With
// weights 5, 3 and 2, a draw of 6 is 1 after the first row and -2 after the second, so the second
// is chosen; a row of weight 0 is never chosen. The result refers into the rows, which must
// outlive it.
template <class Row>
const Row& Weighted(const std::vector<Row>& rows, RandomSource& random) {
    int total = 0;
    for (const Row& row : rows) total += row.weight;
    // Also catches an empty table, before a draw from an empty range.
    if (total <= 0) throw Fault(fmt::format("{} has no weights", Row::kTable));
    int draw = random.Range(0, total);
    for (const Row& row : rows) {
        if ((draw -= row.weight) < 0) return row;
    }
    return rows.back();
}

struct Result {
    RESULT_SLOT_BONUS record;

    void Add(int type, int value) {
        SLOT_BONUSGAME_RESULT_INFO& entry = record.m_BonusResultList.emplace_back();
        entry.m_byType = static_cast<uint8_t>(type);
        entry.m_nValue = value;
    }
    // Returns a copy of the record, so it has to come after the last Add.
    RESULT_SLOT_BONUS Paying(const BigInteger& win) {
        record.m_iResultBonusWinMoney = win.ToString();
        return record;
    }
};

// Keys 7, 8 and 9 at the second and fifth cell multiply every prize of the cash wheel.
int CashWheelMultiplier(const Keys& trigger) {
    // The two cells multiply each other: key 8 in the second and key 9 in the fifth give 3 * 5 =
    // 15. A trigger too short to have the cell counts as key 0 there and changes nothing.
    int multiplier = 1;
    for (const size_t cell : {1, 4}) {
        const int key = cell < trigger.size() ? trigger[cell] : 0;
        multiplier *= key == 7 ? 2 : key == 8 ? 3 : key == 9 ? 5 : 1;
    }
    return multiplier;
}

// One to four segments of values not won yet; a jackpot segment pays its jackpot.
RESULT_SLOT_BONUS CashWheel(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    const std::vector<int>& segments = Wheel(tables, "ZazoduveZuru");
    const int prizes = random.Range(1, kMostPrizes + 1);
    std::set<int> won;
    Result result;
    BigInteger win = 0;
    for (int i = 0; i < prizes; ++i) {
        // Rebuilt for each prize without the values already won. It leaves out values, not
        // positions, so a value on several segments goes from all of them at once, and the wheel
        // needs at least kMostPrizes different values.
        std::vector<int> open;
        std::ranges::copy_if(segments, std::back_inserter(open),
                             [&](int value) { return !won.contains(value); });
        const int segment = AnyOf(open, random);
        won.insert(segment);
        int value = segment;
        if (segment >= kFirstJackpotSegment) {
            const auto* jackpot = tables.Find<WheelJackpotRow>(
                [segment](const WheelJackpotRow& row) { return row.segment == segment; });
            if (!jackpot) throw Fault(fmt::format("There is no jackpot of segment {}", segment));
            value = jackpot->value;
        }
        // Type 1 marks a jackpot, and the entry then shows the amount looked up in place of the
        // segment's number.
        result.Add(segment >= kFirstJackpotSegment ? 1 : 0, value);
        win += draw.bet * value;
    }
    // The entries keep their plain values and only the win is multiplied: 10 and 20 at a bet of
    // 100 with a multiplier of 6 pay 18,000.
    return result.Paying(win * CashWheelMultiplier(draw.trigger));
}

RESULT_SLOT_BONUS Lamp(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    const int scale = AnyOf(tables.Rows<LampScaleRow>(), random).scale;
    Result result;
    // Of ten equal chances, 0 to 6 pay the plain scale, 7 and 8 the minor lamp and 9 the major.
    const int kind = random.Range(0, 10);
    if (kind < 7) {
        result.Add(0, scale);
        return result.Paying(draw.bet * scale);
    }
    const bool isMajor = kind == 9;
    // The lamp's own mark goes first and the raised scale second. A scale of 20 under the major
    // lamp gives the entries 99 and 100, and pays 100 bets.
    result.Add(0, isMajor ? kMajorLamp : kMinorLamp);
    result.Add(0, scale * (isMajor ? kMajorTimes : kMinorTimes));
    return result.Paying(draw.bet * scale * (isMajor ? kMajorTimes : kMinorTimes));
}

// Goals, each lighting a row of the prize board; the highest lit row pays.
RESULT_SLOT_BONUS Penalties(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    const int goals = Weighted(tables.Rows<GoalsRow>(), random).goals;
    Result result;
    result.Add(0, goals);
    // Returns before the lookup, so the prize table needs no row for 0 goals.
    if (goals == 0) return result.Paying(0);
    const auto* prize =
        tables.Find<GoalPrizeRow>([goals](const GoalPrizeRow& row) { return row.index == goals; });
    if (!prize) throw Fault(fmt::format("Football_BonusGame has no row {}", goals));
    return result.Paying(draw.bet * prize->multiplier);
}

// How many rungs of the ladder the gifts reach.
RESULT_SLOT_BONUS Gifts(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    const GiftRewardsRow& row = Weighted(tables.Rows<GiftRewardsRow>(), random);
    Result result;
    // The entry and the win come from different columns of one row: the client is told the
    // rewards, while the rate is what multiplies the bet.
    result.Add(1, row.rewards);
    return result.Paying(draw.bet * row.rate);
}

// A pick for every pumpkin opened: three, and three more for each +3 picks pumpkin, as long as pumpkins last.
RESULT_SLOT_BONUS Pumpkins(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    constexpr int kPumpkins = 12;
    constexpr int kFirstPicks = 3;
    constexpr int kMorePicks = 2;  // the type of a +3 picks entry
    constexpr int kScore = 1;
    constexpr int kLines = 25;
    Result result;
    int64_t total = 0;
    // The opening pick itself is used up as well: a +3 picks pumpkin on the first of three picks
    // leaves five. The bound on the entries ends the game at twelve pumpkins, whatever picks
    // remain.
    for (int picks = kFirstPicks; picks > 0 && result.record.m_BonusResultList.size() < kPumpkins; --picks) {
        const int value = Weighted(tables.Rows<PumpkinScoreRow>(), random).value;
        // A value of 0 in the score table stands for the +3 picks pumpkin.
        if (value == 0) {
            result.Add(kMorePicks, 0);
            picks += kFirstPicks;
        } else {
            result.Add(kScore, value);
            total += value;
        }
    }
    // Divides before it multiplies, so the part of the bet that does not fill all 25 lines is
    // dropped: a bet of 110 makes 4 a line, and a total of 10 pays 40.
    return result.Paying(draw.bet / kLines * total);
}

// Three spins of the mini slot, each of a kind that pays its value in bets.
RESULT_SLOT_BONUS VegasSpins(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    constexpr int kSpins = 3;
    Result result;
    int64_t units = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
        const VegasSpinRow& row = Weighted(tables.Rows<VegasSpinRow>(), random);
        result.Add(row.kind, row.value);
        // The spins add up into one win: values of 5, 0 and 10 pay 15 bets.
        units += row.value;
    }
    return result.Paying(draw.bet * units);
}

// The clams that the player opens, one entry a pick: three, and three more for each of at most two
// extra-picks clams; a pearl pays thousandths of the line bet. Or, for extend-bonus symbols, the wheel: a
// multiplier of the bet, or free spins.
RESULT_SLOT_BONUS GoldFish(Tables& tables, const BonusDraw& draw, RandomSource& random) {
    constexpr int kExtraPicks = 2;
    constexpr int kFreeSpins = Machine::kBonusFreeSpins;
    constexpr int kClams = 9;
    constexpr int kPicks = 3;
    constexpr int kLines = 25;
    constexpr int kThousandths = 1000;
    constexpr int kExtraOneIn = 8;
    Result result;
    if (draw.variant == 1) {
        // The argument of value_or is worked out even when a wheel value is given, so the wheel
        // must exist and the random source moves on either way.
        const int value = draw.wheelValue.value_or(AnyOf(Wheel(tables, "ReZidodeVuze"), random));
        // A 0 on the wheel means free spins: the entry takes that type, and the win comes to 0.
        result.Add(value == 0 ? kFreeSpins : 0, value);
        return result.Paying(draw.bet * value);
    }
    const BigInteger lineBet = draw.bet / kLines;
    BigInteger win = 0;
    int extras = 0;
    for (int picks = kPicks; picks > 0; --picks) {
        const int left = kClams - static_cast<int>(result.record.m_BonusResultList.size());
        // An extra-picks clam uses one clam and one pick and brings three, so it is allowed only
        // if the clams left after it cover picks + 2. Two in a row at the start leave seven clams
        // for seven picks. The random source is asked last, only when an extra is still possible.
        if (extras < kExtraPicks && left > picks + 2 && random.Range(0, kExtraOneIn) == 0) {
            result.Add(kExtraPicks, 0);
            ++extras;
            picks += kPicks;
            continue;
        }
        // A copy, since the weights are written into the rows and the shared table must stay as it
        // was loaded.
        std::vector<ClamRow> rows = tables.Rows<ClamRow>();
        for (ClamRow& row : rows) row.weight = row.reel_80_normal_probability;
        const int value = Weighted(rows, random).multiplier;
        result.Add(1, value);
        // Each pearl is multiplied first and divided after, which keeps the fraction: a line bet
        // of 40 and a value of 1,500 pay 60.
        win += lineBet * value / kThousandths;
    }
    return result.Paying(win);
}

}  // namespace

std::optional<RESULT_SLOT_BONUS> DrawBonusResult(Tables& tables, const BonusDraw& draw,
                                                 RandomSource& random) {
    Result result;
    switch (draw.game) {
        case kGoldenKnight: {
            const int value =
                AnyOf(Wheel(tables, draw.variant == 1 ? "DerevuRereru_Gold" : "DerevuRereru_Silver"), random);
            result.Add(0, value);
            return result.Paying(draw.bet * value);
        }
        case kZazoduveZuru: return CashWheel(tables, draw, random);
        case kPiggyMoney: {
            const int small = AnyOf(Wheel(tables, "DodarIzira_Small"), random);
            const int big = AnyOf(Wheel(tables, "DodarIzira_Big"), random);
            result.Add(0, small);
            result.Add(0, big);
            // The two wheels multiply each other: 3 and 10 pay 30 bets.
            return result.Paying(draw.bet * small * big);
        }
        case kJackpotStar: {
            const StarJackpotRow& jackpot = AnyOf(tables.Rows<StarJackpotRow>(), random);
            // The client gets just the jackpot's type; its value shows only in the win.
            result.Add(jackpot.type, 0);
            return result.Paying(draw.bet * jackpot.value);
        }
        case kLampOfGinie: return Lamp(tables, draw, random);
        case kFootballWorld: return Penalties(tables, draw, random);
        case kChristmasGifts: return Gifts(tables, draw, random);
        case kPumpkinFarm: return Pumpkins(tables, draw, random);
        case kGoldenVegas: return VegasSpins(tables, draw, random);
        case kHiGoldenFish: return GoldFish(tables, draw, random);
        default: return std::nullopt;
    }
}

}  // namespace standin
