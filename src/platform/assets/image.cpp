#include "platform/assets/image.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include "platform/io/files.h"

namespace {

constexpr int kChannels = 4;

bool IsValidSize(int width, int height) {
    return std::min(width, height) >= 1 && std::max(width, height) <= Image::kMaxSide;
}

size_t ByteCount(int width, int height) {
    if (!IsValidSize(width, height)) throw Fault(fmt::format("An image cannot be {} x {}", width, height));
    return size_t(width) * height * kChannels;
}

bool IsPng(ByteView encoded) {
    return AsText(encoded).starts_with("\x89PNG");
}

// Pictures come from the web too: anything but a PNG or JPEG that ends where it should is refused before a
// decoder sees it.
bool IsWholePngOrJpeg(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return bytes.rfind("IEND") != bytes.npos;
    const size_t end = bytes.rfind("\xFF\xD9");
    return bytes.starts_with("\xFF\xD8") && end != bytes.npos && end > bytes.rfind("\xFF\xDA");
}

// Straight into the pixels, a row at a time, so that no other copy of the picture is made.
Bytes DecodePng(ByteView encoded, std::string_view file, Image::RowOrder order) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size()))
        throw FileError(file, "the picture is damaged");
    png.format = PNG_FORMAT_RGBA;
    Bytes pixels(ByteCount(static_cast<int>(png.width), static_cast<int>(png.height)));
    const auto rowSize = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    // A negative stride has the rows written from the end of the buffer.
    const png_int_32 stride = order == Image::RowOrder::TopFirst ? rowSize : -rowSize;
    if (!png_image_finish_read(&png, nullptr, pixels.data(), stride, nullptr))
        throw FileError(file, "the picture is damaged");
    return pixels;
}

// An interlaced picture is read whole once for each band, so it comes in at most this many.
constexpr int kMostInterlacedBands = 4;

// Reading a band at a time needs libpng's own interface, which reports errors by a long jump. The jump must
// cross no frame that has something to destroy, so each `setjmp` is in a function of its own that holds
// none: `StartRows` and `ReadRows`.
struct PngInput {
    ByteView encoded;
    size_t at = 0;
};

void OnPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct PngRead {
    PngRead() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
        info = png ? png_create_info_struct(png) : nullptr;
    }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
    ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png;
    png_infop info;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (count > input.encoded.size() - input.at) png_error(png, "the file ends early");
    std::copy_n(input.encoded.data() + input.at, count, out);
    input.at += count;
}

// Sets up the rows as `DecodePng` gives them, with the transformations that libpng's simple interface makes
// for 8-bit RGBA: palettes, low bit depths and a transparent colour expanded, grey made RGB, 16 bits taken
// as linear light unless the file says otherwise and scaled down, opaque alpha added where there is none,
// and the gamma corrected for the screen. Returns the number of passes over the rows, or 0 for an error.
int StartRows(png_structp png, png_infop info, PngInput* input) {
    if (setjmp(png_jmpbuf(png))) return 0;
    png_set_read_fn(png, input, ReadFromMemory);
    png_set_benign_errors(png, 1);
    png_read_info(png, info);
    const int colorType = png_get_color_type(png, info);
    const bool has16Bits = png_get_bit_depth(png, info) == 16;
    png_set_expand(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, has16Bits ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
    if (has16Bits) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == size_t{kChannels} * png_get_image_width(png, info) ? passes : 0;
}

bool ReadRows(png_structp png, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, count);
    return true;
}

// libjpeg reports an error by calling `error_exit`, which must not return: ours jumps back to the `setjmp` of
// the step that was running, with the message kept. As for libpng, each step is a function of its own that
// holds nothing to destroy, so that the jump crosses no frame that has: `ReadJpegHeader`, `StartJpegRows` and
// `ReadJpegRows`.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void OnJpegError(j_common_ptr jpeg) {
    auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    errors->manager.format_message(jpeg, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning says that the data are corrupt and that the decoder made up what it could not read. Such a
// picture is refused like any other damaged one.
void OnJpegMessage(j_common_ptr jpeg, int level) {
    if (level < 0) OnJpegError(jpeg);
}

void OnJpegOutput(j_common_ptr) {}

struct JpegRead {
    JpegRead() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = OnJpegError;
        errors.manager.emit_message = OnJpegMessage;
        errors.manager.output_message = OnJpegOutput;
    }
    JpegRead(const JpegRead&) = delete;
    JpegRead& operator=(const JpegRead&) = delete;
    // Also after a failed start, which leaves nothing to free.
    ~JpegRead() { jpeg_destroy_decompress(&info); }

    JpegErrors errors;
    jpeg_decompress_struct info{};
};

