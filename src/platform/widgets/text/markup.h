#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

// A label's markup: [rrggbb] or [rrggbbaa] up to [-]; [b], [i], [u], [s], [sub] and [sup] up to [/b] and so
// on. Anything else in brackets is text.
namespace UxText {

struct Style {
    Color color;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    bool isStruck = false;
    bool isSubscript = false;
    bool isSuperscript = false;
    // Some tag, of whatever kind, comes earlier in the text.
    bool followsTag = false;
};

struct StyledCharacter {
    char32_t code = 0;
    // In bytes, into the text as it was given.
    uint32_t offset = 0;
    Style style;
};

// Replaces `characters` with those that the text shows, line feeds included.
void Parse(std::string_view text, bool hasMarkup, std::vector<StyledCharacter>& characters,
           const Style& initial = {});

// Makes a name, a chat line or other outside text show as it is, also as part of a text with markup.
std::string Escape(std::string_view text);

// The text as the player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace UxText
