#pragma once

#include <optional>
#include <string>

#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/text/text_printer.h"
#include "platform/widgets/ux_widget.h"

// Shows a text with markup (see markup.h). Every measure is right as soon as anything is set, also on an
// inactive node. Whatever the overflow, a width or height that was never given fits itself to the text.
//
// Fields: text, key, font, fontSize, bold, italic, align, overflow, maxLines, spacing, markup, gradient,
// effect, effectColor, effectDistance, is_no_bold.
class UxLabel : public UxWidget {
public:
    // Automatic goes by the pivot, which also decides where the lines stand between top and bottom.
    NAMED_MEMBER_ENUM(Alignment, uint8_t, Automatic, Left, Center, Right);
    NAMED_MEMBER_ENUM(Overflow, uint8_t, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight);
    // Both outlines are the same round stroke, as thick as the greater of the two distances.
    NAMED_MEMBER_ENUM(Effect, uint8_t, None, Shadow, Outline, Outline8);

    const std::string& text() const { return text_; }
    // Once the label has held a text that begins with "[b]", it puts "[b]" before every later one. text() has
    // that prefix at once; what is shown has it from the label's next change.
    void set_text(std::string_view text);
    // Ends that, and stores the text without showing it: a set_text of another text is meant to follow.
    void SetBoldOff(std::string_view text = {});
    bool is_no_bold = false;
    // What the player can read: no markup, no lines that had no room, and a line feed at every wrap.
    std::string processedText() const;

    // Names the text in the language tables. A label that has a key when it is created is translated once.
    std::string mLocale;
    const std::string& GetLocale() const { return mLocale; }

    // Gives the text of a key, or the empty text. The game supplies it.
    using Translator = std::string (*)(std::string_view key);
    static void set_translator(Translator translator);
    // Gives their texts to the labels that have not had them yet.
    static void Translate();
    // Makes every label with a key due again, as after a change of language.
    static void ReSetTranslate();
    // Enrols the label for translation, once. Creation does it.
    void InitTranslate();

    Typeface font() const { return font_; }
    void set_font(Typeface font) { Change(font_, font); }
    int fontSize() const { return static_cast<int>(fontSize_); }
    void set_fontSize(int size) { Change(fontSize_, static_cast<float>(size)); }
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment) { Change(alignment_, alignment); }
    Overflow overflowMethod() const { return overflow_; }
    void set_overflowMethod(Overflow overflow) { Change(overflow_, overflow); }
    // 0 for any number.
    int maxLineCount() const { return maxLines_; }
    void set_maxLineCount(int count) { Change(maxLines_, count); }
    Vector2 spacing() const { return spacing_; }
    void set_spacing(Vector2 spacing) { Change(spacing_, spacing); }
    // Whether markup is obeyed.
    bool supportEncoding() const { return hasMarkup_; }
    void set_supportEncoding(bool hasMarkup) { Change(hasMarkup_, hasMarkup); }

    // Evenly spaced from the top of a line's capitals to its baseline; empty for none. The widget's colour
    // and that of markup tint it.
    const std::vector<Color>& gradient() const { return gradient_; }
    void set_gradient(const std::vector<Color>& colors) { Change(gradient_, colors); }

    Effect effectStyle() const { return effect_; }
    void set_effectStyle(Effect effect) { Change(effect_, effect); }
    Color effectColor() const { return effectColor_; }
    void set_effectColor(Color color) { effectColor_ = color; }
    // A shadow falls to the right and down.
    Vector2 effectDistance() const { return effectDistance_; }
    void set_effectDistance(Vector2 distance) { Change(effectDistance_, distance); }

    Vector2 printedSize() const { return layout_.size(); }
    // After shrinking.
    float printedFontSize() const { return layout_.fontSize(); }
    int lineCount() const { return static_cast<int>(layout_.lines().size()); }
    void MakePixelPerfect() override;

    // For a text field: the text keeps its font size and runs on past the box, to the right on one line or
    // downwards on several, and moves no more than it must to keep the caret at this byte offset in the box.
    // What lies outside the box is cut off. Without a caret the overflow applies.
    void KeepInView(std::optional<size_t> caret, bool runsDown = false);

    // In the node's own space, and in bytes of text().
    Rect CaretAt(size_t offset) const { return layout_.CaretAt(offset); }
    size_t OffsetAt(Vector2 localPoint) const { return layout_.OffsetAt(localPoint); }

    void Describe(Fields& fields) override;
    void OnCreated() override { InitTranslate(); }
    void OnTeardown() override;

protected:
    // A key without a text leaves the label as it is.
    virtual void ShowTranslation(const std::string& text);

    // Adds one glyph, underline or strike of the text itself; effects do not come through here.
    virtual void PrintQuad(Mesh& mesh, const UxText::Quad& quad) const { quad.AddTo(mesh, gradient_); }
    // What those quads are multiplied by, given the widget's colour and final alpha.
    virtual Color TextTint(Color tint) const { return tint; }

    Vector2 Measure(Vector2 given) override;
    void OnFill() override;
    bool IsFillStale() const override { return printed_.isStale(); }
    void Submit(DrawItem item, std::vector<DrawItem>& items) override;

private:
    // Places the laid-out text in `box`, moved by scrolled_ where it may and does overflow, and says whether
    // it does.
    bool Scroll(const Rect& box, Vector2 alignment, bool mayScroll);
    Rect BelowPartLine(Rect box) const;

    std::string text_;
    Typeface font_ = Typeface::Main;
    float fontSize_ = 16;
    bool isBold_ = false;
    bool isItalic_ = false;
    Alignment alignment_ = Alignment::Automatic;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLines_ = 0;
    Vector2 spacing_;
    bool hasMarkup_ = true;
    std::vector<Color> gradient_;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    Vector2 effectDistance_{1, 1};

    std::optional<size_t> viewedCaret_;
    bool runsDown_ = false;
    float scrolled_ = 0;
    // Where the text is cut off, while it overflows a field.
    std::optional<Rect> view_;

    bool staysBold_ = false;
    bool isEnrolled_ = false;
    bool isTranslated_ = false;

    UxText::Layout layout_;
    UxText::PrintedText printed_;
};
