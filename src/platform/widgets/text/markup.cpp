/*
 * Turns a string into the characters it shows, each with its byte offset and the style in force at
 * that point. Parse goes through the text once: at every offset TagReader first tries for a tag,
 * and failing that one code point is decoded. The reader carries the running style and a stack of
 * outer colours from tag to tag, so one reader must see the text from its start. StripMarkup runs
 * the same pass and keeps the codes alone.
 */
#include "platform/widgets/text/markup.h"

#include <charconv>
#include <optional>

#include "platform/core/names.h"
#include "platform/core/text.h"

namespace UxText {
namespace {

// The search for a closing bracket goes no further than these 10 characters, so a long text full
// of lone brackets is not scanned to its end for each of them.
constexpr size_t kLongestTag = sizeof "[rrggbbaa]" - 1;

struct Switch {
    std::string_view name;
    bool Style::* flag;
};

constexpr Switch kSwitches[] = {{"b", &Style::isBold},        {"i", &Style::isItalic},
                                {"u", &Style::isUnderlined},  {"s", &Style::isStruck},
                                {"sub", &Style::isSubscript}, {"sup", &Style::isSuperscript}};

std::optional<Color> ParseColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so the end is reached only when
    // all are digits. "ff000080" gives ff0000 with an alpha of 128 / 255, about 0.5.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return digits.size() == 6 ? Color::Rgb(value) : Color::Rgb(value >> 8).WithAlpha((value & 0xff) / 255.f);
}

// Controls, zero-width characters and variation selectors.
bool IsUnseen(char32_t code) {
    return (code < ' ' && code != '\n') || (code >= 0x7F && code < 0xA0) ||
           (code >= 0x200B && code <= 0x200F) || code == 0x2060 || (code >= 0xFE00 && code <= 0xFE0F) ||
           code == 0xFEFF;
}

class TagReader {
public:
    explicit TagReader(const Style& initial) : style_(initial) {}

    const Style& style() const { return style_; }

    // The length of the tag with which `text` begins, or 0.
    size_t Read(std::string_view text) {
        if (!text.starts_with('[')) return 0;
        const size_t close = text.substr(0, kLongestTag).find(']');
        return close != std::string_view::npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "-") {
            // With no colour open the tag still counts as one, so it is hidden and changes
            // nothing.
            if (outerColors_.empty()) return true;
            style_.color = outerColors_.back();
            outerColors_.pop_back();
            return true;
        }
        if (const std::optional<Color> color = ParseColor(tag)) {
            outerColors_.push_back(std::exchange(style_.color, *color));
            return true;
        }
        const bool isClosing = tag.starts_with('/');
        for (const Switch& known : kSwitches) {
            // substr takes the flag as 0 or 1, which drops the slash of a closing tag.
            if (!SameName(tag.substr(isClosing), known.name)) continue;
            // Switches do not nest: one [/b] ends bold however many [b] came before, even bold
            // from the initial style.
            style_.*known.flag = !isClosing;
            return true;
        }
        return false;
    }

    Style style_;
    std::vector<Color> outerColors_;
};

}  // namespace

void Parse(std::string_view text, bool hasMarkup, std::vector<StyledCharacter>& characters,
           const Style& initial) {
    characters.clear();
    TagReader tags(initial);
    bool followsTag = false;
    for (size_t offset = 0; offset < text.size();) {
        if (const size_t length = hasMarkup ? tags.Read(text.substr(offset)) : 0) {
            offset += length;
            followsTag = true;
            continue;
        }
        const auto start = static_cast<uint32_t>(offset);
        char32_t code = NextCodePoint(text, offset);
        if (code == '\t') code = ' ';
        if (IsUnseen(code)) continue;
        characters.push_back({code, start, tags.style()});
        characters.back().style.followsTag = followsTag;
    }
}

std::string Escape(std::string_view text) {
    // A word joiner takes no room, and no tag holds one.
    return Replace(text, "[", "[\u2060");
}

std::string StripMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    Parse(text, true, characters);
    std::string plain;
    for (const StyledCharacter& character : characters) AppendCodePoint(plain, character.code);
    return plain;
}

}  // namespace UxText
