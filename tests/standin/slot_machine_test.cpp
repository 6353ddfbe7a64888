#include <cstdlib>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "platform/io/app_paths.h"
#include "standin/core/tables.h"
#include "standin/slot/angel_demon.h"
#include "standin/slot/bonus_results.h"
#include "standin/slot/burning_seven.h"
#include "standin/slot/christmas_gifts.h"
#include "standin/slot/diamond_spin.h"
#include "standin/slot/dodar_izira.h"
#include "standin/slot/dozive_zazor.h"
#include "standin/slot/duviru_revor.h"
#include "standin/slot/god_of_thunder.h"
#include "standin/slot/honey_bee.h"
#include "standin/slot/jungle_king.h"
#include "standin/slot/lampof_ginie.h"
#include "standin/slot/nine_jackpot.h"
#include "standin/slot/raroze_vuziv.h"
#include "standin/slot/ridodir_adir.h"
#include "standin/slot/shoot_the_cannon.h"
#include "standin/slot/wishes.h"
#include "standin/slot/zazoduve_zuru.h"

namespace {

using namespace standin;

// The tables are built on the first call and then shared by all tests in the process. The static
// must stay inside the function, so that the content folder is not asked for during static
// initialisation.
Tables& PackedTables() {
    static Tables tables(AppPaths::contentFolder() / "host");
    return tables;
}

// Only the id is read from a row. The order of these rows also decides which shard a machine falls
// to in MachineReturn.
struct GameRow {
    static constexpr std::string_view kTable = "Slot Game ID Table";
    int id = 0;
    JSON_FIELDS(id)
};

// One pay list of a machine, for a single symbol or, with isGroup, for a group of symbols that pay
// together. The same key can mean a symbol in one row and a group in another, so a lookup has to
// match all three fields.
struct PayRow {
    static constexpr std::string_view kTable = "Slot pay table";
    int gameID = 0;
    int key = 0;
    bool isGroup = false;
    std::vector<int> pays;
    JSON_FIELDS(gameID, key, isGroup, pays)
};

// Expected pays come from the table, so a retuned table does not break the cases. The run counts
// from 1: a run of 3 reads pays[2], and a run of 0 or beyond the list throws. The row has to
// exist, since the result of Find is dereferenced at once.
int PayOf(int machine, int key, int run, bool isGroup = false) {
    const auto isWanted = [&](const PayRow& row) {
        return row.gameID == machine && row.key == key && row.isGroup == isGroup;
    };
    return PackedTables().Find<PayRow>(isWanted)->pays.at(run - 1);
}

TEST(StandinMachine, PaysRunsFromTheLeft) {
    // Machine 2 has sevens 1 and 2, bars 3, 4 and 7, wild 5, double wild 6, bonus 8 and blank 9.
    const auto middle = [](uint8_t a, uint8_t b, uint8_t c) { return Keys{9, a, 9, 9, b, 9, 9, c, 9}; };
    // Worked figures: bars 3, 6, 7 on the middle line pay the group's run of three, doubled by
    // wild 6, and that wild also pays by itself on each diagonal through the centre. On machine 8
    // the reels hold one 1, two 1s and one wild, which makes 1 * 2 * 1 = 2 ways. On machine 19 the
    // third reel is all wilds, so 1 * 1 * 3 = 3 ways, doubled by the golden one.
    const struct {
        const char* what;
        int machine;
        Keys keys;
        int pay;
    } cases[] = {
        {"three alike", 2, middle(1, 1, 1), PayOf(2, 1, 3)},
        {"a leading wild", 2, middle(5, 3, 3), PayOf(2, 3, 3)},
        {"a doubled group; the wild on both diagonals", 2, middle(3, 6, 7),
         2 * PayOf(2, 2, 3, true) + 2 * PayOf(2, 6, 1)},
        {"two groups", 2, middle(1, 2, 3), 0},
        {"wilds on a line that fails", 2, middle(5, 9, 5), PayOf(2, 5, 2)},
        {"a wild is no bonus symbol", 10, middle(7, 6, 7), 0},
        {"top, and one diagonal short", 2, {1, 9, 3, 1, 9, 4, 1, 9, 2}, PayOf(2, 1, 3)},
        // Machine 8 has wild 12 and scatter 13.
        {"two ways, broken on the fourth reel",
         8,
         {1, 2, 3, 1, 1, 4, 12, 5, 6, 7, 8, 9, 1, 1, 1},
         2 * PayOf(8, 1, 3)},
        {"two reels only", 8, {1, 2, 3, 1, 2, 3, 4, 5, 6, 1, 2, 3, 1, 2, 3}, 0},
        {"scatters anywhere", 8, {13, 2, 3, 4, 5, 6, 7, 13, 8, 1, 2, 3, 1, 2, 13}, PayOf(8, 13, 3)},
        {"too few keys", 8, {1, 1, 1}, 0},
        // Machine 49 has the seven 1, which no wild after it lengthens, plain symbols 2 to 10 and wild 11.
        {"five sevens on the middle line",
         49,
         {2, 1, 3, 4, 1, 5, 6, 1, 7, 8, 1, 9, 10, 1, 2},
         PayOf(49, 1, 5)},
        {"a wild after two sevens", 49, {2, 1, 3, 4, 1, 5, 6, 11, 7, 8, 1, 9, 10, 1, 2}, 0},
        {"a wild before them", 49, {2, 11, 3, 4, 1, 5, 6, 1, 7, 8, 1, 9, 10, 1, 2}, PayOf(49, 1, 5)},
        // Machine 19 has the child 1, wild 12 and the golden wild 13, which doubles what it is shown with.
        {"three ways through the golden wild, doubled",
         19,
         {1, 2, 3, 1, 4, 5, 12, 13, 12, 6, 7, 8, 9, 10, 6},
         2 * 3 * PayOf(19, 1, 3)},
        {"the golden wild doubles no loss", 19, {1, 2, 3, 4, 5, 6, 12, 13, 12, 6, 7, 8, 9, 10, 6}, 0},
    };
    for (const auto& [what, machine, keys, pay] : cases)
        EXPECT_EQ(Machine(PackedTables(), machine).Judge(keys).pay(), pay) << what;
}

// Fulfil must find a result for each wish on each machine in the table. One random source serves
// them all, so adding or moving a row changes what the machines after it draw.
TEST(StandinMachine, EveryMachineCanBeMadeToShowEachWinTierAndItsFeature) {
    RandomSource random(1);
    for (const auto [id] : PackedTables().Rows<GameRow>()) {
        const Machine machine(PackedTables(), id);
        // The tiers adjoin without overlap, as the lower bound is included and the upper is not:
        // with a least of 5, a pay of exactly 10 units is too much and belongs to the next tier.
        for (const auto [least, tooMuch] : {std::pair(1, 5), {5, 10}, {10, 20}, {20, 1000}}) {
            // When no result is found, value() throws and the test fails here, rather than
            // comparing an empty pay.
            const int64_t pay = Fulfil(WinOf(least), machine, random, {}).value().pay();
            EXPECT_TRUE(pay >= least * machine.payUnit && pay < tooMuch * machine.payUnit)
                << id << " x" << least;
        }
        // The wing balls start that one's free spins; the other has respins.
        if (id == angel_demon::kGame || id == diamond_spin::kGame) continue;
        // Free spins that a bonus game wins come from extend-bonus symbols, not scatters.
        const bool hasScatters = machine.freeSpinCount > 0 && machine.bonusFreeSpinCount == 0;
        // A machine without scatter-won free spins has to show its bonus instead, so one of the
        // two wishes is checked for every machine that gets this far.
        EXPECT_TRUE(Fulfil(hasScatters ? FreeSpins() : Bonus(), machine, random, {})) << id;
        if (machine.bonusFreeSpinCount > 0) EXPECT_TRUE(Fulfil(ExtendBonus(), machine, random, {})) << id;
    }
}

TEST(StandinMachine, TheGoldenWildOfChildOfHappinessFillsOnlyTheMiddleReelInFreeSpins) {
    constexpr uint8_t kWild = 12, kGolden = 13;
    const Machine machine(PackedTables(), 19);
    RandomSource random(1);
    int golden = 0;
    for (int spin = 0; spin < 3000; ++spin) {
        // The first field of the mode marks a free spin; the paid spin drawn further down uses the
        // default mode on the same machine, so the two kinds are compared under one random source.
        const Keys free = machine.Draw(random, {true, 0}).keys;
        for (size_t cell = 0; cell < free.size(); ++cell) {
            if (free[cell] != kGolden) continue;
            ++golden;
            // With three rows a reel, cells 6 to 8 are the third reel, and 6 / 3, 7 / 3 and 8 / 3
            // all give 2.
            ASSERT_EQ(cell / 3, 2u) << "on the middle reel only";
            for (const size_t other : {6u, 7u, 8u})
                EXPECT_TRUE(free[other] == kWild || free[other] == kGolden) << "amid wilds";
        }
        EXPECT_EQ(std::ranges::count(machine.Draw(random, {}).keys, kGolden), 0) << "not outside free spins";
    }
    // Without this the loop above would pass even if no golden wild were ever drawn, as its checks
    // run only when one is met.
    EXPECT_GT(golden, 30);
}

// What a machine's own feature makes of a paid spin, and of a free one.
using PaidSpin = std::function<Outcome(Outcome, RandomSource&)>;
using FreeSpin = std::function<Outcome(Outcome, RandomSource&, SpinMode)>;

// Spins and features are sampled apart: a feature is too rare for a short run to meet it often enough. A
// bonus game is worth what the stand-in draws for it, or else the bet times a face of each wheel.
double ReturnOf(int id, const Machine& machine, int spins, const PaidSpin& paidSpin = {},
                const FreeSpin& freeSpin = {}) {
    // A fixed seed makes the estimate repeat exactly for the same tables and spin count, so a
    // changed figure means changed behaviour or data and not luck.
    RandomSource random(1);
    // Holds plain sums while a run is being sampled, and means per spin once it is returned, with
    // pay then in bets.
    struct Sample {
        double pay = 0;
        double freeSpins = 0;  // the chance of a spin to win them
        double bonus = 0;
        double extendBonus = 0;
    };
    // Plays count spins of one kind. A pick of 0 lets the machine draw its main index anew for
    // each spin; any other pick holds that index for the whole sample, which is how one free spin
    // option is measured alone.
    const auto sample = [&](int count, bool isFree, int pick = 0) {
        Sample sample;
        for (int spin = 0; spin < count; ++spin) {
            const SpinMode mode{isFree, pick ? pick : machine.DrawMainIndex(random)};
            Outcome outcome = machine.Draw(random, mode);
            // The feature has to be applied before anything is added up, because it may replace
            // the outcome as a whole, with its pay and with what it wins.
            if (paidSpin && !isFree) outcome = paidSpin(std::move(outcome), random);
            if (freeSpin && isFree) outcome = freeSpin(std::move(outcome), random, mode);
            // These free spins change the screen after the draw, so the outcome is judged again
            // from the new keys; the pay of the screen as drawn is dropped.
            if (isFree && id == duviru_revor::kGame)
                outcome = machine.Judge(duviru_revor::BurnWildReels(machine, outcome.keys));
            if (isFree && id == shoot_the_cannon::kGame)
                outcome = machine.Judge(shoot_the_cannon::FireCannons(machine, outcome.keys));
            // Each of its free spins plays its four mini machines.
            if (isFree && id == god_of_thunder::kGame) {
                // Only the mini machines' pays count, not the pay of the spin they come from. That
                // spin can still win further free spins, which is why its flag is added before the
                // rest of the loop is skipped.
                for (const Outcome& mini : god_of_thunder::DrawMiniSlots(machine, random, outcome, {true, 0}))
                    sample.pay += mini.pay();
                sample.freeSpins += outcome.winsFreeSpins();
                continue;
            }
            sample.pay += outcome.pay();
            sample.freeSpins += outcome.winsFreeSpins();
            sample.bonus += outcome.winsBonus();
            // A spin that wins both bonuses counts for the first alone, so its worth is not added
            // twice in the final sum.
            sample.extendBonus += outcome.winsExtendBonus() && !outcome.winsBonus();
        }
        // Pays are in the machine's pay units, and dividing by payUnit turns them into multiples
        // of the bet, which makes machines with different units comparable.
        return Sample{sample.pay / machine.payUnit / count, sample.freeSpins / count, sample.bonus / count,
                      sample.extendBonus / count};
    };
    const Sample paid = sample(spins, false);
    // With 60,000 paid spins this is 7,500 samples for each feature. Where the player picks an
    // option, the options share them.
    const int featureSamples = spins / 8;

    double freeSpins = 0;
    if (!machine.choiceCounts.empty()) {
        // The player picks: each option's series is as likely.
        const int options = std::ssize(machine.choiceCounts);
        for (int pick = 1; pick <= options; ++pick) {
            const int count = machine.choiceCounts[pick - 1];
            const Sample free = sample(featureSamples / options, true, pick);
            // Each free spin wins another count spins with chance p, so a series has count / (1 -
            // p * count) spins on average. Say 10 spins worth 2 bets each, with p = 0.02: 2 * 10 /
            // (1 - 0.2) = 25 bets instead of 20. This holds only while p * count is below 1.
            const double series = free.pay * count / (1 - free.freeSpins * count);
            fmt::print("option {} {:.1f} bets, ", pick, series);
            freeSpins += series / options;
        }
    } else if (machine.freeSpinCount > 0) {
        const Sample free = sample(featureSamples, true);
        // The same sum as for a picked option, with the main index drawn for each spin instead of
        // held.
        freeSpins = free.pay * machine.freeSpinCount / (1 - free.freeSpins * machine.freeSpinCount);
    }
    const BigInteger bet = 1000;
    double bonus = 0;
    // The worth of a bonus is its mean over these draws. A machine whose paid spins won none is
    // sampled too, but its figure is then multiplied by a chance of zero.
    for (int draw = 0; draw < featureSamples; ++draw) {
        // The third field tells the bonuses apart: 0 asks for this one and 1, further down, for
        // the one that extend-bonus symbols win.
        const std::optional<RESULT_SLOT_BONUS> drawn =
            DrawBonusResult(PackedTables(), {id, bet, 0, {}}, random);
        double times = 1;
        if (drawn) {
            // The win comes back as text, in money for a bet of 1000, so dividing by 1000 gives
            // bets: a win of 25000 is 25.
            times = double(BigInteger::Parse(drawn->m_iResultBonusWinMoney).ToInt64()) / 1000;
        } else {
            // The faces multiply each other, so wheels showing 2 and 5 are worth 10 bets.
            for (const int face : machine.DrawWheels(random)) times *= face;
        }
        bonus += times / featureSamples;
    }
    fmt::print(
        "spins {:.3f} + free spins of {:.1f} bets in {:.0f} spins + a bonus of {:.1f} bets in {:.0f} spins",
        paid.pay, freeSpins, 1 / paid.freeSpins, bonus, 1 / paid.bonus);
    // Machines that never won the other bonus in the sample end here, which also keeps the
    // division in the second print away from zero.
    if (paid.extendBonus == 0) return paid.pay + paid.freeSpins * freeSpins + paid.bonus * bonus;

    // The other bonus pays, or wins free spins at the spins' mean.
    const double meanFreeSpin = sample(featureSamples, true).pay;
    double extendBonus = 0;
    for (int draw = 0; draw < featureSamples; ++draw) {
        const std::optional<RESULT_SLOT_BONUS> drawn =
            DrawBonusResult(PackedTables(), {id, bet, 1, {}}, random);
        // An empty draw adds nothing but still counts among the samples, as the divisor stays
        // featureSamples.
        if (!drawn) continue;
        const bool winsFreeSpins = drawn->m_BonusResultList.at(0).m_byType == Machine::kBonusFreeSpins;
        // Won free spins are valued at the mean of a single free spin times their number; unlike
        // the series above, nothing is added here for spins that they might win in turn.
        extendBonus +=
            (winsFreeSpins ? meanFreeSpin * machine.bonusFreeSpinCount
                           : double(BigInteger::Parse(drawn->m_iResultBonusWinMoney).ToInt64()) / 1000) /
            featureSamples;
    }
    fmt::print(" + the other of {:.1f} bets in {:.0f} spins", extendBonus, 1 / paid.extendBonus);
    // Each feature adds its chance per paid spin times its mean worth in bets. A bonus of 30 bets
    // once in 100 spins, for example, adds 0.3 to the share.
    return paid.pay + paid.freeSpins * freeSpins + paid.bonus * bonus + paid.extendBonus * extendBonus;
}

// Its free spins come from the gauge, which the spins before fill: they are played as they come.
double ReturnOfAngelDemon(const Machine& machine, int spins) {
    // The gauge is carried from one spin to the next through paid and free spins alike, so the
    // spins cannot be sampled apart or out of order as ReturnOf does.
    RandomSource random(1);
    angel_demon::Gauge gauge;
    double paid = 0;
    int series = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = machine.Draw(random, {});
        paid += outcome.pay();
        const angel_demon::Step step = angel_demon::Advance(gauge, outcome.keys, false, false);
        gauge = step.gauge;
        if (!step.startsFreeSpins) continue;
        ++series;
        // Counting from 1 lets the last free spin be told to Advance, which then ends the series
        // and hands the gauge back to the paid spins.
        for (int free = 1; free <= angel_demon::kFreeSpins; ++free) {
            const Outcome won = machine.Draw(random, {true, 0});
            paid += won.pay();
            gauge = angel_demon::Advance(gauge, won.keys, true, free == angel_demon::kFreeSpins).gauge;
        }
    }
    fmt::print("free spins in {:.0f} spins", series ? double(spins) / series : 0.0);
    // Free spins add to what is paid but not to the divisor, because the player bets only on the
    // paid ones.
    return paid / machine.payUnit / spins;
}

