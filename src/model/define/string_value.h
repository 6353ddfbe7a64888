#pragma once

#include <array>
#include <string>

namespace Define::StringValue {

// The units of shortened amounts, from a million up in steps of a thousand.
inline constexpr std::array MONEYSTRING{"M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg",
                                        "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                                        "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

// By grade; 0 is no jackpot.
inline constexpr std::array JACKPOT_GRADE_TEXT{"", "Mini", "Midi", "Maxi", "Mega", "Vorin"};
inline constexpr std::array JACKPOT_GRADE_COLORCODE{"",         "[c8f53a]", "[3bc1ff]",
                                                    "[7d70ff]", "[ff5910]", "[ff2285]"};

inline constexpr std::array DRINK_NAME{"Coke", "Orange Juice", "Coffee", "Beer", "Lime Mojito"};

// The stored count of how often the top bar has shown the reserve reward.
inline constexpr const char* MILEAGE_COUNT = "MILEAGE_COUNT";

std::string SUPPORT_EMAIL();

}  // namespace Define::StringValue

// Links on the hosts of GameConfig.
namespace Define::SupportValue {

// A format: {0} is the picture's name, {1} the value shown.
std::string FACEBOOK_SARED_STORE_URL();
// The folder of those pictures.
std::string FACEBOOK_SARED_URL_BASE();
std::string WEB_PRIVACY();
std::string WEB_SERVICE();

}  // namespace Define::SupportValue

namespace Define::Server {

inline constexpr const char* CONFIG_CLIENT_VERSION = "v0.1.0";

}  // namespace Define::Server
