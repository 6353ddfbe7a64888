#pragma once

#include <string_view>

// The looks of a symbol. Where it has an animator, these name its states.
namespace SYMBOL_ANIMATION_TYPE {

inline constexpr std::string_view DEFAULT = "DEFAULT";
inline constexpr std::string_view BLUR = "BLUR";
inline constexpr std::string_view END = "END";
inline constexpr std::string_view PAYLINE = "PAYLINE";
inline constexpr std::string_view APPEAR = "APPEAR";
inline constexpr std::string_view EFFECT = "EFFECT";
inline constexpr std::string_view PAYLINE2 = "PAYLINE2";
inline constexpr std::string_view BOMB = "BOMB";
inline constexpr std::string_view TAKE = "TAKE";
inline constexpr std::string_view ONLY_PAYLINE = "ONLY_PAYLINE";
inline constexpr std::string_view DIVIDEND = "DIVIDEND";
inline constexpr std::string_view DISABLED = "DISABLED";

}  // namespace SYMBOL_ANIMATION_TYPE