bool ReadJpegHeader(jpeg_decompress_struct* info, JpegErrors* errors, const uint8_t* data, size_t size) {
    if (setjmp(errors->jump)) return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    jpeg_read_header(info, TRUE);
    return true;
}

bool StartJpegRows(jpeg_decompress_struct* info, JpegErrors* errors) {
    if (setjmp(errors->jump)) return false;
    jpeg_start_decompress(info);
    return true;
}

bool ReadJpegRows(jpeg_decompress_struct* info, JpegErrors* errors, JSAMPROW* rows) {
    if (setjmp(errors->jump)) return false;
    while (info->output_scanline < info->output_height) {
        const JDIMENSION left = info->output_height - info->output_scanline;
        if (jpeg_read_scanlines(info, rows + info->output_scanline, left) == 0) return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

FileError DamagedJpeg(std::string_view file, const JpegErrors& errors) {
    return FileError(file, *errors.message ? fmt::format("the picture is damaged: {}", errors.message)
                                           : std::string("the picture is damaged"));
}

// The width and height of a header that reads, which are not yet checked.
std::pair<int, int> ReadJpegSize(JpegRead& read, ByteView encoded, std::string_view file) {
    if (!ReadJpegHeader(&read.info, &read.errors, encoded.data(), encoded.size()))
        throw DamagedJpeg(file, read.errors);
    return {static_cast<int>(read.info.image_width), static_cast<int>(read.info.image_height)};
}

Bytes DecodeJpeg(ByteView encoded, std::string_view file, Image::RowOrder order) {
    JpegRead read;
    jpeg_decompress_struct& info = read.info;
    const auto [width, height] = ReadJpegSize(read, encoded, file);
    if (!IsValidSize(width, height))
        throw FileError(file, fmt::format("{} x {} is too large", width, height));
    // The decoder makes RGBA of everything but ink, which comes as four bytes too: inverted, as Adobe writes
    // it.
    const bool isInk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    if (!StartJpegRows(&info, &read.errors)) throw DamagedJpeg(file, read.errors);
    const bool isAsDeclared = info.output_components == kChannels &&
                              std::cmp_equal(info.output_width, width) &&
                              std::cmp_equal(info.output_height, height);
    if (!isAsDeclared) throw FileError(file, "the picture is damaged");

    const size_t rowSize = size_t{kChannels} * width;
    Bytes pixels(ByteCount(width, height));
    std::vector<JSAMPROW> rows(height);
    for (int row = 0; row < height; ++row) {
        const int to = order == Image::RowOrder::TopFirst ? row : height - 1 - row;
        rows[row] = pixels.data() + to * rowSize;
    }
    if (!ReadJpegRows(&info, &read.errors, rows.data())) throw DamagedJpeg(file, read.errors);
    if (isInk) {
        for (size_t at = 0; at < pixels.size(); at += kChannels) {
            const unsigned black = pixels[at + 3];
            for (int channel = 0; channel < 3; ++channel)
                pixels[at + channel] = static_cast<uint8_t>((pixels[at + channel] * black + 127) / 255);
            pixels[at + 3] = 0xff;
        }
    }
    return pixels;
}

}  // namespace

Image::Image(int width, int height) : Image(width, height, Bytes(ByteCount(width, height))) {}

Image::Image(int width, int height, Bytes pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (pixels_.size() != ByteCount(width, height)) throw Fault("The pixels do not fit the image's size");
}

std::pair<int, int> Image::ReadSize(ByteView encoded, std::string_view file) {
    if (!IsWholePngOrJpeg(AsText(encoded))) throw FileError(file, "is not a whole PNG or JPEG picture");
    int width = 0, height = 0;
    if (IsPng(encoded)) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&png, png_image_free);
        if (!png_image_begin_read_from_memory(&png, encoded.data(), encoded.size()))
            throw FileError(file, "the picture is damaged");
        width = static_cast<int>(std::min<png_uint_32>(png.width, INT_MAX));
        height = static_cast<int>(std::min<png_uint_32>(png.height, INT_MAX));
    } else {
        JpegRead read;
        std::tie(width, height) = ReadJpegSize(read, encoded, file);
    }
    if (!IsValidSize(width, height))
        throw FileError(file, fmt::format("{} x {} is too large", width, height));
    return {width, height};
}

