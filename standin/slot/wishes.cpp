/*
 * Keeps a queue of wished-for spins for each user and finds outcomes that match them. The queues
 * live in the casino's state under the user number; TakeWish removes the front one, and
 * PutBackWish returns it there so that the order holds. Fulfil judges given keys directly and
 * otherwise draws from the machine until Grants accepts an outcome.
 */
#include "standin/slot/wishes.h"

#include <deque>

#include "standin/core/casino.h"

namespace standin {
namespace {

constexpr int kMostDraws = 100'000;
constexpr int kDrawsForACloserWin = 20'000;
constexpr double kCloseEnough = 1.2;

struct Wishes {
    std::map<int64_t, std::deque<SpinWish>> byUsn;
};

bool Grants(const Outcome& outcome, const SpinWish& wish, int payUnit) {
    using enum SpinWish::Kind;
    switch (wish.kind) {
        case Loss: return !outcome.startsFeature() && outcome.pay() == 0;
        case Win:
            // The pay is checked against zero as well, since a wish for 0 times would otherwise
            // accept a losing spin.
            return !outcome.startsFeature() && outcome.pay() > 0 && outcome.pay() >= wish.times * payUnit;
        case FreeSpins: return outcome.scatters == Outcome::kTrigger && outcome.runPay == 0;
        case Bonus: return outcome.winsBonus() && outcome.runPay == 0;
        case ExtendBonus: return outcome.winsExtendBonus() && !outcome.winsBonus() && outcome.runPay == 0;
        default: return !outcome.startsFeature();
    }
}

}  // namespace

void QueueWish(Account& account, SpinWish wish) {
    account.casino.State<Wishes>().byUsn[account.usn].push_back(std::move(wish));
}

std::optional<SpinWish> TakeWish(Account& account) {
    std::deque<SpinWish>& queue = account.casino.State<Wishes>().byUsn[account.usn];
    if (queue.empty()) return std::nullopt;
    SpinWish wish = std::move(queue.front());
    queue.pop_front();
    return wish;
}

void PutBackWish(Account& account, SpinWish wish) {
    account.casino.State<Wishes>().byUsn[account.usn].push_front(std::move(wish));
}

std::optional<Outcome> Fulfil(const SpinWish& wish, const Machine& machine, RandomSource& random,
                              SpinMode mode) {
    if (wish.kind == SpinWish::Kind::Keys) return machine.Judge(wish.keys);

    std::optional<Outcome> least;
    // The limit shrinks once a win is in hand. One first found at draw 5,000 is improved on up to
    // draw 20,000; one found at 50,000 ends the search.
    for (int draw = 0; draw < (least ? kDrawsForACloserWin : kMostDraws); ++draw) {
        Outcome outcome = machine.Draw(random, mode);
        if (!Grants(outcome, wish, machine.payUnit)) continue;
        // For 3 times with a pay unit of 100, a pay of 350 is returned at once, being under about
        // 360, while 500 is only kept as the least so far.
        if (wish.kind != SpinWish::Kind::Win || outcome.pay() <= wish.times * kCloseEnough * machine.payUnit)
            return outcome;
        if (!least || outcome.pay() < least->pay()) least = std::move(outcome);
    }
    return least;
}

}  // namespace standin
