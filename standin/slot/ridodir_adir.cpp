#include "standin/slot/ridodir_adir.h"

#include <algorithm>
#include <numeric>

#include "standin/slot/play.h"

namespace standin::ridodir_adir {
namespace {

// What a jewel is worth, in bets, and how often. 10, 25 and 50 are the mini, minor and major jackpots.
struct Value {
    int bets;
    int weight;
};
constexpr Value kValues[] = {{1, 300}, {2, 220}, {3, 150}, {4, 100}, {5, 70}, {6, 45},
                             {7, 30},  {8, 22},  {9, 16},  {10, 20}, {25, 6}, {50, 2}};

constexpr int kMostJewelsOfTheRespinGame = 9;
constexpr int kMostAddedWilds = 3;

struct SpinWishes {
    bool forbidsFeature = false;  // the spin was asked for a win, a loss or nothing special
};

bool IsOrdinary(uint8_t key) {
    return key != kWild && key != kScatter && key != kJewel;
}

// The places of the keys that may give way, in a random order.
std::vector<int> Ordinary(const Keys& keys, RandomSource& random, int firstReel, int rows) {
    std::vector<int> places;
    for (int place = firstReel * rows; place < std::ssize(keys); ++place) {
        if (IsOrdinary(keys[place])) places.push_back(place);
    }
    for (int i = std::ssize(places) - 1; i > 0; --i) std::swap(places[i], places[random.Range(0, i + 1)]);
    return places;
}

void NoteWish(const SpinRequested& request) {
    const SlotSeat& seat = request.seat;
    if (seat.room.kind.machine != kGame) return;
    seat.session.State<SpinWishes>().forbidsFeature =
        request.wish && request.wish->kind != SpinWish::Kind::Keys;
    // The pick comes with the first free spin, which has already counted the picked kind's spins.
    Round& round = seat.round;
    if (request.selectFreeSpinIndex == 0 || round.freeSpinsLeft == 0 || round.gauge != 0) return;
    round.gauge = request.selectFreeSpinIndex;
}

// The first `key` gives way to the ordinary key that pays on the lines as it did.
void GiveWay(const SlotSeat& seat, uint8_t key) {
    Keys& keys = seat.round.keys;
    const auto place = std::ranges::find(keys, key) - keys.begin();
    const int64_t pay = seat.machine.Judge(keys).runPay;
    for (uint8_t ordinary = 1; ordinary < kWild; ++ordinary) {
        Keys tried = keys;
        tried[place] = ordinary;
        if (seat.machine.Judge(tried).runPay != pay) continue;
        keys = std::move(tried);
        return;
    }
    keys[place] = 1;
}

// A spin that was asked for something else keeps its jewels short of six. One that is held and respun has no
// scatter, which the reels cannot show while jewels are held; where the scatters win free spins, the jewels
// give way instead.
void KeepToWhatIsShown(const SlotSeat& seat, bool forbidsFeature) {
    Keys& keys = seat.round.keys;
    const bool winsFreeSpins = seat.round.scatters >= Outcome::kTrigger;
    while ((forbidsFeature || winsFreeSpins) && std::ranges::count(keys, kJewel) >= kJewelsThatPay)
        GiveWay(seat, kJewel);
    while (std::ranges::count(keys, kJewel) >= kJewelsThatPay && std::ranges::count(keys, kScatter) > 0)
        GiveWay(seat, kScatter);
}

void DrawJewels(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    RandomSource& random = seat.session.casino.random;
    const bool forbidsFeature = seat.session.State<SpinWishes>().forbidsFeature;
    if (round.isFree && !forbidsFeature) round.keys = ForFreeGame(round.keys, round.gauge, random);
    KeepToWhatIsShown(seat, forbidsFeature);

    const Outcome outcome = seat.machine.Judge(round.keys);
    round.scatters = outcome.scatters;
    round.multipliers = DrawValues(random, static_cast<int>(std::ranges::count(round.keys, kJewel)));
    round.win = seat.machine.Win(outcome, round.bet) + round.bet * JewelPay(round.keys, round.multipliers);
    if (round.isFree && round.freeSpinsLeft == 0) round.gauge = 0;
}

const Handlers kRidodirAdirHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(DrawJewels),
};

}  // namespace

std::vector<int> DrawValues(RandomSource& random, int count) {
    const int total = std::accumulate(std::begin(kValues), std::end(kValues), 0,
                                      [](int sum, const Value& value) { return sum + value.weight; });
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        int draw = random.Range(0, total);
        for (const Value& value : kValues) {
            draw -= value.weight;
            if (draw >= 0) continue;
            values.push_back(value.bets);
            break;
        }
    }
    return values;
}

int64_t JewelPay(const Keys& keys, const std::vector<int>& values) {
    const auto jewels = std::ranges::count(keys, kJewel);
    if (jewels < kJewelsThatPay) return 0;
    const int64_t sum = std::accumulate(values.begin(), values.end(), int64_t{0});
    return jewels == std::ssize(keys) ? sum + kGrand : sum;
}

Keys ForFreeGame(Keys keys, int kind, RandomSource& random) {
    constexpr int kRows = 3;
    if (kind == kRespinGame) {
        const int wanted = random.Range(kJewelsThatPay, kMostJewelsOfTheRespinGame + 1);
        for (const int place : Ordinary(keys, random, 0, kRows)) {
            if (std::ranges::count(keys, kJewel) >= wanted) break;
            keys[place] = kJewel;
        }
    } else if (kind == kAddedWilds) {
        const std::vector<int> places = Ordinary(keys, random, 1, kRows);
        const int added = std::min<int>(random.Range(1, kMostAddedWilds + 1), std::ssize(places));
        for (int i = 0; i < added; ++i) keys[places[i]] = kWild;
    }
    return keys;
}

}  // namespace standin::ridodir_adir
