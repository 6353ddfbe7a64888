/*
 * Places the characters of a text in lines. SetText parses the text and stores what does not
 * depend on size: glyph, scale and kerning. Break then sets positions and advances for one size
 * and room, and may be run again on the same letters, which is how Shrink tries sizes. Place comes
 * last, since it needs the line widths and since Break discards the origins; CaretAt and OffsetAt
 * read those origins.
 */
#include "platform/widgets/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/immortal.h"

namespace UxText {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kScriptScale = 0.75f;
constexpr float kSmallestSize = 4;
// A box that was sized to a text must hold it, whatever the rounding.
constexpr float kTolerance = 0.01f;

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsClosingMark(char32_t code) {
    return std::u32string_view(U"、。，．！？：；」』）,.!?:;)").find(code) != std::u32string_view::npos;
}

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

}  // namespace

void Layout::SetText(std::string_view text, Typeface typeface, bool hasMarkup, const Style& initial) {
    auto& characters = Immortal<std::vector<StyledCharacter>>();
    Parse(text, hasMarkup, characters, initial);

    Font& font = Font::Of(typeface);
    textLength_ = text.size();
    letters_.clear();
    lines_.assign(1, Line());
    for (const StyledCharacter& character : characters) {
        const Style& style = character.style;
        // A line feed borrows the space's glyph, so that no letter is without one. BreakLine stops
        // before it.
        Letter letter{character, &font.GlyphOf(character.code == '\n' ? ' ' : character.code, style.isBold)};
        if (style.isSubscript || style.isSuperscript) letter.scale = kScriptScale;
        // Figures stay unkerned, so that a counting amount does not tremble.
        if (!letters_.empty() && !IsDigit(character.code) && !IsDigit(letters_.back().character.code))
            letter.kerning = Font::Kerning(*letters_.back().glyph, *letter.glyph) * letter.scale;
        letters_.push_back(letter);
    }
}

// Needs an index of at least 1. A space is never given a break before it, so in a run of spaces
// the break comes after the last.
bool Layout::MayBreakBefore(size_t index) const {
    const char32_t before = letters_[index - 1].character.code;
    const char32_t code = letters_[index].character.code;
    if (code == ' ') return false;
    return before == ' ' || ((IsIdeographic(before) || IsIdeographic(code)) && !IsClosingMark(code));
}

Layout::Line Layout::BreakLine(size_t begin, bool& isWordSplit) {
    Line line{begin, begin};
    Line atLastBreak = line;
    float inkedWidth = 0;
    for (; line.end < letters_.size() && letters_[line.end].character.code != '\n'; ++line.end) {
        Letter& letter = letters_[line.end];
        const bool isFirst = line.end == begin;
        if (!isFirst && MayBreakBefore(line.end)) atLastBreak = {begin, line.end, inkedWidth};

        letter.x = isFirst ? 0 : line.width + settings_.spacing.x + letter.kerning * settings_.fontSize;
        letter.advance = letter.glyph->advance * letter.scale * settings_.fontSize;
        const float right = letter.x + letter.advance;
        if (letter.character.code != ' ') {
            if (right > settings_.room.x + kTolerance) {
                // Goes back to the last break. Letters past it have been given positions on this
                // line, which the next call overwrites as it starts from there.
                if (atLastBreak.end > begin) return atLastBreak;
                isWordSplit = true;
                // A first letter stays even if it is wider than the room. Without that the line
                // would be empty and Break would not advance.
                if (!isFirst) return line;
            }
            inkedWidth = right;
        }
        line.width = right;
    }
    // Spaces at the end count towards the width, but not past the room: with ink to 90, spaces to
    // 110 and a room of 100 the width is 100.
    line.width = std::min(line.width, std::max(inkedWidth, settings_.room.x));
    return line;
}

