#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Whatever is malformed, in either encoding, reads as this character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string CodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

// Length limits count UTF-16 units. A character that a cut would halve is left out whole, and a range that
// reaches past the text is clamped to it.
int Utf16Length(std::string_view text);
std::string Utf16Cut(std::string_view text, int maxUnits);
std::string Utf16Substring(std::string_view text, int start);
std::string Utf16Substring(std::string_view text, int start, int units);

// One character for one, for every script, whatever the player's language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

enum class EmptyParts { Keep, Skip };

// With empty parts kept, an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);

// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The width counts UTF-16 units.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');