// A respin follows the spin that won it, and pays on top.
double ReturnOfDiamondSpin(const Machine& machine, int spins) {
    // Any respin has to be worked out from the keys of the spin just drawn, so it is played inside
    // the loop instead of being sampled by itself.
    RandomSource random(1);
    double paid = 0;
    int respins = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = machine.Draw(random, {});
        paid += outcome.pay();
        if (const auto respin = diamond_spin::RespinOf(machine, outcome.keys, random)) {
            // The respin's pay already includes its multiple, as the test below checks, so it is
            // added as it is.
            paid += respin->pay;
            ++respins;
        }
    }
    fmt::print("a respin in {:.0f} spins", respins ? double(spins) / respins : 0.0);
    return paid / machine.payUnit / spins;
}

// Key 6 has to be in the centre cell, index 4. The first screen has it above and below the centre
// and wins nothing, and a screen of one reel is turned down too.
TEST(StandinDiamondSpin, ADiamondInTheMiddleRespinsTheLastReelOverTwoWildMiddles) {
    const Machine machine(PackedTables(), diamond_spin::kGame);
    RandomSource random(1);
    EXPECT_FALSE(diamond_spin::RespinOf(machine, {8, 1, 8, 6, 8, 6, 8, 2, 8}, random)) << "not in the middle";
    EXPECT_FALSE(diamond_spin::RespinOf(machine, {8, 1, 8}, random));
    const Keys trigger = {1, 8, 1, 8, 6, 8, 8, 3, 8};
    std::set<int> multiples;
    for (int draw = 0; draw < 200; ++draw) {
        const auto respin = diamond_spin::RespinOf(machine, trigger, random);
        ASSERT_TRUE(respin);
        // The first two reels are fixed in every respin, with wild 5 in their middle cells; what
        // varies is the last reel and the multiple.
        EXPECT_EQ(Keys(respin->keys.begin(), respin->keys.begin() + 6), (Keys{8, 5, 8, 8, 5, 8}));
        EXPECT_EQ(respin->pay, machine.Judge(respin->keys).pay() * respin->multiple);
        multiples.insert(respin->multiple);
    }
    // Equality checks both ways: in 200 draws each multiple from 2 to 5 has to turn up, and no
    // other may.
    EXPECT_EQ(multiples, (std::set<int>{2, 3, 4, 5}));
}

