/*
 * Checks that a glyph page uploaded to a new device is complete, including glyphs added after an
 * earlier device had taken it. A fake device keeps the pixels it is sent, so a page filled and
 * uploaded in one go can be compared byte for byte with one that was filled in two steps across
 * two devices.
 */
#include "platform/widgets/text/glyph_cache.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/render/texture_uploads.h"

namespace {

// Keeps its textures' pixels, as a graphics card does.
class KeepingDevice : public RenderDevice {
public:
    TextureId CreateTexture(int width, int height, std::span<const uint8_t> pixels, bool) override {
        Copy& copy = copies_[++last_];
        copy.width = width;
        copy.pixels.assign(pixels.begin(), pixels.end());
        // Fills up with zeros when fewer pixels are given than the texture holds, so later writes
        // have room.
        copy.pixels.resize(size_t{4} * width * height);
        return last_;
    }
    void WriteTexture(TextureId texture, PixelRect area, std::span<const uint8_t> pixels) override {
        Copy& copy = copies_.at(texture);
        const size_t rowSize = size_t{4} * area.width;
        for (int row = 0; row < area.height; ++row) {
            // The source rows are packed tightly, but the target row is as wide as the texture. In
            // a texture 100 wide, row 1 of an area at (10, 2) starts at byte 4 * (3 * 100 + 10) =
            // 1240.
            std::copy_n(pixels.begin() + row * rowSize, rowSize,
                        copy.pixels.begin() + 4 * ((area.y + row) * copy.width + area.x));
        }
    }
    void DeleteTexture(TextureId texture) override { copies_.erase(texture); }
    void EndFrame() override {}
    void Draw(const Pass&, std::span<const Vertex>, std::span<const uint32_t>,
              std::span<const Call>) override {}
    void ReadPixels(TextureId, PixelRect, std::span<uint8_t>) override {}

    const Bytes& pixels(TextureId texture) const { return copies_.at(texture).pixels; }

private:
    struct Copy {
        int width = 0;
        Bytes pixels;
    };

    std::map<TextureId, Copy> copies_;
    TextureId last_ = kNoTexture;
};

TEST(GlyphCache, ANewDeviceGetsThePageWithEveryGlyphOnIt) {
    Font& font = Font::Of(Typeface::Main);
    const auto write = [&](GlyphCache& cache) {
        const Ref<Texture> page = cache.Find(font.GlyphOf('A'), 40, 0).page;
        cache.Find(font.GlyphOf('g'), 40, 3);
        return page;
    };
    GlyphCache onlyOnce;
    const Ref<Texture> expected = write(onlyOnce);
    const auto device = std::make_shared<KeepingDevice>();
    const Bytes& whole = device->pixels(Upload(*expected, device));
    // Guards against two blank pages comparing as equal.
    EXPECT_GT(std::ranges::count(whole, 0xff), 1000);

    // The first device takes the first glyph and then goes, as when the window is opened again.
    GlyphCache cache;
    const Ref<Texture> page = cache.Find(font.GlyphOf('A'), 40, 0).page;
    Upload(*page, std::make_shared<KeepingDevice>());
    // Asks for the first glyph again and adds the second, which must land on the same page.
    EXPECT_EQ(write(cache), page);
    const auto next = std::make_shared<KeepingDevice>();
    EXPECT_EQ(next->pixels(Upload(*page, next)), whole);
}

}  // namespace
