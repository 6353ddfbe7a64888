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

TEST(Image, BandsGiveTheWholePictureBottomRowFirst) {
    Image image(5, 7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.SetPixel(x, y, Color::Bytes(40 * x, 30 * y, 200, 20 + 30 * y));
    }
    const Bytes png = image.EncodePng();
    Bytes banded(image.pixels().size());
    std::vector<int> bottomRows;
    Image::DecodeBands(png, "face.png", 3, [&](int bottomRow, std::span<uint8_t> pixels) {
        bottomRows.push_back(bottomRow);
        std::ranges::copy(pixels, banded.begin() + 4 * image.width() * bottomRow);
    });
    EXPECT_EQ(banded, Image::DecodePixels(png, "face.png", Image::RowOrder::BottomFirst));
    EXPECT_THAT(bottomRows, testing::ElementsAre(4, 1, 0));

    Bytes damaged = png;
    damaged[damaged.size() - 20] ^= 0xff;
    EXPECT_THAT([&] { Image::DecodeBands(damaged, "face.png", 3, [](int, std::span<uint8_t>) {}); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("face.png")));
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