TEST(StandinAngelDemon, LightsTheBallsOfWingsAndTurnsTheAngelAtTheFifth) {
    using namespace angel_demon;
    // The parentheses matter: this is fifteen cells of key 11, where braces would give two cells,
    // 15 and 11.
    Keys keys(15, 11);
    keys[0] = kDemonWing;   // reel 0
    keys[13] = kDemonWing;  // reel 4
    keys[5] = kAngelWing;   // the other side's: no ball
    Step step = Advance(Gauge::Of(0), keys, false, false);
    // Bit 0 tells which side plays, 0 being the demon, and bits 1 to 5 are the balls of reels 0 to
    // 4. Wings on reels 0 and 4 therefore set bits 1 and 5.
    EXPECT_EQ(step.gauge.bits(), 0b100010);
    EXPECT_FALSE(step.startsFreeSpins);

    // The balls of reels 1 to 3 are already lit, and the wings on reels 0 and 4 add the two that
    // are still dark.
    step = Advance(Gauge::Of(0b011100), keys, false, false);
    EXPECT_TRUE(step.startsFreeSpins);
    EXPECT_EQ(step.gauge.bits(), 1) << "the angel plays, with no ball lit";

    keys[5] = kAngelWing;
    step = Advance(Gauge::Of(1), keys, true, false);
    // Cell 5 is on reel 1, whose ball is bit 2, and bit 0 stays set for the angel. The demon wings
    // still on the screen light nothing now.
    EXPECT_EQ(step.gauge.bits(), 0b000101) << "in free spins the angel's wings light balls";
    // The last free spin clears the gauge even when all five balls are lit, so nothing carries
    // over into the paid spins.
    step = Advance(Gauge::Of(0b111111), keys, true, true);
    EXPECT_TRUE(step.endsFreeSpins);
    EXPECT_EQ(step.gauge.bits(), 0) << "the demon is back, with no ball lit";
}

