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

}  // namespace

void ShowFittedLine(UxLabel& label, std::string_view words, std::string_view before) {
    label.set_text(std::string(before) + UxText::Escape(words));
    if (Fits(label)) return;
    ShowLongestFitting(label, Utf16Length(words), [&](int units) {
        label.set_text(std::string(before) + UxText::Escape(TrimEnd(Utf16Cut(words, units))) + "..");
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
        while (count > 1 && shown[count - 1].code == U' ') --count;
        const UxText::StyledCharacter& last = shown[count - 1];
        std::string head(markup.substr(0, last.offset));
        AppendCodePoint(head, last.code);
        label.set_text(std::string(before) + head + "..");
    });
}

}  // namespace UI
