/*
 * Draws label specimens through the real renderer and checks three things: that a settled text
 * screen draws without allocating, that glyph edges stay sharp at several window sizes, and that
 * glyphs first needed after a frame still appear. The fixture supplies an orthographic camera and
 * a UI root, and each test hangs its labels below that root. Frames must be drawn before anything
 * is measured, because the first ones may still be building what later ones reuse.
 */
#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include "platform/widgets/drawn.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_texture.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace {

using Values = std::initializer_list<std::pair<const char*, const char*>>;

constexpr const char* kGold = "#fff6c8, #ffd23c, #e08a00";

class WidgetPicture : public testing::Test {
protected:
    // The root node, a member with an initializer, already exists when this body adds the camera.
    WidgetPicture() { Node::Create("Camera")->AddComponent<Camera>()->orthographic = true; }

    Handle<UxLabel> Label(Vector2 at, Values values) {
        const auto label = MakeWidget<UxLabel>(root, "Label", values);
        label->node()->set_localPosition(Vector3::From(at));
        return label;
    }

    // Mixes fonts, sizes, gradients, outlines, shadows, inline markup, several scripts and soft
    // clipping, so that one picture and one allocation count cover them together.
    void MakeSpecimen() {
        MakeWidget<UxTexture>(root, "Back", {{"solid", "true"}, {"color", "#5a2aa8"}, {"fill", "0"}});
        const auto title = [&](Vector2 at, const char* font, const char* size, const char* text) {
            Label(at, {{"text", text},
                       {"font", font},
                       {"fontSize", size},
                       {"gradient", kGold},
                       {"effect", "Outline"},
                       {"effectColor", "#1c0838"},
                       {"effectDistance", "4"}});
        };
        title({-330, 290}, "script", "56", "Life of Africa Jackpot");
        title({300, 290}, "main", "52", "1,284,660,450");
        title({0, 170}, "main", "130", "BIG WIN!");
        Label({0, 60}, {{"text",
                         "[ff6070]Red[-] [i]italic[/i] [u]underlined text[/u] [s]$4.99[/s] H[sub]2[/sub]O "
                         "1[sup]st[/sup] AVATAR ▲▼♠♥ 漢字かな 한글"},
                        {"fontSize", "30"},
                        {"effect", "Outline"},
                        {"effectDistance", "2"}});
        // Six rows, 32 units apart, run from y = 10 down to y = -150, which keeps them above the
        // paragraph at -200.
        float y = 10;
        for (const char* size : {"12", "14", "16", "18", "20", "24"}) {
            Label({-600, y},
                  {{"text", "RECOMMENDED Today's ranking 10,482"}, {"fontSize", size}, {"pivot", "Left"}});
            Label({-100, y}, {{"text", "Win chips to climb the [b]daily[/b] ranking."},
                              {"font", "body"},
                              {"fontSize", size},
                              {"pivot", "Left"}});
            Label({380, y}, {{"text", "VIP MALL 63%"},
                             {"fontSize", size},
                             {"pivot", "Left"},
                             {"effect", "Outline"},
                             {"effectDistance", "2"}});
            y -= 32;
        }
        Label({-600, -200}, {{"text",
                              "Come back tomorrow for [ffd700]more chips[-]. The longer your run of days, "
                              "the greater the gift that waits for you."},
                             {"font", "body"},
                             {"fontSize", "24"},
                             {"width", "480"},
                             {"pivot", "TopLeft"},
                             {"effect", "Shadow"},
                             {"effectDistance", "1 2"},
                             {"effectColor", "#000000a0"}});
        // Softness is 60 across and 0 down, so only the left and right ends of the text fade.
        const auto view = MakeWidget<UxPanel>(
            root, "View",
            {{"clip", "soft"}, {"size", "400 80"}, {"center", "300 -250"}, {"softness", "60 0"}});
        // Label puts its widget directly under the root, so this one has to be moved below the
        // clipping panel afterwards.
        Label({300, -250}, {{"text", "Softly clipped at both of its ends"}, {"fontSize", "32"}})
            ->node()
            ->SetParent(view->node());
    }

    const Handle<Node> root = MakeWidget<UxRoot>(nullptr, "UI Root")->node();
};

TEST_F(WidgetPicture, TextAllocatesNothingOnceItIsDrawn) {
    MakeSpecimen();
    RenderTexture screen(Screen::kWidth, Screen::kHeight);
    StartRenderer().DrawFrame(screen);
    RunFrames(2);
    Shot("text_specimen");

#if __has_feature(address_sanitizer)
    // Collected before the hooks are installed, since building this list allocates.
    const auto widgets = root->GetComponentsInChildren<UxWidget>();
    std::vector<DrawItem> items;
    // Room for 1000 items keeps the vector's own growth out of the count; a specimen that draws
    // more than that would fail the test here rather than in a widget.
    items.reserve(1000);
    // Being thread_local, the counter sees only allocations on this thread. Being static, it can
    // be used by a lambda without captures, which the hook's plain function pointer requires.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    RunFrames();
    for (const Handle<UxWidget>& widget : widgets) widget->Draw(items);
    EXPECT_EQ(allocations, 0);
    // Guards against an empty success: zero allocations would prove little if the widgets had
    // drawn nothing.
    EXPECT_GT(items.size(), widgets.size());
#else
    GTEST_SKIP() << "allocations are counted through AddressSanitizer";
#endif
}

TEST_F(WidgetPicture, EdgesAreSharpAtAnyWindowSizeAndNewGlyphsAppear) {
    // The offset of 0.3 keeps the label off whole positions, so sharp edges can't come from a
    // lucky alignment.
    const auto label = Label({0.3f, 0}, {{"text", "."}, {"fontSize", "24"}});
    for (const int height : {500, 720, 2160}) {
        // Integer arithmetic gives widths of 888, 1280 and 3840.
        RenderTexture screen(height * 16 / 9, height);
        // A frame with only the dot comes first, so the letter below is asked for after drawing
        // has begun.
        label->set_text(".");
        StartRenderer().DrawFrame(screen);
        label->set_text("I");
        StartRenderer().DrawFrame(screen);

        const Bytes pixels = StartRenderer().ReadPixels(screen);
        int white = 0;
        int grey = 0;
        // Scans the middle row, which crosses the stem of the letter. Red above 230 counts as
        // white, 26 to 230 as a blurred edge, and anything darker as background.
        for (int x = 0; x < screen.width(); ++x) {
            const int red = pixels[4 * (height / 2 * screen.width() + x)];
            white += red > 230;
            grey += red > 25 && red <= 230;
        }
        EXPECT_GE(white, 3 * height / Screen::kHeight) << height;
        // At most one partly covered pixel is allowed on each side of the stem.
        EXPECT_LE(grey, 2) << height;
    }
}

}  // namespace
