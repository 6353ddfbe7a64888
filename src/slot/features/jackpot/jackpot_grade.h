#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/define/string_value.h"
#include "platform/core/enum_names.h"

// The five progressive jackpots, from the smallest up.
NAMED_ENUM(eJackPotGrade, uint8_t, eJackPotGrade_None, eJackPotGrade_Mini, eJackPotGrade_Midi,
           eJackPotGrade_Maxi, eJackPotGrade_Mega, eJackPotGrade_Vorin, eJackPotGrade_Total);

inline constexpr std::array kJackpotGrades{
    eJackPotGrade::eJackPotGrade_Mini, eJackPotGrade::eJackPotGrade_Midi, eJackPotGrade::eJackPotGrade_Maxi,
    eJackPotGrade::eJackPotGrade_Mega, eJackPotGrade::eJackPotGrade_Vorin};

// "Mini" to "Vorin".
inline std::string_view NameOf(eJackPotGrade grade) {
    return Define::StringValue::JACKPOT_GRADE_TEXT.at(static_cast<size_t>(grade));
}

// A value for each grade, after one for "none". Any other grade throws.
template <class T>
struct ByGrade {
    constexpr T& operator[](eJackPotGrade grade) { return values.at(static_cast<size_t>(grade)); }
    constexpr const T& operator[](eJackPotGrade grade) const { return values.at(static_cast<size_t>(grade)); }

    std::array<T, static_cast<size_t>(eJackPotGrade::eJackPotGrade_Total)> values{};
};
