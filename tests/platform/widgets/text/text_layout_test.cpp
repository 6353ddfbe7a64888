/*
 * Tests the way from marked-up text to placed letters: parsing tags, finding and drawing glyphs,
 * breaking lines, shrinking, and mapping between carets and points. Layout tests set the text
 * first, then break or shrink it, and place it before asking for carets. Room is mostly given as
 * the measured width of a sample string, so those expectations hold without fixed font widths.
 */
#include "platform/widgets/text/text_layout.h"

#include <gmock/gmock.h>

#include "platform/core/text.h"

namespace {

using testing::ElementsAre;
using UxText::Layout;

Layout Shaped(std::string_view text) {
    Layout layout;
    layout.SetText(text, Typeface::Main, true);
    return layout;
}

float WidthOf(std::string_view text, float fontSize = 20) {
    Layout layout = Shaped(text);
    layout.Break({.fontSize = fontSize});
    return layout.size().x;
}

// Rebuilds each line from its letters, so a space at a wrap shows up in the result while a line
// break does not.
std::vector<std::string> LinesOf(const Layout& layout) {
    std::vector<std::string> lines;
    for (const Layout::Line& line : layout.lines()) {
        lines.emplace_back();
        for (const Layout::Letter& letter : layout.LettersOf(line))
            AppendCodePoint(lines.back(), letter.character.code);
    }
    return lines;
}

TEST(Markup, OnlyWellFormedTagsDisappear) {
    // Tags match in either case, and colours need six or eight hex digits, so "[ff00]" and
    // "[gg0000]" stay as text. In "[[b]VIP]" just the inner tag goes. A carriage return with a
    // line feed counts as one break, and a tab becomes a space.
    const std::pair<const char*, const char*> cases[] = {
        {"[b]a[/b][I]b[u][s][sub]c[/sub][sup]", "abc"},
        {"[ff0000]a[00FF0080]b[-][-][-]c", "abc"},
        {"[ff00]a[gg0000][-1ffff][]", "[ff00]a[gg0000][-1ffff][]"},
        {"[[b]VIP] [b", "[VIP] [b"},
        {"a\r\nb\tc", "a\nb c"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(UxText::StripMarkup(text), shown);
}

TEST(Markup, ColoursNest) {
    std::vector<UxText::StyledCharacter> characters;
    // Colours stack: "b" is blue with alpha 0x33, the first "[-]" returns to red for "c", the
    // second to white for "d". Bold is kept apart from that stack and lasts until its own closing
    // tag.
    UxText::Parse("[ff0000]a[0000ff33][b]b[-]c[-][/b]d", true, characters);
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].style.color, Color::Bytes(0, 0, 255, 0x33));
    EXPECT_EQ(characters[2].style.color, Color::Rgb(0xff0000));
    EXPECT_TRUE(characters[2].style.isBold);
    EXPECT_EQ(characters[3].style.color, Color::White());
    EXPECT_FALSE(characters[3].style.isBold);
}

TEST(Markup, EscapedTextShowsAsItIs) {
    // The name ends in an open bracket and is followed by "b]", so escaping must also keep the two
    // from joining into a tag.
    const std::string name = "[b][ff0000]Bob[-][";
    EXPECT_EQ(UxText::StripMarkup("[i]" + UxText::Escape(name) + "b]"), name + "b]");
}

TEST(Font, FallsBackForSymbolsAndCjk) {
    // Glyph index 0 is a font's sign for a missing character, so any other index means some font
    // had it.
    for (const char32_t character : std::u32string(U"A▲▼♠漢あ한"))
        EXPECT_NE(Font::Of(Typeface::Script).GlyphOf(character).index, 0u) << static_cast<int>(character);
}

TEST(Font, OutlineIsSolidEvenAroundADot) {
    const Glyph& dot = Font::Of(Typeface::Main).GlyphOf('.');
    const GlyphBitmap body = Font::Rasterize(dot, 40, 0);
    const GlyphBitmap grown = Font::Rasterize(dot, 40, 8);
    // An outline of 8 widens the dot on both sides, hence 16.
    EXPECT_NEAR(grown.width, body.width + 16, 1);
    for (int x = 2; x < grown.width - 2; ++x)
        EXPECT_GE(grown.coverage[grown.height / 2 * grown.width + x], 250) << x;
}

TEST(Font, EmojiArePicturesInTheirOwnColoursAtTheSizeAsked) {
    // A smiley that a plain font before the emoji font also has, and a thumb that only the emoji font has.
    for (const char32_t character : std::u32string(U"😀👍")) {
        const Glyph& glyph = Font::Of(Typeface::Body).GlyphOf(character);
        EXPECT_TRUE(glyph.isColored);
        // The advance is in units of the font size: 1.25 gives a picture about 50 wide at size 40,
        // and 25 of room on a line at size 20.
        EXPECT_NEAR(glyph.advance, 1.25, 0.1);

        const GlyphBitmap picture = Font::Rasterize(glyph, 40, 0);
        EXPECT_NEAR(picture.width, 50, 2);
        EXPECT_NEAR(picture.top, 37, 2);
        ASSERT_EQ(picture.colors.size(), 4 * picture.coverage.size());
        int colored = 0;
        for (size_t i = 0; i < picture.coverage.size(); ++i) {
            const uint8_t* pixel = &picture.colors[4 * i];
            EXPECT_EQ(pixel[3], picture.coverage[i]);
            // Counts nearly opaque pixels whose blue lies far below their strongest channel, as in
            // yellow; a grey or white glyph would give none.
            if (pixel[3] > 200 && std::max({pixel[0], pixel[1], pixel[2]}) - pixel[2] > 100) ++colored;
        }
        EXPECT_GT(colored, 200) << static_cast<int>(character);
        EXPECT_EQ(Font::Rasterize(glyph, 40, 6).width, picture.width);
    }
    EXPECT_FALSE(Font::Of(Typeface::Body).GlyphOf(U'♠').isColored);
}

TEST(TextLayout, AnEmojiTakesItsOwnRoomOnTheLine) {
    const float emoji = WidthOf("👍");
    EXPECT_NEAR(emoji, 25, 2);
    EXPECT_FLOAT_EQ(WidthOf("ab👍cd"), WidthOf("ab") + emoji + WidthOf("cd"));

    Layout layout = Shaped("ab 👍👍 cd");
    EXPECT_TRUE(layout.Break({.fontSize = 20, .room = {WidthOf("ab 👍👍"), 500}}));
    EXPECT_THAT(LinesOf(layout), ElementsAre("ab 👍👍 ", "cd"));
}

TEST(TextLayout, WrapsAtSpacesBetweenIdeographsAndInsideWordsThatAreTooLong) {
    Layout words = Shaped("one two three\n\nfour");
    // The room fits "one two" without the space after it. That space stays on the first line but
    // counts neither against the room nor in the size.
    EXPECT_TRUE(words.Break({.fontSize = 20, .room = {WidthOf("one two"), 500}}));
    EXPECT_THAT(LinesOf(words), ElementsAre("one two ", "three", "", "four"));
    EXPECT_EQ(words.size(), (Vector2{WidthOf("one two"), 20 + 3 * 24}));

    Layout cjk = Shaped("漢字漢。字");
    // Three ideographs of 20 would fit into 61, but the full stop may not begin a line, so the one
    // before it moves down with it.
    EXPECT_TRUE(cjk.Break({.fontSize = 20, .room = {61, 500}}));
    EXPECT_THAT(LinesOf(cjk), ElementsAre("漢字", "漢。字"));

    Layout digits = Shaped("12345");
    // Even with room for nothing, a line takes one letter. Two digits are left over after three
    // lines, so the result is false.
    EXPECT_FALSE(digits.Break({.fontSize = 20, .room = {1, 500}, .maxLines = 3}));
    EXPECT_THAT(LinesOf(digits), ElementsAre("1", "2", "3"));
}

TEST(TextLayout, ShrinksToTheLargestSizeThatSplitsNoWord) {
    Layout layout = Shaped("1,000,000");
    layout.Shrink({.fontSize = 40, .room = {WidthOf("1,000,000", 23), 200}});
    EXPECT_EQ(layout.fontSize(), 23);
    EXPECT_EQ(layout.lines().size(), 1u);

    // Starts again from 40, not from the 23 found before; now the height of 30 is the limit.
    layout.Shrink({.fontSize = 40, .room = {1000, 30}});
    EXPECT_EQ(layout.fontSize(), 30);
}

TEST(TextLayout, CaretsAndPointsAgree) {
    Layout layout = Shaped("aé b\n漢\n");
    layout.Break({.fontSize = 20, .room = {WidthOf("aé"), 500}});
    layout.Place({{0, 0}, {100, 200}}, {0, 1});
    // Offsets are bytes: "é" takes 1 and 2 and the ideograph 6 to 8, so just the starts of
    // characters and the end, 10, are tried.
    for (const size_t offset : {0, 1, 3, 4, 5, 6, 9, 10})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).center()), offset);
    EXPECT_EQ(layout.CaretAt(10).min.x, 0);
    // The wrap and the two breaks make four lines, so the last caret stands on an empty one, three
    // steps of 24 below the top.
    EXPECT_NEAR(layout.CaretAt(10).max.y, 200 - 3 * 24, 0.5);
}

}  // namespace
