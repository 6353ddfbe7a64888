#pragma once

#include <optional>

#include "standin/slot/machine.h"

namespace standin {

class Account;

// What a spin is made to show. But for given keys, the strips are drawn again until they show it.
struct SpinWish {
    enum class Kind { Loss, Win, NoFeature, FreeSpins, Bonus, ExtendBonus, Keys };

    Kind kind = Kind::Loss;
    double times = 0;
    Keys keys{};
    std::vector<int> faces{};
    std::optional<int> wheelValue{};  // where the bonus game is a wheel that the server stops
};

inline SpinWish Loss() {
    return {SpinWish::Kind::Loss};
}
// At least so many times the bet, and as little more as the machine can pay. It starts no feature.
inline SpinWish WinOf(double times) {
    return {SpinWish::Kind::Win, times};
}
inline SpinWish NoFeature() {
    return {SpinWish::Kind::NoFeature};
}
// With no win on lines or ways.
inline SpinWish FreeSpins() {
    return {SpinWish::Kind::FreeSpins};
}
// Likewise. Without faces the wheels are left to chance.
inline SpinWish Bonus(std::vector<int> faces = {}) {
    return {.kind = SpinWish::Kind::Bonus, .faces = std::move(faces)};
}
// Three extend-bonus symbols, with no win on lines or ways; the wheel of their bonus game, if given, stops on
// that value.
inline SpinWish ExtendBonus(std::optional<int> wheelValue = std::nullopt) {
    return {.kind = SpinWish::Kind::ExtendBonus, .wheelValue = wheelValue};
}
inline SpinWish GivenKeys(Keys keys) {
    return {.kind = SpinWish::Kind::Keys, .keys = std::move(keys)};
}

// For the account's next spins, paid or free, in this order.
void QueueWish(Account& account, SpinWish wish);
std::optional<SpinWish> TakeWish(Account& account);
// Back at the front, for a spin that had to show something else.
void PutBackWish(Account& account, SpinWish wish);

// None when the machine cannot show it.
std::optional<Outcome> Fulfil(const SpinWish& wish, const Machine& machine, RandomSource& random,
                              SpinMode mode);

}  // namespace standin
