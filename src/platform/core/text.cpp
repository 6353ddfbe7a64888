/*
 * Works on UTF-8 text by decoding it to code points and encoding it again, with NextCodePoint and
 * AppendCodePoint as the two ends that the conversions share. Both put the replacement character
 * in place of what is not valid, so malformed input never stops a loop. Lengths and positions in
 * the Utf16 and Pad functions count UTF-16 units, not bytes or characters. Split and Join work on
 * plain bytes and leave the content as it is.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cwctype>

namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

bool IsSurrogate(char32_t unit, char32_t block) {
    return unit >= block && unit < block + 0x400;
}

bool IsCharacter(char32_t codePoint) {
    return codePoint <= kLastCodePoint && !IsSurrogate(codePoint, kHighSurrogates) &&
           !IsSurrogate(codePoint, kLowSurrogates);
}

int UnitsOf(char32_t codePoint) {
    return codePoint < kFirstPaired ? 1 : 2;
}

// Maps one code point to one code point, so no character expands into several, though the byte
// length may change. Its own locale keeps the result independent of the process's.
std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string changed;
    for (size_t offset = 0; offset < text.size();) {
        AppendCodePoint(changed, change(NextCodePoint(text, offset), unicode));
    }
    return changed;
}

}  // namespace

// `offset` must lie inside the text, or at() throws. It moves on by at least one byte even for bad
// input, which is what ends the callers' loops.
char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const uint8_t lead = text.at(offset++);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload: five bits for one following byte, four for two,
    // three for three. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte is not consumed, so the next call decodes it as a possible start of
        // its own.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (text[offset++] & 0x3F);
    }
    // Rejects encodings longer than needed: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    constexpr char32_t kLowest[] = {0, 0x80, 0x800, kFirstPaired};
    return codePoint >= kLowest[following] && IsCharacter(codePoint) ? codePoint : kReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = kReplacementCharacter;
    constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    // Each comparison that holds adds a following byte. U+20AC passes two, so its lead is 0xE0 | 2
    // = E2, and 82 and AC follow.
    const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstPaired);
    text += static_cast<char>(kLeads[following] | codePoint >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::u32string CodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (codePoint < kFirstPaired) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // The 20 bits above 0x10000 are split in half: U+1F600 leaves 0xF600, giving D83D and
            // DE00. The low half needs no subtraction, as 0x10000 has no bits there.
            units += static_cast<char16_t>(kHighSurrogates + ((codePoint - kFirstPaired) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (codePoint & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        // Only a high unit followed by a low one is combined; a lone surrogate goes on to
        // AppendCodePoint, which replaces it.
        if (IsSurrogate(codePoint, kHighSurrogates) && i + 1 < text.size() &&
            IsSurrogate(text[i + 1], kLowSurrogates)) {
            codePoint = kFirstPaired + ((codePoint - kHighSurrogates) << 10) + (text[++i] - kLowSurrogates);
        }
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) AppendCodePoint(result, codePoint);
    return result;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (size_t offset = 0; offset < text.size();) units += UnitsOf(NextCodePoint(text, offset));
    return units;
}

std::string Utf16Cut(std::string_view text, int maxUnits) {
    return Utf16Substring(text, 0, maxUnits);
}

std::string Utf16Substring(std::string_view text, int start) {
    return Utf16Substring(text, start, INT_MAX);
}

std::string Utf16Substring(std::string_view text, int start, int units) {
    // Computed in 64 bits, since a start plus INT_MAX would overflow an int.
    const int64_t end = int64_t{start} + units;
    std::string part;
    int64_t position = 0;
    for (size_t offset = 0; offset < text.size() && position < end;) {
        const char32_t codePoint = NextCodePoint(text, offset);
        // A pair cut by either edge is left out whole, so the part may be shorter than asked: two
        // units of "a", U+1F600, "b" from 0 give just "a".
        if (position >= start && position + UnitsOf(codePoint) <= end) AppendCodePoint(part, codePoint);
        position += UnitsOf(codePoint);
    }
    return part;
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, towupper_l);
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return kSpaces.find(codePoint) != std::u32string_view::npos ||
           (codePoint >= 0x2000 && codePoint <= 0x200A);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    size_t start = 0;
    // `start` trails `offset` by one character, so it stops before the first one that is not white
    // space.
    for (size_t offset = 0; offset < text.size() && IsWhiteSpace(NextCodePoint(text, offset));)
        start = offset;
    return std::string(text.substr(start));
}

std::string TrimEnd(std::string_view text) {
    // Scans forwards and remembers the end of the last character that is not white space; blank
    // text leaves it at 0 and gives an empty string.
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, offset))) end = offset;
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would match everywhere without advancing, so the text then stays one
        // part.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // With Keep, "a,,b" gives three parts and an empty text gives one empty part; otherwise
        // empty parts are dropped.
        if (empty == EmptyParts::Keep || !part.empty()) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and an empty `from` leaves the text unchanged.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) {
    // Text already at or over the width is returned whole, never cut.
    return std::string(std::max(width - Utf16Length(text), 0), fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text).append(std::max(width - Utf16Length(text), 0), fill);
}
