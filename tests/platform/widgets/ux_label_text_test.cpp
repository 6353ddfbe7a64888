/*
 * Checks the rules by which a UxLabel changes the text it is given: a bold tag that carries over
 * to later texts, and translation by key. The translator is set on the class, so it serves all
 * labels alike.
 */
#include <gtest/gtest.h>

#include "platform/widgets/drawn.h"
#include "platform/widgets/ux_label.h"
#include "support/frames.h"

namespace {

TEST(UxLabelText, BoldLastsOnceALabelHasHeldIt) {
    const struct {
        const char* first;
        const char* field;
        const char* value;
        // Only a lower-case tag at the very front carries over, even with no text behind it, and
        // both markup and bold must be allowed.
        const char* expected;
    } cases[] = {{"[b]WIN", "markup", "true", "[b]LOSE"},  {"[b]", "markup", "true", "[b]LOSE"},
                 {"[B]WIN", "markup", "true", "LOSE"},     {"WIN [b]", "markup", "true", "LOSE"},
                 {"[b]WIN", "is_no_bold", "true", "LOSE"}, {"[b]WIN", "markup", "false", "LOSE"}};
    for (const auto& [first, field, value, expected] : cases) {
        const auto label = MakeWidget<UxLabel>(nullptr, "Label", {{"text", first}, {field, value}});
        // The repeated text shows that the tag is neither doubled nor lost when the label already
        // holds the same words.
        for (const char* text : {"DRAW", "LOSE", "LOSE"}) label->set_text(text);
        EXPECT_EQ(label->text(), expected) << first << ' ' << field;
        label->SetBoldOff();
        label->set_text("MEMBER");
        EXPECT_EQ(label->text(), "MEMBER");
    }
}

TEST(UxLabelText, LabelsWithKeysAreTranslatedOnceUntilReset) {
    UxLabel::set_translator([](std::string_view key) { return std::string(key == "OK" ? "Fine" : ""); });
    const Handle<Node> root = Node::Create("Root");
    root->SetActive(false);
    const auto known = MakeWidget<UxLabel>(root, "Known", {{"key", "OK"}});
    const auto unknown = MakeWidget<UxLabel>(root, "Unknown", {{"key", "WHAT"}, {"text", "kept"}});
    const auto gone = MakeWidget<UxLabel>(root, "Gone", {{"key", "OK"}});
    root->SetActive(true);
    gone->node()->Destroy();
    RunFrames();

    UxLabel::Translate();
    EXPECT_EQ(known->text(), "Fine");
    EXPECT_EQ(unknown->text(), "kept");
    // A label already translated keeps what code sets later; only ReSetTranslate makes it take its
    // translation again.
    known->set_text("Set by code");
    UxLabel::Translate();
    EXPECT_EQ(known->text(), "Set by code");
    UxLabel::ReSetTranslate();
    UxLabel::Translate();
    EXPECT_EQ(known->text(), "Fine");
}

}  // namespace