bool Layout::Break(const Settings& settings) {
    settings_ = settings;
    lines_.clear();
    bool isWordSplit = false;
    for (size_t begin = 0;;) {
        const size_t end = lines_.emplace_back(BreakLine(begin, isWordSplit)).end;
        if (end == letters_.size()) break;
        begin = letters_[end].character.code == '\n' ? end + 1 : end;
        const bool isFull = static_cast<int>(lines_.size()) == settings.maxLines ||
                            HeightOf(lines_.size() + 1) > settings.room.y + kTolerance;
        // With begin at the end here, all that was dropped is the empty line after a final line
        // feed, which does not count as a loss.
        if (isFull) return !isWordSplit && begin == letters_.size();
    }
    return !isWordSplit && HeightOf(lines_.size()) <= settings.room.y + kTolerance;
}

// Halves the range between a size that fits and one that does not, by whole sizes. From 16 it
// tries 10; if that fits 13, and if that fails 11. Spacing shrinks in proportion. If nothing fits,
// the smallest size is used all the same.
void Layout::Shrink(Settings settings) {
    const float fullSize = settings.fontSize;
    const Vector2 fullSpacing = settings.spacing;
    if (Break(settings) || fullSize <= kSmallestSize) return;

    const auto breakAt = [&](float size) {
        settings.fontSize = size;
        settings.spacing = fullSpacing * (size / fullSize);
        return Break(settings);
    };
    float fitting = kSmallestSize;
    for (float tooLarge = fullSize; tooLarge - fitting > 1;) {
        const float size = std::ceil((fitting + tooLarge) / 2 - 0.5f);
        (breakAt(size) ? fitting : tooLarge) = size;
    }
    // The last size tried may be one that failed, so the lines must be made anew.
    breakAt(fitting);
}

float Layout::lineStep() const {
    return std::round(settings_.fontSize * kLineHeight + settings_.spacing.y);
}

float Layout::HeightOf(size_t lineCount) const {
    return settings_.fontSize + static_cast<float>(lineCount - 1) * lineStep();
}

Vector2 Layout::size() const {
    if (letters_.empty()) return {};
    return {std::ranges::max(lines_, {}, &Line::width).width, HeightOf(lines_.size())};
}

void Layout::Place(const Rect& box, Vector2 alignment) {
    const float top = box.max.y - (box.height() - HeightOf(lines_.size())) * (1 - alignment.y);
    float baseline = std::round(top - kBaselineDepth * settings_.fontSize);
    for (Line& line : lines_) {
        line.origin = {box.min.x + (box.width() - line.width) * alignment.x, baseline};
        baseline -= lineStep();
    }
}

size_t Layout::OffsetOf(size_t index) const {
    return index < letters_.size() ? letters_[index].character.offset : textLength_;
}

Rect Layout::CaretAt(size_t offset) const {
    const Line* line = &lines_.front();
    for (const Line& candidate : lines_) {
        // The last line that starts at or before the offset wins, so at a wrap the caret stands at
        // the start of the new line.
        if (OffsetOf(candidate.begin) <= offset) line = &candidate;
    }
    float x = 0;
    for (const Letter& letter : LettersOf(*line)) {
        if (letter.character.offset < offset) x = letter.x + letter.advance;
    }
    const Vector2 top = line->origin + Vector2{x, kBaselineDepth * settings_.fontSize};
    return {top - Vector2{0, settings_.fontSize}, top};
}

size_t Layout::OffsetAt(Vector2 point) const {
    const float middle = Font::kCapHeight / 2 * settings_.fontSize;
    const Line& line = *std::ranges::min_element(
        lines_, {}, [&](const Line& candidate) { return std::abs(candidate.origin.y + middle - point.y); });
    for (const Letter& letter : LettersOf(line)) {
        if (point.x < line.origin.x + letter.x + letter.advance / 2) return letter.character.offset;
    }
    // The end of a wrapped line is also the start of the next, so the caret stays before its last letter.
    const bool isWrapped = &line != &lines_.back() && (&line + 1)->begin == line.end;
    // After a line feed the next line begins one letter further on, which tells it from a wrap.
    return OffsetOf(isWrapped ? line.end - 1 : line.end);
}

}  // namespace UxText
