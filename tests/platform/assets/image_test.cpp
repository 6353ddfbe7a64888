/*
 * Checks that pictures decode to the right pixels, that damaged ones end in a FileError naming the
 * file, and that the image store keeps to its folder. The same bytes go through several paths,
 * namely a whole decode, a decode in bands and a texture, and the results are compared. PNG files
 * of kinds that need exact control are put together byte by byte by the helpers, which write the
 * chunks, checksums and interlaced rows themselves. Row order matters throughout: an Image starts
 * with its top row, a texture and the bands with the bottom one.
 */
#include "platform/assets/image.h"

#include <functional>

#include <gmock/gmock.h>

#include "platform/assets/image_store.h"
#include "platform/assets/image_texture.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "support/incidents.h"
#include "support/jpegs.h"
#include "support/temp_folder.h"

namespace {

// Writes the highest byte first, as PNG stores its numbers: 0x01020304 becomes 1, 2, 3, 4.
void AppendBigEndian(Bytes& out, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The CRC-32 that closes a PNG chunk, worked out bit by bit without a table. It starts with all
// bits set and is inverted at the end, so no input at all gives 0.
uint32_t Crc32(ByteView bytes) {
    uint32_t crc = 0xffffffff;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        // The shift binds tighter than the exclusive or, so the value is shifted first and the
        // polynomial is mixed in when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

// The length and the checksum are not kept here, since they are worked out when the chunk is
// written.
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
    // The two zeros are the compression and filter methods, the only values PNG defines. With them
    // the header has its fixed 13 bytes.
    header.insert(header.end(), {bitDepth, colorType, 0, 0, interlace});
    // IHDR has to come first, and the caller's chunks must precede IDAT. They keep their given
    // order, so a palette has to be listed before its tRNS.
    chunks.insert(chunks.begin(), {"IHDR", header});

    // Two bytes of zlib header, then the byte that marks a stored block as the last one.
    Bytes stream{0x78, 0x01, 0x01};
    // A stored block has a 16-bit length, so the scanlines may take up at most 65535 bytes.
    const auto length = static_cast<uint16_t>(scanlines.size());
    // Deflate wants the length and then its complement, low byte first, unlike the PNG numbers
    // around it. A length of 19 is written as 13 00 ec ff in hexadecimal.
    for (const uint16_t half : {length, static_cast<uint16_t>(~length)})
        stream.insert(stream.end(), {uint8_t(half), uint8_t(half >> 8)});
    stream.insert(stream.end(), scanlines.begin(), scanlines.end());
    // Adler-32 over the uncompressed bytes closes the zlib stream. For the bytes 1 and 2, low goes
    // 1, 2, 4 and high goes 0, 2, 6, which gives 0x00060004.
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
        // The length counts the data alone but the checksum covers the type as well, so the place
        // where the type starts is kept for it.
        const size_t typeAt = png.size();
        png.insert(png.end(), chunk.type.begin(), chunk.type.end());
        png.insert(png.end(), chunk.data.begin(), chunk.data.end());
        AppendBigEndian(png, Crc32(ByteView(png).subspan(typeAt)));
    }
    return png;
}

// The one pixel that is set lies in a corner, so a picture that comes back flipped or mirrored
// does not compare equal. Its alpha of 40 also shows whether transparency survives.
Image Sample() {
    Image image(3, 2);
    image.SetPixel(2, 0, Color::Bytes(10, 20, 30, 40));
    return image;
}

TEST(Image, ATruncatedFileIsAnErrorThatNamesIt) {
    const Bytes png = Sample().EncodePng();
    EXPECT_EQ(Image::Decode(png, "face.png"), Sample());
    // The loop stops short of the last four bytes, which are the checksum of the closing chunk, so
    // files lacking just part of those are not tested.
    for (size_t size = 0; size < png.size() - 4; ++size) {
        EXPECT_THAT([&] { Image::Decode(ByteView(png).first(size), "face.png"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr("face.png")));
    }
}

TEST(Image, EveryKindOfJpegReadsToItsSizeAndColour) {
    const struct {
        const char* name;
        std::string_view jpeg;
        int width, height;
        Color color;
    } cases[] = {
        {"RGB", Jpegs::kRgb, 8, 8, Color::Bytes(200, 100, 50)},
        {"grey", Jpegs::kGrey, 3, 2, Color::Bytes(90, 90, 90)},
        {"ink", Jpegs::kInk, 2, 2, Color::Bytes(200, 100, 50)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Bytes jpeg = JpegOf(test.jpeg);
        const Image image = Image::Decode(jpeg, "banner.jpg");
        ASSERT_EQ(std::pair(image.width(), image.height()), std::pair(test.width, test.height));
        // The last column of the first and the last row is read, where a wrong size or stride
        // would show.
        for (const int y : {0, test.height - 1}) {
            const Color pixel = image.GetPixel(test.width - 1, y);
            for (const auto [shown, meant] :
                 {std::pair(pixel.r, test.color.r), std::pair(pixel.g, test.color.g),
                  std::pair(pixel.b, test.color.b)})
                EXPECT_NEAR(shown, meant, 3 / 255.f);
            // JPEG has no alpha, so the pixels must come out opaque. The colours above may be off
            // by 3 of 255, because the compression is lossy.
            EXPECT_EQ(pixel.a, 1);
        }
        // A texture has the bottom row first.
        EXPECT_EQ(ToImage(*ToTexture(jpeg, "banner.jpg")), image);
    }
}

// Each way in which the game reads a picture reports a damaged one as an error, whatever was read before.
TEST(Image, ADamagedJpegIsAnErrorOnEveryPath) {
    const Bytes good = JpegOf(Jpegs::kRgb);
    // Cut inside its scan, and closed again so that it looks whole.
    Bytes cut(good.begin(), good.end() - 8);
    // These two bytes are the end marker of a JPEG.
    cut.insert(cut.end(), {0xff, 0xd9});
    // Its frame, after the marker and the length and the precision, gives the height and the width.
    Bytes huge = good;
    const auto frame = std::ranges::search(huge, Bytes{0xff, 0xc0}).begin() + 5;
    // Both sizes become 0xeaea = 60138. At four bytes a pixel that would be over 14 GB, so the
    // decoder has to report an error and not go by the frame's word.
    std::ranges::fill(frame, frame + 4, uint8_t{0xea});
    Bytes noise = good;
    // The scan's data starts 14 bytes on: 2 for the marker and 12 for the header of a scan with
    // three components.
    const auto scan = std::ranges::search(noise, Bytes{0xff, 0xda}).begin() + 14;
    // The last two bytes are spared, so the file keeps its end marker and the damage lies within
    // the scan.
    std::ranges::fill(scan, noise.end() - 2, uint8_t{0xff});
    // A start marker and an end marker with no picture between them.
    const Bytes empty{0xff, 0xd8, 0xff, 0xd9};

    const struct {
        const char* name;
        Bytes jpeg;
    } cases[] = {
        {"found by fuzzing", JpegOf(Jpegs::kSpoiled)},
        {"cut short", cut},
        {"of 60138 x 60138", huge},
        {"of noise", noise},
        {"empty", empty},
    };
    const std::function<void(const Bytes&)> paths[] = {
        [](const Bytes& jpeg) { Image::Decode(jpeg, "banner.jpg"); },
        [](const Bytes& jpeg) { Image::DecodeBands(jpeg, "banner.jpg", 64, [](int, std::span<uint8_t>) {}); },
        [](const Bytes& jpeg) { ToTexture(jpeg, "banner.jpg"); },
    };
    // The rounds repeat the cases so that anything a decode leaves behind has a chance to affect
    // the next one.
    for (int round = 0; round < 4; ++round) {
        for (const auto& test : cases) {
            SCOPED_TRACE(test.name);
            for (const auto& path : paths) {
                // Sound pictures of each kind go through the same path just before the damaged
                // one. They must not throw, even after an earlier failure, and what they decoded
                // must not pass for the damaged picture's result.
                for (const std::string_view other : {Jpegs::kRgb, Jpegs::kGrey, Jpegs::kInk})
                    path(JpegOf(other));
                EXPECT_THAT([&] { path(test.jpeg); },
                            testing::ThrowsMessage<FileError>(testing::HasSubstr("banner.jpg")));
            }
        }
    }
}

TEST(Image, BandsGiveTheWholePictureBottomRowFirst) {
    // The colours differ from row to row and column to column, and so does the alpha by row, so a
    // misplaced band cannot go unnoticed. Seven rows are not a multiple of the band height of 3,
    // which leaves a short band.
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
        // `bottomRow` is the lowest row of the band, counted from the bottom of the picture. At 4
        // bytes a pixel and 5 pixels a row, row 4 starts at byte 80.
        std::ranges::copy(pixels, banded.begin() + 4 * image.width() * bottomRow);
    });
    EXPECT_EQ(banded, Image::DecodePixels(png, "face.png", Image::RowOrder::BottomFirst));
    // The bands arrive from the top of the picture downwards: rows 4 to 6, then 1 to 3, then row 0
    // by itself.
    EXPECT_THAT(bottomRows, testing::ElementsAre(4, 1, 0));

    Bytes damaged = png;
    // The damage sits near the end of the file, so some bands may have been handed out before it
    // is met. The call must still end in an error.
    damaged[damaged.size() - 20] ^= 0xff;
    EXPECT_THAT([&] { Image::DecodeBands(damaged, "face.png", 3, [](int, std::span<uint8_t>) {}); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("face.png")));
}

// The rows of the seven passes over a picture, each after its filter byte, for so many bytes a pixel: the
// pixel at x, y is the bytes `bytesOf(x, y)`.
Bytes Interlaced(int width, int height, int bytesPerPixel, const std::function<Bytes(int, int)>& bytesOf) {
    // The first column and row of a pass, and the steps between its columns and rows.
    struct Pass {
        int x, y, dx, dy;
    };
    // These are the seven passes of PNG's Adam7 interlacing, in the order the file must hold them.
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    Bytes scanlines;
    for (const Pass& pass : kPasses) {
        // A pass without columns has no rows in the file, not even filter bytes: a picture 3 wide
        // skips the second pass, which starts at column 4. A pass that starts below the picture
        // ends in the row loop by itself.
        if (pass.x >= width) continue;
        for (int y = pass.y; y < height; y += pass.dy) {
            // Filter 0 means that the row's bytes are stored as they are.
            scanlines.push_back(0);
            for (int x = pass.x; x < width; x += pass.dx) {
                const Bytes pixel = bytesOf(x, y);
                EXPECT_EQ(std::ssize(pixel), bytesPerPixel);
                scanlines.insert(scanlines.end(), pixel.begin(), pixel.end());
            }
        }
    }
    return scanlines;
}

// Whatever the kind of picture, the bands add up to the whole decode. An interlaced one comes in few bands.
TEST(Image, BandsOfEveryKindOfPngMatchTheWholeDecode) {
    constexpr int kWidth = 3;
    constexpr int kHeight = 4;
    // Each row as the file holds it, from the top, of so many bytes.
    const auto rows = [](int bytesPerRow) {
        Bytes scanlines;
        for (int y = 0; y < kHeight; ++y) {
            scanlines.push_back(0);
            // The values wrap at 256 and differ between neighbouring bytes and rows, so a byte
            // from the wrong place shows up.
            for (int i = 0; i < bytesPerRow; ++i) scanlines.push_back(uint8_t(37 * i + 61 * y + 13));
        }
        return scanlines;
    };
    // Gives the bytes that `rows` would put at the same place, but pixel by pixel, as Interlaced
    // needs them. The inner function copies `bytes` because it is used after the outer one has
    // returned.
    const auto pixel = [](int bytes) {
        return [bytes](int x, int y) {
            Bytes pixel;
            for (int i = 0; i < bytes; ++i) pixel.push_back(uint8_t(37 * (x * bytes + i) + 61 * y + 13));
            return pixel;
        };
    };
    // Of the seven passes over a picture of 2 x 2, the first holds its top left pixel, the sixth its top
    // right one and the last its bottom row.
    const Bytes interlaced{0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 0, 9, 10, 11, 12, 13, 14, 15, 16};
    // Byte 0 is the filter byte, so the first pixel is bytes 1 to 3, which are 13, 50 and 87. The
    // transparent colour is written with 16 bits a sample, hence the zero before each value.
    const Bytes rgb = rows(3 * kWidth);
    // The first pixel has the transparent colour.
    const PngChunk transparent{"tRNS", {0, rgb[1], 0, rgb[2], 0, rgb[3]}};
    // The first 16-bit sample is made of the bytes 13 and 50. The grey rows begin with the same
    // two, because the values do not depend on the row's length.
    const PngChunk transparentGrey{"tRNS", {rgb[1], rgb[2]}};
    // The palette has all 256 entries, so whatever byte the rows hold is a valid index.
    PngChunk palette{"PLTE", {}};
    for (int entry = 0; entry < 256; ++entry)
        palette.data.insert(palette.data.end(), {uint8_t(entry), uint8_t(255 - entry), uint8_t(3 * entry)});
    PngChunk paletteAlpha{"tRNS", {}};
    // Just 200 of the 256 entries get an alpha, and PNG takes the others as opaque. The values
    // wrap, so entry 40 has 280 - 256 = 24.
    for (int entry = 0; entry < 200; ++entry) paletteAlpha.data.push_back(uint8_t(7 * entry));
    // The number is 100000, and gAMA counts in units of 1/100000, so this is a gamma of 1.
    const PngChunk linear{"gAMA", {0, 1, 0x86, 0xa0}};

    struct Case {
        const char* name;
        Bytes png;
        // With two rows to a band, 4 rows make 2 bands. The interlaced pictures of 11 and 13 rows
        // are expected in 4, where bands of two rows would make 6 and 7.
        size_t bands;
    };
    // After the size come the bit depth, the colour type and the interlace flag. The argument of
    // `rows` is in bytes, rounded up for small depths: three pixels of 2 bits fit in 1 byte, three
    // of 4 bits need 2.
    const Case cases[] = {
        {"RGBA", HandWrittenPng(kWidth, kHeight, 8, 6, 0, {}, rows(4 * kWidth)), 2},
        {"RGB", HandWrittenPng(kWidth, kHeight, 8, 2, 0, {}, rgb), 2},
        {"RGB with a transparent colour", HandWrittenPng(kWidth, kHeight, 8, 2, 0, {transparent}, rgb), 2},
        {"grey", HandWrittenPng(kWidth, kHeight, 8, 0, 0, {}, rows(1 * kWidth)), 2},
        {"grey with a transparent shade",
         HandWrittenPng(kWidth, kHeight, 16, 0, 0, {transparentGrey}, rows(2 * kWidth)), 2},
        {"grey of 2 bits", HandWrittenPng(kWidth, kHeight, 2, 0, 0, {}, rows(1)), 2},
        {"grey and alpha", HandWrittenPng(kWidth, kHeight, 8, 4, 0, {}, rows(2 * kWidth)), 2},
        {"palette", HandWrittenPng(kWidth, kHeight, 8, 3, 0, {palette}, rows(1 * kWidth)), 2},
        {"palette with alpha",
         HandWrittenPng(kWidth, kHeight, 8, 3, 0, {palette, paletteAlpha}, rows(1 * kWidth)), 2},
        {"palette of 4 bits", HandWrittenPng(kWidth, kHeight, 4, 3, 0, {palette}, rows(2)), 2},
        {"16-bit", HandWrittenPng(kWidth, kHeight, 16, 6, 0, {}, rows(8 * kWidth)), 2},
        {"16-bit RGB", HandWrittenPng(kWidth, kHeight, 16, 2, 0, {linear}, rows(6 * kWidth)), 2},
        {"linear", HandWrittenPng(kWidth, kHeight, 8, 6, 0, {linear}, rows(4 * kWidth)), 2},
        {"interlaced", HandWrittenPng(2, 2, 8, 6, 1, {}, interlaced), 1},
        {"interlaced and tall", HandWrittenPng(9, 11, 8, 6, 1, {}, Interlaced(9, 11, 4, pixel(4))), 4},
        {"interlaced palette",
         HandWrittenPng(5, 13, 8, 3, 1, {palette, paletteAlpha}, Interlaced(5, 13, 1, pixel(1))), 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Bytes whole = Image::DecodePixels(test.png, "kind.png", Image::RowOrder::BottomFirst);
        // The second number of ReadSize is the height, so this is the bytes in one row of the
        // decoded picture.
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
    // As a texture it keeps no pixels until they are asked for.
    const Ref<Texture> texture = ImageStore::LoadTexture("Saves/7.png");
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->decodesInBands());
    EXPECT_EQ(ToImage(*texture), Sample());

    // A damaged one is dropped, so that it is fetched again.
    const LogCapture log;
    for (const auto& load : std::initializer_list<std::function<bool()>>{
             [] { return bool(ImageStore::Load("Saves/7.png")); },
             [] { return bool(ImageStore::LoadTexture("Saves/7.png")); }}) {
        // The file is written afresh for each way of loading, since the failed load before it
        // deleted the file.
        Files::Write(folder / "Saves/7.png", JpegOf(Jpegs::kSpoiled));
        EXPECT_FALSE(load());
        EXPECT_FALSE(ImageStore::Exists("Saves/7.png"));
    }
    // One message for each failed load. The miss at the start of the test came before the capture
    // and is not counted.
    EXPECT_EQ(log.Count("Saves/7.png"), 2);
    EXPECT_TRUE(ImageStore::Save("Saves/7.png", Sample()));

    ImageStore::Delete("Saves/7.png");
    EXPECT_FALSE(ImageStore::Exists("Saves/7.png"));
}

TEST(ImageStore, NeverLeavesTheDataFolder) {
    const TempFolder folder;
    AppPaths::set_dataFolder(folder / "data");
    // The folder has to exist, or the path through Saves/.. would lead nowhere and the calls would
    // fail for that reason alone.
    Files::MakeFolders(folder / "data/Saves");
    // This is a readable picture, so Load cannot be failing because of damage.
    Files::Write(folder / "private.png", Sample().EncodePng());
    EXPECT_FALSE(ImageStore::Load("Saves/../../private.png"));
    // The image differs from the one in the file, so the last check would notice an overwrite as
    // well as a deletion.
    EXPECT_FALSE(ImageStore::Save("Saves/../../private.png", Image(1, 1)));
    ImageStore::Delete("Saves/../../private.png");
    EXPECT_EQ(Files::ReadBytes(folder / "private.png"), Sample().EncodePng());
}

}  // namespace
