#include "platform/assets/image.h"

#include <gmock/gmock.h>

#include "platform/assets/image_store.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "support/incidents.h"
#include "support/temp_folder.h"

namespace {

Image Sample() {
    Image image(3, 2);
    image.SetPixel(2, 0, Color::Bytes(10, 20, 30, 40));
    return image;
}

TEST(Image, ATruncatedFileIsAnErrorThatNamesIt) {
    const Bytes png = Sample().EncodePng();
    EXPECT_EQ(Image::Decode(png, "face.png"), Sample());
    for (size_t size = 0; size < png.size() - 4; ++size) {
        EXPECT_THAT([&] { Image::Decode(ByteView(png).first(size), "face.png"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr("face.png")));
    }
}

TEST(ImageStore, SavesLoadsAndDeletes) {
    const TempFolder folder;
    AppPaths::set_dataFolder(folder.path());
    EXPECT_FALSE(ImageStore::Load("Saves/7.png"));
    EXPECT_TRUE(ImageStore::Save("Saves/7.png", Sample()));
    EXPECT_EQ(*ImageStore::Load("Saves/7.png"), Sample());

    const LogCapture log;
    Files::Write(folder / "Saves/7.png", "damaged");
    EXPECT_FALSE(ImageStore::Load("Saves/7.png"));
    EXPECT_EQ(log.Count("Saves/7.png"), 1);

    ImageStore::Delete("Saves/7.png");
    EXPECT_FALSE(ImageStore::Exists("Saves/7.png"));
}

TEST(ImageStore, NeverLeavesTheDataFolder) {
    const TempFolder folder;
    AppPaths::set_dataFolder(folder / "data");
    Files::MakeFolders(folder / "data/Saves");
    Files::Write(folder / "private.png", Sample().EncodePng());
    EXPECT_FALSE(ImageStore::Load("Saves/../../private.png"));
    EXPECT_FALSE(ImageStore::Save("Saves/../../private.png", Image(1, 1)));
    ImageStore::Delete("Saves/../../private.png");
    EXPECT_EQ(Files::ReadBytes(folder / "private.png"), Sample().EncodePng());
}

}  // namespace