Image Image::Decode(ByteView encoded, std::string_view file) {
    const auto [width, height] = ReadSize(encoded, file);
    return Image(width, height, DecodePixels(encoded, file, RowOrder::TopFirst));
}

Bytes Image::DecodePixels(ByteView encoded, std::string_view file, RowOrder order) {
    ReadSize(encoded, file);
    return IsPng(encoded) ? DecodePng(encoded, file, order) : DecodeJpeg(encoded, file, order);
}

void Image::DecodeBands(ByteView encoded, std::string_view file, int rowsPerBand, const BandTaker& take) {
    const auto [width, height] = ReadSize(encoded, file);
    if (!IsPng(encoded)) {
        Bytes pixels = DecodePixels(encoded, file, RowOrder::BottomFirst);
        return take(0, pixels);
    }
    const auto damaged = [&] { return FileError(file, "the picture is damaged"); };
    const size_t rowSize = size_t{kChannels} * width;
    rowsPerBand = std::clamp(rowsPerBand, 1, height);
    Bytes band;
    std::vector<png_bytep> rows;
    // Each pass of an interlaced picture goes over all of its rows, so it is read again for each band, and
    // the rows outside that band are read into one row that is thrown away.
    Bytes discarded;
    std::optional<PngRead> read;
    std::optional<PngInput> input;
    int passes = 0;
    for (int top = 0; top < height; top += rowsPerBand) {
        if (!read || passes > 1) {
            input.emplace(encoded);
            read.emplace();
            passes = read->info ? StartRows(read->png, read->info, &*input) : 0;
            if (passes == 0) throw damaged();
            if (passes > 1 && top == 0) {
                rowsPerBand =
                    std::max(rowsPerBand, (height + kMostInterlacedBands - 1) / kMostInterlacedBands);
                discarded.resize(rowSize);
            }
            band.resize(rowSize * rowsPerBand);
        }
        const int count = std::min(rowsPerBand, height - top);
        // Bottom row first within the band too.
        const auto rowOfBand = [&](int row) { return band.data() + (count - 1 - row) * rowSize; };
        if (passes == 1) {
            rows.resize(count);
            for (int row = 0; row < count; ++row) rows[row] = rowOfBand(row);
        } else {
            rows.assign(height, discarded.data());
            for (int row = 0; row < count; ++row) rows[top + row] = rowOfBand(row);
        }
        for (int pass = 0; pass < passes; ++pass) {
            if (!ReadRows(read->png, rows.data(), static_cast<png_uint_32>(rows.size()))) throw damaged();
        }
        take(height - top - count, std::span(band).first(count * rowSize));
    }
}

Bytes Image::EncodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&png, png_image_free);
    png_alloc_size_t size = 0;
    Bytes encoded;
    if (png_image_write_get_memory_size(png, size, 0, pixels_.data(), 0, nullptr)) {
        encoded.resize(size);
        if (png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels_.data(), 0, nullptr)) {
            encoded.resize(size);
            return encoded;
        }
    }
    throw Fault(fmt::format("Cannot encode the image: {}", png.message));
}

size_t Image::OffsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw Fault(fmt::format("The image has no pixel {}, {}", x, y));
    return (size_t(y) * width_ + x) * kChannels;
}

Color Image::GetPixel(int x, int y) const {
    const size_t at = OffsetOf(x, y);
    return Color::Bytes(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

void Image::SetPixel(int x, int y, Color color) {
    size_t at = OffsetOf(x, y);
    for (float channel : {color.r, color.g, color.b, color.a})
        pixels_[at++] = static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}