// Its jewels pay beside the lines, and its free spins are of the kind picked, here each as often.
double ReturnOfRidodirAdir(const Machine& machine, int spins) {
    using namespace ridodir_adir;
    RandomSource random(1);
    // One value is drawn for each jewel on the screen, and their pay, counted in bets, is brought
    // to pay units. Each call takes draws from the shared source, so calling it twice for one
    // screen would change the run.
    const auto payOf = [&](const Keys& keys) {
        const int64_t jewels = JewelPay(keys, DrawValues(random, int(std::ranges::count(keys, kJewel))));
        return double(machine.Judge(keys).pay()) + double(jewels * machine.payUnit);
    };
    double paid = 0;
    int series = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = machine.Draw(random, {});
        paid += payOf(outcome.keys);
        if (!outcome.winsFreeSpins()) continue;
        // The series alternate, beginning with added wilds: the first has an odd number and the
        // second an even one. The kinds count from 1, hence the index kind - 1 below.
        const int kind = ++series % 2 == 0 ? kRespinGame : kAddedWilds;
        const int count = machine.choiceCounts.at(kind - 1);
        for (int free = 0; free < count; ++free)
            paid += payOf(ForFreeGame(machine.Draw(random, {true, 0}).keys, kind, random));
    }
    fmt::print("free spins in {:.0f} spins", series ? double(spins) / series : 0.0);
    return paid / machine.payUnit / spins;
}

// Burning symbols pay as their partners, and burning reels beside the lines.
double ReturnOfBurningSeven(const Machine& machine, int spins) {
    // Paid spins may be ignited after the draw, but whether free spins follow is read from the
    // outcome as drawn. Free spins are paid as they fall, without igniting them.
    RandomSource random(1);
    double paid = 0;
    int series = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = machine.Draw(random, {});
        const std::optional<Keys> ignited = burning_seven::Ignited(random, outcome.keys);
        paid += double(burning_seven::PayOf(machine, PackedTables(), ignited.value_or(outcome.keys)));
        if (!outcome.winsFreeSpins()) continue;
        ++series;
        for (int free = 0; free < machine.freeSpinCount; ++free)
            paid +=
                double(burning_seven::PayOf(machine, PackedTables(), machine.Draw(random, {true, 0}).keys));
    }
    fmt::print("free spins in {:.0f} spins", series ? double(spins) / series : 0.0);
    return paid / machine.payUnit / spins;
}

