#include <optional>
#include <utility>

#include "fuzz/fuzz_check.h"
#include "platform/assets/image.h"
#include "platform/assets/image_texture.h"
#include "platform/io/files.h"

namespace {

constexpr std::string_view kName = "fuzzed";
// Few, so that a picture comes in several bands.
constexpr int kRowsPerBand = 3;

using Size = std::pair<int, int>;

size_t BytesOf(Size size) {
    return size_t{4} * size.first * size.second;
}

// Reading a picture either works or throws a FileError. Anything else ends the run.
template <class Read>
void Either(Read read) {
    try {
        read();
    } catch (const FileError&) {
    }
}

}  // namespace

// The input is a picture as the web or the data folder gives it. It is read in each way that the game reads
// one, and what reads has the size that the picture declares, in full.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView encoded(data, size);
    std::optional<Size> declared;
    Either([&] { declared = Image::ReadSize(encoded, kName); });

    Either([&] {
        const Image image = Image::Decode(encoded, kName);
        Check(declared == Size(image.width(), image.height()), "a decoded picture has its declared size");
        Check(image.pixels().size() == BytesOf(*declared), "a decoded picture has all its pixels");
    });

    Either([&] {
        int nextBottom = declared ? declared->second : 0;
        Image::DecodeBands(encoded, kName, kRowsPerBand, [&](int bottomRow, std::span<uint8_t> pixels) {
            Check(declared.has_value(), "only a picture of a declared size comes in bands");
            const size_t rowSize = BytesOf({declared->first, 1});
            Check(!pixels.empty() && pixels.size() % rowSize == 0, "a band is of whole rows");
            Check(bottomRow + static_cast<int>(pixels.size() / rowSize) == nextBottom,
                  "each band lies just below the one before");
            nextBottom = bottomRow;
        });
        Check(declared.has_value() && nextBottom == 0, "the bands make up the whole picture");
    });

    Either([&] {
        const Ref<Texture> texture = ToTexture(Bytes(encoded.begin(), encoded.end()), kName);
        Check(declared == Size(texture->width(), texture->height()), "a texture has the declared size");
        Check(texture->pixels().size() == BytesOf(*declared), "a texture gives all its pixels");
    });
    return 0;
}
