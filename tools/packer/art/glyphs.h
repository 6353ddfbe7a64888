#pragma once

#include <string>
#include <string_view>

#include "packer/core/source.h"

namespace packer {

// A line of text as a path, so that its extent is exact and no installed font can change its look.
struct Lettering {
    std::string path;  // y down, from the start of the baseline, in thousandths of the font size
    double left = 0, top = 0, right = 0, bottom = 0;
};

// `font` is "lato", "lato-italic", "lobster" or "dejavu".
Lettering OutlineText(Origin origin, std::string_view font, std::string_view text);

// One emoji, which may be a sequence of characters, as the data URI of a picture of these proportions.
std::string EmojiUri(Origin origin, std::string_view emoji);
constexpr double kEmojiAspect = 136.0 / 128.0;

}  // namespace packer