// Its free spins' wins are multiplied, by the greater set in some series; its bonus is drawn as the stand-in
// draws it.
double ReturnOfLampofGinie(const Machine& machine, int spins) {
    using namespace lampof_ginie;
    // Features are played when they are won. The three sums stay apart so that the print shows
    // where the return comes from, and all are kept in pay units so that one divisor serves them.
    RandomSource random(1);
    const BigInteger bet = 1000;
    double paid = 0, free = 0, bonus = 0;
    int series = 0, bonuses = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = machine.Draw(random, {});
        paid += double(outcome.pay());
        if (outcome.winsBonus()) {
            ++bonuses;
            const auto drawn = DrawBonusResult(PackedTables(), {kGame, bet, 0, {}}, random);
            // The win is first divided by the bet of 1000 and then multiplied by payUnit, to match
            // the pays of the spins.
            bonus +=
                double(BigInteger::Parse(drawn->m_iResultBonusWinMoney).ToInt64()) / 1000 * machine.payUnit;
        }
        if (!outcome.winsFreeSpins()) continue;
        ++series;
        // Drawn once and held for the series: the same index chooses how its spins are drawn and
        // which set their multipliers come from.
        const int index = DrawIndex(random);
        for (int left = machine.choiceCounts.at(0); left > 0; --left) {
            const Outcome spun = machine.Draw(random, {true, index});
            // A multiplier is drawn only for a spin that pays. Drawing one for a loss as well
            // would leave the pay at zero but shift each draw after it.
            free += double(spun.pay()) * (spun.pay() > 0 ? DrawMultiplier(random, index) : 0);
            // Free spins won during a series lengthen it in place, on the same index, instead of
            // starting a new one.
            if (spun.winsFreeSpins()) left += machine.choiceCounts.at(0);
        }
    }
    const double unit = double(machine.payUnit) * spins;
    fmt::print("spins {:.3f} + free spins {:.3f}, in {:.0f} spins + bonus {:.3f}, in {:.0f} spins",
               paid / unit, free / unit, series ? double(spins) / series : 0.0, bonus / unit,
               bonuses ? double(spins) / bonuses : 0.0);
    return (paid + free + bonus) / unit;
}

// Its coins pay by their number, its free spins are of the option picked, each as often, and its bonus is
// drawn as the stand-in draws it.
double ReturnOfDoziveZazor(const Machine& machine, int spins) {
    using namespace dozive_zazor;
    RandomSource random(1);
    const BigInteger bet = 1000;
    // The outcome's pay already includes bucksPay, so that part is taken out before the coins are
    // paid by their number. With a pay of 70, of which 50 is bucksPay, and coins worth 3 bets at a
    // unit of 25, the result is 20 + 75 = 95.
    const auto payOf = [&](const Outcome& outcome) {
        return double(outcome.pay() - outcome.bucksPay) + double(CoinPay(outcome.keys)) * machine.payUnit;
    };
    double paid = 0, free = 0, bonus = 0;
    int series = 0, bonuses = 0;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = machine.Draw(random, {});
        paid += payOf(outcome);
        if (outcome.winsBonus()) {
            ++bonuses;
            const auto drawn = DrawBonusResult(PackedTables(), {kGame, bet, 0, {}}, random);
            bonus +=
                double(BigInteger::Parse(drawn->m_iResultBonusWinMoney).ToInt64()) / 1000 * machine.payUnit;
        }
        if (!outcome.winsFreeSpins()) continue;
        // Goes round the options in turn. With three of them the first series plays option 2, then
        // come 3 and 1. Adding 1 keeps the pick in the range from 1, which Draw and the index
        // below rely on.
        const int pick = ++series % std::ssize(machine.choiceCounts) + 1;
        for (int left = machine.choiceCounts.at(pick - 1); left > 0; --left) {
            const Outcome spun = machine.Draw(random, {true, pick});
            free += payOf(spun);
            if (spun.winsFreeSpins()) left += machine.choiceCounts.at(pick - 1);
        }
    }
    const double unit = double(machine.payUnit) * spins;
    fmt::print("spins {:.3f} + free spins {:.3f}, in {:.0f} spins + bonus {:.3f}, in {:.0f} spins",
               paid / unit, free / unit, series ? double(spins) / series : 0.0, bonus / unit,
               bonuses ? double(spins) / bonuses : 0.0);
    return (paid + free + bonus) / unit;
}

TEST(StandinBurningSeven, BurningSymbolsPayAsTheirPartnersAndBurningReelsBeside) {
    using namespace burning_seven;
    const Machine machine(PackedTables(), kGame);
    // Sevens on the middle line, burning on the first three reels; bells elsewhere, burning on reels 0 to 2.
    const Keys burning = {14, 2, 14, 14, 2, 14, 14, 2, 14, 13, 1, 11, 11, 1, 13};
    // Keys 2 and 14 are the burning forms of 1 and 13. A reel counts when all three of its cells
    // burn, which holds here for the first three.
    EXPECT_EQ(BurningReels(burning), 3);
    EXPECT_EQ(machine.Judge(Normal(burning)).runPay,
              machine.Judge(Keys{13, 1, 13, 13, 1, 13, 13, 1, 13, 13, 1, 11, 11, 1, 13}).runPay);
    // Three burning reels add 5 units to what the lines pay, four are worth 20 and five 50.
    EXPECT_EQ(burning_seven::PayOf(machine, PackedTables(), burning),
              machine.Judge(Normal(burning)).pay() + 5 * machine.payUnit);
    Keys four = burning;
    std::fill(four.begin() + 9, four.begin() + 12, uint8_t{2});
    EXPECT_EQ(BurningPay(PackedTables(), four), 20);
    EXPECT_EQ(BurningPay(PackedTables(), Keys(15, 2)), 50);
    Keys two = burning;
    // One cell that does not burn, the top of the third reel, is enough to take that reel out of
    // the count.
    two[6] = 13;
    EXPECT_EQ(BurningPay(PackedTables(), two), 0) << "two reels burn, and pay nothing of their own";
}

