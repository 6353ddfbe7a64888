#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/rect.h"
#include "platform/widgets/text/font.h"
#include "platform/widgets/text/markup.h"

namespace UxText {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// How far the baseline lies below the top of its line, in font sizes. It puts capitals in the line's middle.
inline constexpr float kBaselineDepth = (1 + Font::kCapHeight) / 2;

// Where each character of a text goes. One line is as high as the font size, and each further line adds 1.2
// sizes. It needs no renderer, and once grown it lays out further texts without allocating.
class Layout {
public:
    struct Settings {
        float fontSize = 16;
        // Extra room between characters (x) and lines (y).
        Vector2 spacing;
        Vector2 room{kUnlimited, kUnlimited};
        // 0 for any number.
        int maxLines = 0;
    };

    struct Letter {
        StyledCharacter character;
        const Glyph* glyph = nullptr;
        // In font sizes: towards the letter before, and the letter's own size.
        float kerning = 0;
        float scale = 1;
        // From the start of the line.
        float x = 0;
        float advance = 0;
    };

    struct Line {
        // Indices of letters. A line feed belongs to no line; the spaces at a wrap end the line before.
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        // Where the pen starts, on the baseline.
        Vector2 origin{};
    };

    void SetText(std::string_view text, Typeface typeface, bool hasMarkup, const Style& initial = {});

    // Wraps at spaces and between CJK characters, and drops the lines that have no room (never the first).
    // Says whether everything is there with no word split.
    bool Break(const Settings& settings);

    // As Break, at the largest size up to the one given at which the text fits.
    void Shrink(Settings settings);

    // Puts the lines into `box`. An alignment of (0, 0) is bottom left and (1, 1) top right.
    void Place(const Rect& box, Vector2 alignment);

    float fontSize() const { return settings_.fontSize; }
    // Zero for an empty text.
    Vector2 size() const;
    // There is always one, if empty.
    std::span<const Line> lines() const { return lines_; }
    std::span<const Letter> LettersOf(const Line& line) const {
        return std::span(letters_).subspan(line.begin, line.end - line.begin);
    }

    // A box without width, as high as the line, before the character at that byte offset.
    Rect CaretAt(size_t offset) const;
    // The byte offset of the caret position nearest to a point.
    size_t OffsetAt(Vector2 point) const;

private:
    Line BreakLine(size_t begin, bool& isWordSplit);
    bool MayBreakBefore(size_t index) const;
    float HeightOf(size_t lineCount) const;
    float lineStep() const;
    size_t OffsetOf(size_t index) const;

    Settings settings_;
    size_t textLength_ = 0;
    std::vector<Letter> letters_;
    std::vector<Line> lines_{Line()};
};

}  // namespace UxText
