/*
 * Fits texts into labels of many widths and checks where they are cut. Each shortened text must be
 * a prefix of the full one followed by "..", and may hold digits only if it holds the whole
 * amount. Marked-up texts are compared with their tags stripped, since a cut is judged by what the
 * player reads.
 */
#include "ui/widgets/fitted_line.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/widgets/drawn.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"

namespace {

// However narrow the row, an amount shows whole or not at all: "7,344,4.." would read as a smaller prize.
TEST(FittedLine, ACutNeverFallsInsideAnAmount) {
    const struct {
        const char* text;
        bool markup;
        const char* amount;
    } cases[] = {
        {"[b]Tournament Prize![/b] Here are the [ffd040]7,344,440[-] chips that you won in a slot "
         "tournament.",
         true, "7,344,440"},
        {"Thanks for the 1.250.000 chips, see you at the tables tonight!", false, "1.250.000"},
    };
    // The amount must hold the only digits in its text, because the check below takes any digit
    // shown as part of it.
    for (const auto& [text, markup, amount] : cases) {
        const std::string plain = markup ? UxText::StripMarkup(text) : text;
        bool cut = false;
        bool whole = false;
        // Steps of 6 give 81 widths, from one too narrow for the amount to one that can take much
        // of the text.
        for (int width = 20; width <= 500; width += 6) {
            const Handle<Node> hidden = Node::Create("Hidden");
            hidden->SetActive(false);
            const std::string size = std::to_string(width) + " 24";
            const auto label =
                MakeWidget<UxLabel>(hidden, "Label", {{"size", size.c_str()}, {"fontSize", "20"}});
            if (markup) {
                UI::ShowFittedMarkup(*label, text);
            } else {
                UI::ShowFittedLine(*label, text);
            }
            std::string shown = markup ? UxText::StripMarkup(label->text()) : label->text();
            // A text that fits whole says nothing about cutting, so neither flag is set for it.
            if (shown == plain) continue;
            ASSERT_TRUE(shown.ends_with("..")) << shown;
            // Without the dots the rest must start the full text: "Thanks for the" passes, while
            // "Thanks for the 1.25" is a prefix too but fails the digit check below.
            shown.resize(shown.size() - 2);
            ASSERT_TRUE(plain.starts_with(shown)) << shown;
            cut = true;
            const bool hasDigit = shown.find_first_of("0123456789") != std::string::npos;
            whole = whole || shown.find(amount) != std::string::npos;
            EXPECT_TRUE(!hasDigit || shown.find(amount) != std::string::npos) << width << ": " << shown;
        }
        // Keeps the loop from passing without testing anything: some width must cut the text, and
        // some cut must come after the amount.
        EXPECT_TRUE(cut && whole) << text;
    }

    // A name of digits alone is cut as any other, rather than shown as nothing.
    const Handle<Node> hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    const auto name = MakeWidget<UxLabel>(hidden, "Label", {{"size", "60 24"}, {"fontSize", "20"}});
    UI::ShowFittedLine(*name, "777777777777777777");
    EXPECT_TRUE(name->text().starts_with("77")) << name->text();
    EXPECT_TRUE(name->text().ends_with("..")) << name->text();
}

}  // namespace
