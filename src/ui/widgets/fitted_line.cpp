#include "ui/widgets/fitted_line.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"

namespace UI {
namespace {

// Shows the longest of `count` lengths whose cut fits the label at its own size. Whether a line fits only
// shrinks as it grows, so that one is found by halves.
void ShowLongestFitting(UxLabel& label, int count, const std::function<void(int)>& cut) {
    const auto full = static_cast<float>(label.fontSize());
    int fits = 1;
    int over = count;
    while (over - fits > 1) {
        const int length = (fits + over) / 2;
        cut(length);
        (label.printedFontSize() >= full ? fits : over) = length;
    }
    cut(fits);
}

bool Fits(const UxLabel& label) {
    return label.printedFontSize() >= static_cast<float>(label.fontSize());
}

bool IsFigureDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

// The length, at most `length`, of a head of `count` characters that keeps a figure such as "7,344,440"
// whole or leaves it out: a figure cut short reads as a smaller amount. A text that starts with the figure,
// such as a name of digits, keeps its cut rather than show nothing. `at(i)` is the i-th character.
template <typename CharacterAt>
int KeepFiguresWhole(int length, int count, const CharacterAt& at) {
    const auto inFigure = [&](int i) {
        const char32_t code = at(i);
        if (IsFigureDigit(code)) return true;
        return (code == U',' || code == U'.') && i > 0 && i + 1 < count && IsFigureDigit(at(i - 1)) &&
               IsFigureDigit(at(i + 1));
    };
    if (length <= 0 || length >= count || !inFigure(length - 1) || !inFigure(length)) return length;
    int start = length;
    while (start > 0 && inFigure(start - 1)) --start;
    return start > 0 ? start : length;
}

}  // namespace

void ShowFittedLine(UxLabel& label, std::string_view words, std::string_view before) {
    label.set_text(std::string(before) + UxText::Escape(words));
    if (Fits(label)) return;
    ShowLongestFitting(label, Utf16Length(words), [&](int units) {
        // A figure is made of single-byte characters, so it can be kept whole byte by byte.
        const auto size = static_cast<int>(Utf16Cut(words, units).size());
        const int kept = KeepFiguresWhole(size, static_cast<int>(words.size()),
                                          [&](int i) { return static_cast<char32_t>(words[i]); });
        label.set_text(std::string(before) + UxText::Escape(TrimEnd(words.substr(0, kept))) + "..");
    });
}

void ShowFittedMarkup(UxLabel& label, std::string_view markup, std::string_view before) {
    label.set_text(std::string(before) + std::string(markup));
    if (Fits(label)) return;
    std::vector<UxText::StyledCharacter> shown;
    UxText::Parse(markup, true, shown);
    if (shown.empty()) return;
    ShowLongestFitting(label, static_cast<int>(shown.size()), [&](int count) {
        // The cut ends right after a character that is read, so that no tag is split, none is left to style
        // only the dots, and no space stands before them.
        count = KeepFiguresWhole(count, static_cast<int>(shown.size()), [&](int i) { return shown[i].code; });
        while (count > 1 && shown[count - 1].code == U' ') --count;
        const UxText::StyledCharacter& last = shown[count - 1];
        std::string head(markup.substr(0, last.offset));
        AppendCodePoint(head, last.code);
        label.set_text(std::string(before) + head + "..");
    });
}

}  // namespace UI
