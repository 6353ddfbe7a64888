/*
 * Looks up states by name and works out a track's value between its keys.
 */
#include "platform/scene/animation/animator_controller.h"

#include <algorithm>

#include "platform/core/names.h"
#include "platform/core/vector.h"

const AnimationTrack::Key& AnimationTrack::KeyAt(float time) const {
    // Needs the keys in order of time; of several at one time, the last is found.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? *next : *(next - 1);
}

std::array<float, 4> AnimationTrack::NumbersAt(float time) const {
    const Key& from = KeyAt(time);
    // Before the first key and from the last one on, the value stands still.
    if (&from == &keys.back() || time <= from.time) return from.numbers;
    const Key& to = *(&from + 1);
    // Keys at 0.2 and 0.6 give 0.25 at time 0.3, before easing.
    const float progress = Eased(to.ease, (time - from.time) / (to.time - from.time));
    std::array<float, 4> numbers;
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = LerpUnclamped(from.numbers[i], to.numbers[i], progress);
    return numbers;
}

Ref<const AnimatorState> AnimatorController::FindState(std::string_view stateName) const {
    const auto found =
        std::ranges::find_if(states, [&](const auto& state) { return SameName(state->name, stateName); });
    return found == states.end() ? nullptr : *found;
}