// A paid spin given a first reel of Tarzans keeps what it won: a result whose scatters won free spins, which
// the round holds at once, is not given the reel that would take one of them away.
TEST(StandinJungleKing, AGivenFirstReelOfTarzansNeverTakesAwayTheFreeSpinsWon) {
    using namespace jungle_king;
    const Machine machine(PackedTables(), kGame);
    constexpr uint8_t kVolcano = 12;
    // Reel-major, four cells a reel: one volcano on each of the first three reels.
    const Keys scatters = {kVolcano, 2, 3, 4, kVolcano, 5, 6, 7, kVolcano, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    const Keys plain = {2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3};
    ASSERT_TRUE(machine.Judge(scatters).winsFreeSpins());
    for (const Keys& keys : {scatters, plain}) {
        // A new source for each screen, so that both meet the scripted draw and any difference in
        // outcome comes from the keys alone.
        RandomSource random;
        random.Script({0});  // a draw that gives the reel
        const std::optional<Keys> series = SeriesOf(machine, random, keys);
        const Keys shown = Showable(machine, series.value_or(keys));
        // The shown screen must win free spins exactly when the drawn one did, whether or not a
        // reel was given.
        EXPECT_EQ(machine.Judge(shown).winsFreeSpins(), machine.Judge(keys).winsFreeSpins())
            << testing::PrintToString(keys);
        // The plain screen has to start a series and the one with volcanoes must not, so the test
        // would also fail if no reel were ever given.
        EXPECT_EQ(StartsSeries(shown), !machine.Judge(keys).winsFreeSpins()) << testing::PrintToString(keys);
    }
}

TEST(StandinDodarIzira, PigsOnTheFirstThreeReelsPayTheirMultipliersAndBanksFillTheGauge) {
    using namespace dodar_izira;
    // The pigs are key 11, on reels 0, 1, 2 and 4.
    const Keys three = {11, 1, 2, 3, 11, 4, 5, 6, 11, 7, 8, 1, 2, 3, 11};
    EXPECT_TRUE(Multiplies(three, 3));
    RandomSource random(1);
    const std::vector<int> drawn = DrawMultipliers(random, three);
    ASSERT_EQ(drawn.size(), 4u) << "one for each pig, the fifth reel's too";
    // The multipliers are in tenths of the bet: 10 + 20 + 50 + 200 = 280, and 280 * 1000 / 10 =
    // 28000. The fifth reel's pig counts as well once the first three reels have theirs.
    EXPECT_EQ(PigWin(three, 3, {10, 20, 50, 200}, 1000), BigInteger(28000));
    Keys gap = three;
    // Cell 4 holds the only pig of the second reel. Without it nothing pays, though pigs remain on
    // other reels.
    gap[4] = 1;
    EXPECT_FALSE(Multiplies(gap, 3));
    EXPECT_EQ(PigWin(gap, 3, {10, 20, 50}, 1000), BigInteger(0));
    for (const auto& [gauge, bonuses, after] :
         {std::tuple{0, 0, 0}, {0, 2, 20}, {80, 2, 90}, {90, 1, 90}, {40, 3, 100}}) {
        // Two banks add 20 to an empty gauge but take it no higher than 90, and three fill it to
        // 100 from 40 at once.
        EXPECT_EQ(GaugeAfter(gauge, bonuses), after) << gauge << " " << bonuses;
    }
}

// Its bucks pay the jackpot of their count; free spins are played as they come.
double ReturnOfNineJackpot(const Machine& machine, int spins) {
    RandomSource random(1);
    double paid = 0;
    int series = 0;
    for (int spin = 0; spin < spins; ++spin) {
        // Draw's outcome goes through Paid for both paid and free spins, as that is the step which
        // sets the jackpot pay.
        const Outcome outcome = nine_jackpot::Paid(machine, machine.Draw(random, {}));
        paid += double(outcome.pay());
        if (!outcome.winsFreeSpins()) continue;
        ++series;
        for (int free = 0; free < machine.freeSpinCount; ++free)
            paid += double(nine_jackpot::Paid(machine, machine.Draw(random, {true, 0})).pay());
    }
    fmt::print("free spins in {:.0f} spins", series ? double(spins) / series : 0.0);
    return paid / machine.payUnit / spins;
}

TEST(StandinNineJackpot, FiveBucksOrMoreWinTheJackpotOfTheirCount) {
    using namespace nine_jackpot;
    const Machine machine(PackedTables(), kGame);
    // Plain and wild bucks count together, wherever they stand: the second screen has four plain
    // ones and one wild, which makes five and wins 10. Four win nothing, six win 25 and nine win
    // 1000.
    const struct {
        Keys keys;
        int jackpot;
    } cases[] = {
        {{kBucks, 1, kBucks, 2, kBucks, 3, kBucks, 4, 5}, 0},
        {{kBucks, 1, kBucks, 2, kBucks, 3, kBucks, kBucksWild, 5}, 10},
        {{kBucks, kBucks, kBucks, kBucks, kBucks, kBucks, 1, 2, 3}, 25},
        {Keys(9, kBucks), 1000},
        {Keys(9, kBucksWild), 1000},
    };
    for (const auto& [keys, jackpot] : cases) {
        EXPECT_EQ(JackpotOf(keys), jackpot) << testing::PrintToString(keys);
        const Outcome outcome = Paid(machine, machine.Judge(keys));
        EXPECT_EQ(outcome.bucksPay, int64_t{jackpot} * machine.payUnit) << testing::PrintToString(keys);
    }
}

// Its bars pay more than their rows, and the wilds that stand in for the first two wheels multiply the cash
// wheel's prizes.
double ReturnOfZazoduveZuru(const Machine& machine, int spins) {
    RandomSource random(1);
    double paid = 0;
    // The screens that won the bonus are kept because its prizes depend on the wilds in them, so
    // the bonus has to be drawn from real triggers.
    std::vector<Keys> triggers;
    for (int spin = 0; spin < spins; ++spin) {
        const Outcome outcome = zazoduve_zuru::Paid(machine, machine.Draw(random, {}));
        paid += double(outcome.pay()) / machine.payUnit;
        if (outcome.winsBonus()) triggers.push_back(outcome.keys);
    }
    const BigInteger bet = 1000;
    const int draws = spins / 8;
    double bonus = 0;
    // Goes through the triggers in turn as often as needed. With none there is nothing to draw,
    // and the check for empty has to come before the remainder by their number.
    for (int draw = 0; draw < draws && !triggers.empty(); ++draw) {
        const Keys trigger =
            zazoduve_zuru::StandInWilds(random, triggers[draw % triggers.size()], machine.rows());
        const std::optional<RESULT_SLOT_BONUS> drawn =
            DrawBonusResult(PackedTables(), {zazoduve_zuru::kGame, bet, 0, trigger}, random);
        bonus += double(BigInteger::Parse(drawn.value().m_iResultBonusWinMoney).ToInt64()) / 1000 / draws;
    }
    const double chance = double(triggers.size()) / spins;
    fmt::print("spins {:.3f} + a bonus of {:.1f} bets in {:.0f} spins", paid / spins, bonus, 1 / chance);
    // The spins were already turned into bets as they were added, so no payUnit is left to divide
    // by.
    return paid / spins + chance * bonus;
}

// A paid spin may be given a run of honey reels, and it is then judged anew before Paid adds the
// jackpot. The picks are drawn once for each series and set both its length and the multiplier of
// all its spins.
double ReturnOfHoneyBee(const Machine& machine, int spins) {
    RandomSource random(1);
    double paid = 0;
    int series = 0;
    for (int spin = 0; spin < spins; ++spin) {
        Outcome outcome = machine.Draw(random, {});
        if (const auto keys = honey_bee::RunGivenTo(machine, random, outcome.keys))
            outcome = machine.Judge(*keys);
        outcome = honey_bee::Paid(machine, std::move(outcome));
        paid += double(outcome.pay());
        if (!outcome.winsFreeSpins()) continue;
        ++series;
        const std::vector<int> picks = honey_bee::DrawPicks(random);
        for (int free = 0; free < honey_bee::FreeSpinsOf(picks); ++free)
            paid += double(honey_bee::Paid(machine, machine.Draw(random, {true, 0})).pay()) *
                    honey_bee::MultiplierOf(picks);
    }
    fmt::print("free spins in {:.0f} spins", series ? double(spins) / series : 0.0);
    return paid / machine.payUnit / spins;
}

TEST(StandinHoneyBee, ReelsFullOfHoneySideBySideWinTheJackpotOfTheirNumber) {
    using namespace honey_bee;
    const Machine machine(PackedTables(), kGame);
    // Four rows a reel; 14 to 19 are the honey.
    const Keys plain = {1, 2, 3, 4};
    const Keys honey = {14, 15, 16, 19};
    // Builds a screen of one reel for each flag, filled with honey where the flag is true.
    const auto screen = [&](std::initializer_list<bool> full) {
        Keys keys;
        for (const bool isHoney : full)
            keys.insert(keys.end(), (isHoney ? honey : plain).begin(), (isHoney ? honey : plain).end());
        return keys;
    };
    // The full reels have to be neighbours: four of them split by a plain reel are two pairs and
    // win nothing, while three in a row win 20 wherever they begin. In the last case one cell of
    // key 13 spoils the first reel, which leaves two.
    const struct {
        Keys keys;
        int jackpot;
    } cases[] = {
        {screen({true, true, false, true, true}), 0},
        {screen({false, true, true, true, false}), 20},
        {screen({true, true, true, true, false}), 100},
        {screen({true, true, true, true, true}), 500},
        {[&] {
             Keys keys = screen({true, true, true, false, false});
             keys[2] = 13;
             return keys;
         }(),
         0},
    };
    for (const auto& [keys, jackpot] : cases) {
        EXPECT_EQ(Paid(machine, machine.Judge(keys)).bucksPay, int64_t{jackpot} * machine.payUnit)
            << testing::PrintToString(keys);
    }
}

// The strips hold too little honey side by side for a reel full of it, so the servers give some paid spins a
// run of such reels; a result whose scatters won free spins, which the round holds at once, keeps them.
TEST(StandinHoneyBee, AGivenRunOfHoneyWinsItsJackpotButNeverTakesAwayTheFreeSpinsWon) {
    using namespace honey_bee;
    const Machine machine(PackedTables(), kGame);
    constexpr uint8_t kDaisy = 20;
    // Reel-major, four cells a reel: a daisy on each of the first three reels.
    const Keys scatters = {kDaisy, 2, 3, 4, kDaisy, 5, 6, 7, kDaisy, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    const Keys plain = {2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3};
    ASSERT_TRUE(machine.Judge(scatters).winsFreeSpins());
    // The plain screen must begin without any honey reel, or the run and the first changed cell
    // below would not show what was given.
    ASSERT_EQ(RunOf(plain, machine.rows()), 0);

    // The draws: whether a run is given, its length, and its first reel.
    const struct {
        // The scripted lengths 50, 9 and 0 lead to runs of 3, 4 and 5 reels, so smaller draws give
        // longer runs. A first of 2 puts the run of three on reels 2 to 4, the last place where it
        // fits.
        double length;
        double first;
        int run;
        int jackpot;
    } cases[] = {{50, 2, 3, 20}, {9, 1, 4, 100}, {0, 0, 5, 500}};
    for (const auto& [length, first, run, jackpot] : cases) {
        RandomSource random;
        random.Script({0, length, first});
        const std::optional<Keys> given = RunGivenTo(machine, random, plain);
        ASSERT_TRUE(given) << run << " reels";
        EXPECT_EQ(RunOf(*given, machine.rows()), run);
        // The first cell that differs from the plain screen is the top of the first given reel:
        // with four rows and a first of 2, cell 8.
        EXPECT_EQ(std::ranges::mismatch(*given, plain).in1 - given->begin(),
                  static_cast<int>(first) * machine.rows())
            << run;
        EXPECT_EQ(Paid(machine, machine.Judge(*given)).bucksPay, int64_t{jackpot} * machine.payUnit) << run;
    }

    RandomSource random;
    // One scripted draw for each of the two calls below, so their order matters: the 0 would give
    // a run, and only the free spins already won hold it back.
    random.Script({0, kRunsPerMille});
    EXPECT_FALSE(RunGivenTo(machine, random, scatters)) << "the free spins stay";
    EXPECT_FALSE(RunGivenTo(machine, random, plain)) << "a draw that gives none";
}

TEST(StandinHoneyBee, ThePicksAreAtMostNineAndHoldSomeSpins) {
    using namespace honey_bee;
    RandomSource random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 2000; ++draw) {
        const std::vector<int> picks = DrawPicks(random);
        ASSERT_LE(picks.size(), size_t{kMostPicks});
        ASSERT_GT(FreeSpinsOf(picks), 0);
        seen.insert(picks.begin(), picks.end());
    }
    // Every kind of pick has to appear within the 2000 draws, and no other number may.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 10, 11}));
    // The picks 2 and 5 are spins and add up to 7; 10 and 11 add no spins and go into the
    // multiplier instead.
    EXPECT_EQ(FreeSpinsOf({2, 10, 5, 11}), 7);
    EXPECT_EQ(MultiplierOf({2, 10, 5, 11}), 6);
}

// Each of a few shards takes every so many machines, so that the machines' spins are spread over the run.
constexpr int kReturnShards = 8;

// The parameter is the number of the shard, from 0 to kReturnShards - 1.
class MachineReturn : public testing::TestWithParam<int> {};

// SPINS=1000000 gives figures to tune a machine by.
TEST_P(MachineReturn, LiesBetween90And98Percent) {
    const char* spins = std::getenv("SPINS");
    const std::vector<GameRow>& rows = PackedTables().Rows<GameRow>();
    // Shard 3, for example, takes rows 3, 11, 19 and so on. Together the shards cover each row
    // once, whatever the length of the table.
    for (size_t index = static_cast<size_t>(GetParam()); index < rows.size(); index += kReturnShards) {
        const int id = rows[index].id;
        fmt::print("machine {}: ", id);
        const Machine machine(PackedTables(), id);
        // The number has to be well above zero, because the estimators divide by it and ReturnOf
        // shares an eighth of it among a machine's options. Text that holds no number becomes 0.
        const int count = spins ? std::atoi(spins) : 60'000;
        // Machines whose features carry over between spins or follow from a particular screen have
        // an estimator of their own. Those that only change a single spin pass that change to
        // ReturnOf, and an id without a case here is sampled as drawn.
        const double share =
            id == angel_demon::kGame     ? ReturnOfAngelDemon(machine, count)
            : id == diamond_spin::kGame  ? ReturnOfDiamondSpin(machine, count)
            : id == ridodir_adir::kGame  ? ReturnOfRidodirAdir(machine, count)
            : id == burning_seven::kGame ? ReturnOfBurningSeven(machine, count)
            : id == lampof_ginie::kGame  ? ReturnOfLampofGinie(machine, count)
            : id == dodar_izira::kGame
                ? ReturnOf(id, machine, count,
                           [&](Outcome outcome, RandomSource& random) {
                               const auto multipliers = dodar_izira::DrawMultipliers(random, outcome.keys);
                               // Added to bucksPay so that pay(), which ReturnOf sums, includes
                               // the pigs. The bet passed is payUnit, which gives the win in the
                               // same unit as the other pays.
                               outcome.bucksPay += dodar_izira::PigWin(outcome.keys, machine.rows(),
                                                                       multipliers, machine.payUnit)
                                                       .ToInt64();
                               return outcome;
                           })
            : id == dozive_zazor::kGame  ? ReturnOfDoziveZazor(machine, count)
            : id == nine_jackpot::kGame  ? ReturnOfNineJackpot(machine, count)
            : id == honey_bee::kGame     ? ReturnOfHoneyBee(machine, count)
            : id == zazoduve_zuru::kGame ? ReturnOfZazoduveZuru(machine, count)
            : id == raroze_vuziv::kGame
                ? ReturnOf(
                      id, machine, count,
                      [&](Outcome outcome, RandomSource& random) {
                          // A paid spin is staged with the default mode, a free one with the mode
                          // it was drawn in.
                          return raroze_vuziv::Staged(machine, random, {}, std::move(outcome));
                      },
                      [&](Outcome outcome, RandomSource& random, SpinMode mode) {
                          return raroze_vuziv::Staged(machine, random, mode, std::move(outcome));
                      })
            : id == jungle_king::kGame
                ? ReturnOf(id, machine, count,
                           [&](Outcome outcome, RandomSource& random) {
                               const auto keys = jungle_king::SeriesOf(machine, random, outcome.keys);
                               // A given series replaces the screen, so its pay and its wins are
                               // judged from the new keys; without one the outcome stays as drawn.
                               return keys ? machine.Judge(jungle_king::Showable(machine, *keys)) : outcome;
                           })
            : id == christmas_gifts::kGame
                ? ReturnOf(id, machine, count,
                           [&](Outcome outcome, RandomSource& random) {
                               const auto keys = christmas_gifts::GoldWildsOf(machine, random, outcome.keys);
                               return keys ? machine.Judge(*keys) : outcome;
                           })
                : ReturnOf(id, machine, count);
        fmt::print(" = {:.3f}\n", share);
        // The middle of the range and half its width: 0.94 - 0.04 = 0.90 and 0.94 + 0.04 = 0.98.
        EXPECT_NEAR(share, 0.94, 0.04) << "machine " << id;
    }
}

// Range leaves out its end, so this makes eight tests, for shards 0 to 7, which a test runner can
// run side by side.
INSTANTIATE_TEST_SUITE_P(, MachineReturn, testing::Range(0, kReturnShards));

}  // namespace
