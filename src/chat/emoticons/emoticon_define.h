#pragma once

#include <string>
#include <string_view>

#include "model/define/const_value.h"
#include "model/define/emoticon_enums.h"
#include "platform/core/handle.h"

class Node;

namespace EmoticonDefine {

inline constexpr std::string_view kPack = "ui/emoticon";
inline constexpr std::string_view kColorSetting = "EMOTICON_COLOR";
inline constexpr int kColorCount = static_cast<int>(EMOTICONCOLOR::END);
inline constexpr auto _tabColor = Define::ConstValue::EmoticonColor;

constexpr bool IsColor(EMOTICONCOLOR color) {
    return color >= EMOTICONCOLOR::YGreen && color < EMOTICONCOLOR::END;
}

// The sprites of atlas Emoticon_Animation_2 that an emoticon wears in a colour; both hands wear the same.
struct Outfit {
    std::string body;
    std::string hand;
};
Outfit OutfitOf(EMOTICONINDEX emoticon, EMOTICONCOLOR color);

// Gives the parts "Body", "Hand_1" and "Hand_2" below `figure` their sprites. It may lack any of them.
void Dress(Handle<Node> figure, EMOTICONINDEX emoticon, EMOTICONCOLOR color);

}  // namespace EmoticonDefine
