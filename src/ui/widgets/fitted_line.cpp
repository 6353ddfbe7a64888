#include "ui/widgets/fitted_line.h"

#include <string>

#include "platform/core/text.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"

namespace UI {

void ShowFittedLine(UxLabel& label, std::string_view words, std::string_view before) {
    label.set_text(std::string(before) + UxText::Escape(words));
    const auto full = static_cast<float>(label.fontSize());
    if (label.printedFontSize() >= full) return;
    const auto cut = [&](int units) {
        label.set_text(std::string(before) + UxText::Escape(TrimEnd(Utf16Cut(words, units))) + "..");
    };
    // Whether a line fits only shrinks as it grows, so the longest that fits is found by halves.
    int fits = 1;
    int over = Utf16Length(words);
    while (over - fits > 1) {
        const int units = (fits + over) / 2;
        cut(units);
        (label.printedFontSize() >= full ? fits : over) = units;
    }
    cut(fits);
}

}  // namespace UI
