#pragma once

#include <cstdint>
#include <utility>

// A moment at which a routine asks to be resumed.
struct Wait {
    enum class Kind : uint8_t { NextFrame, GameTime, RealTime, FixedStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;

    bool operator==(const Wait&) const = default;
};

inline constexpr Wait NextFrame{};
inline constexpr Wait NextFixedStep{Wait::Kind::FixedStep};
inline constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};

// Game time, which follows the time scale. Even zero seconds last until the next frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

template <class Predicate>
struct [[nodiscard]] Condition {
    Predicate holds;
};

// Tests at once and then every frame. The predicate may capture the routine's locals by reference.
template <class Predicate>
auto WaitUntil(Predicate holds) {
    return Condition<Predicate>{std::move(holds)};
}

template <class Predicate>
auto WaitWhile(Predicate holds) {
    return WaitUntil([holds = std::move(holds)]() mutable { return !holds(); });
}
