#include "platform/assets/image.h"

#include <gmock/gmock.h>

#include "platform/assets/image_store.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "support/incidents.h"
#include "support/temp_folder.h"

namespace {

void AppendBigEndian(Bytes& out, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t Crc32(ByteView bytes) {
    uint32_t crc = 0xffffffff;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

struct PngChunk {
    std::string type;
    Bytes data;
};

// A PNG of any kind, written by hand: `scanlines` are the rows as the file holds them, each after its filter
// byte, and are stored without compression.
Bytes HandWrittenPng(int width, int height, uint8_t bitDepth, uint8_t colorType, uint8_t interlace,
                     std::vector<PngChunk> chunks, const Bytes& scanlines) {
    Bytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {bitDepth, colorType, 0, 0, interlace});
    chunks.insert(chunks.begin(), {"IHDR", header});

    Bytes stream{0x78, 0x01, 0x01};
    const auto length = static_cast<uint16_t>(scanlines.size());
    for (const uint16_t half : {length, static_cast<uint16_t>(~length)})
        stream.insert(stream.end(), {uint8_t(half), uint8_t(half >> 8)});
    stream.insert(stream.end(), scanlines.begin(), scanlines.end());
    uint32_t low = 1, high = 0;
    for (const uint8_t byte : scanlines) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    AppendBigEndian(stream, high << 16 | low);
    chunks.push_back({"IDAT", stream});
    chunks.push_back({"IEND", {}});

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const PngChunk& chunk : chunks) {
        AppendBigEndian(png, chunk.data.size());
        const size_t typeAt = png.size();
        png.insert(png.end(), chunk.type.begin(), chunk.type.end());
        png.insert(png.end(), chunk.data.begin(), chunk.data.end());
        AppendBigEndian(png, Crc32(ByteView(png).subspan(typeAt)));
    }
    return png;
}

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

// Whatever the kind of picture, the bands add up to the whole decode; those that cannot be read a band at a
// time come in one.
TEST(Image, BandsOfEveryKindOfPngMatchTheWholeDecode) {
    constexpr int kWidth = 3;
    constexpr int kHeight = 4;
    // Each row as the file holds it, from the top, for so many bytes a pixel.
    const auto rows = [](int bytesPerPixel) {
        Bytes scanlines;
        for (int y = 0; y < kHeight; ++y) {
            scanlines.push_back(0);
            for (int i = 0; i < kWidth * bytesPerPixel; ++i)
                scanlines.push_back(uint8_t(37 * i + 61 * y + 13));
        }
        return scanlines;
    };
    // Of the seven passes over a picture of 2 x 2, the first holds its top left pixel, the sixth its top
    // right one and the last its bottom row.
    const Bytes interlaced{0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16};
    const Bytes rgb = rows(3);
    // The first pixel has the transparent colour.
    const PngChunk transparent{"tRNS", {0, rgb[1], 0, rgb[2], 0, rgb[3]}};
    PngChunk palette{"PLTE", {}};
    for (int entry = 0; entry < 256; ++entry)
        palette.data.insert(palette.data.end(), {uint8_t(entry), uint8_t(255 - entry), uint8_t(3 * entry)});

    struct Case {
        const char* name;
        Bytes png;
        size_t bands;
    };
    const Case cases[] = {
        {"RGBA", HandWrittenPng(kWidth, kHeight, 8, 6, 0, {}, rows(4)), 2},
        {"RGB", HandWrittenPng(kWidth, kHeight, 8, 2, 0, {}, rgb), 2},
        {"RGB with a transparent colour", HandWrittenPng(kWidth, kHeight, 8, 2, 0, {transparent}, rgb), 1},
        {"grey and alpha", HandWrittenPng(kWidth, kHeight, 8, 4, 0, {}, rows(2)), 1},
        {"palette", HandWrittenPng(kWidth, kHeight, 8, 3, 0, {palette}, rows(1)), 1},
        {"16-bit", HandWrittenPng(kWidth, kHeight, 16, 6, 0, {}, rows(8)), 1},
        {"linear", HandWrittenPng(kWidth, kHeight, 8, 6, 0, {{"gAMA", {0, 1, 0x86, 0xa0}}}, rows(4)), 1},
        {"interlaced", HandWrittenPng(2, 2, 8, 6, 1, {}, interlaced), 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Bytes whole = Image::DecodePixels(test.png, "kind.png", Image::RowOrder::BottomFirst);
        const size_t rowSize = whole.size() / Image::ReadSize(test.png, "kind.png").second;
        Bytes banded(whole.size());
        size_t bands = 0;
        Image::DecodeBands(test.png, "kind.png", 2, [&](int bottomRow, std::span<uint8_t> pixels) {
            ++bands;
            std::ranges::copy(pixels, banded.begin() + bottomRow * rowSize);
        });
        EXPECT_EQ(banded, whole);
        EXPECT_EQ(bands, test.bands);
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
