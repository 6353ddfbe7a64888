/*
 * Checks the colour, file and serialization helpers, mostly by turning a value into another form
 * and back. The file test works in a temporary folder.
 */
#include <gtest/gtest.h>

#include "framework/utils/colors.h"
#include "framework/utils/files.h"
#include "framework/utils/serialization.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_widget.h"
#include "support/temp_folder.h"

namespace {

using namespace Utils;

TEST(Colors, HexadecimalTextsGoBothWays) {
    EXPECT_EQ(ColorToHex(Color::Bytes(255, 16, 0, 128)), "FF1000");
    // HexToColor drops the last two digits, the alpha, which HexToColorRGBA keeps.
    EXPECT_EQ(HexToColor("FF100080"), Color::Bytes(255, 16, 0));
    EXPECT_EQ(HexToColorRGBA("FF100080"), Color::Bytes(255, 16, 0, 128));
    // Texts that cannot be read give white instead of an error. The last one has the right length
    // but contains spaces.
    for (const char* bad : {"", "FF100", "purple", "12    "}) EXPECT_EQ(HexToColor(bad), Color::White());

    const auto widget = Node::Create("Tab")->AddComponent<UxWidget>();
    ChangeColor(widget, "#f08");
    EXPECT_EQ(widget->color(), Color::Rgb(0xff0088));
}

TEST(Colors, MarkupTurnsIntoCanvasTags) {
    // A colour left open is closed at the end of the text. Brackets without six or eight
    // hexadecimal digits, such as [b] and [bcd], stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]Hi", "<color=#ff0000>Hi</color>"},
        {"[b][ff000080]a[-]b", "[b]<color=#ff000080>a</color>b"},
        {"[a][bcd] [ff00", "[a][bcd] [ff00"},
    };
    for (const auto& [markup, canvas] : cases) EXPECT_EQ(Change_CanvasGUI_Text_Color(markup), canvas);
}

TEST(FileHelpers, SavingMakesTheFolderAndLoadingMayFindNothing) {
    const TempFolder folder;
    const std::string path = PathCombine({folder / "notes", "today.txt"});
    // Neither the file nor its folder exists yet, and loading answers with nothing instead of
    // throwing.
    EXPECT_FALSE(FileLoad(path));
    FileSave(path, "안녕");
    EXPECT_EQ(FileLoad(path), "안녕");
    EXPECT_EQ(PathSplit("a/b\\c"), (std::vector<std::string>{"a", "b", "c"}));
}

struct Note {
    std::string text;
    JSON_FIELDS(text)
};

TEST(FileHelpers, RecordsSurviveAsBytes) {
    EXPECT_EQ(ByteArrayToObject<Note>(ObjectToByteArray(New<Note>("Hi")))->text, "Hi");
    // An empty reference also survives the trip and comes back empty.
    EXPECT_FALSE(ByteArrayToObject<Note>(ObjectToByteArray(Ref<Note>())));
}

}  // namespace
