/*
 * Keeps the device's copies of textures up to date and lets go of those no longer drawn. The first
 * upload makes a whole copy; later ones send only edited rows and waiting pieces. Every copy
 * enters itself in a shared set and in the totals, and carries the number of the frame that last
 * drew it. To let copies go, a frame first marks what it will draw, then drops the rest, and only
 * then uploads.
 */
#include "platform/render/texture_uploads.h"

#include <unordered_set>

#include "platform/core/immortal.h"
#include "platform/render/render_texture.h"

namespace {

// A band of a wide picture stays well under a megabyte.
constexpr int kRowsPerBand = 32;

UploadedTotals& Totals() {
    return Immortal<UploadedTotals>();
}

struct DeviceCopy;

struct Frames {
    // Of those drawn, the one being drawn now.
    int64_t current = 0;
    // Whether the next frame lets go of the copies that it does not draw.
    bool isLettingGo = false;
    // Plain pointers suffice, since a copy enters in its constructor and leaves in its destructor.
    std::unordered_set<DeviceCopy*> copies;
};

Frames& frames() {
    return Immortal<Frames>();
}

// Belongs to its texture, which it does not outlive.
struct DeviceCopy {
    DeviceCopy(const std::shared_ptr<RenderDevice>& device, Texture& texture, RenderDevice::TextureId id)
        : device(device), texture(texture), id(id), bytes(size_t{4} * texture.width() * texture.height()) {
        ++Totals().count;
        Totals().bytes += bytes;
        frames().copies.insert(this);
    }
    DeviceCopy(const std::shared_ptr<RenderDevice>& device, Texture& texture, ByteView pixels,
               bool isMinified)
        : DeviceCopy(device, texture,
                     device->CreateTexture(texture.width(), texture.height(), pixels, isMinified)) {}
    DeviceCopy(const DeviceCopy&) = delete;
    DeviceCopy& operator=(const DeviceCopy&) = delete;
    ~DeviceCopy() {
        frames().copies.erase(this);
        --Totals().count;
        Totals().bytes -= bytes;
        // A texture can outlive the device, and then only the set and the totals need putting
        // right.
        if (const auto owner = device.lock()) owner->DeleteTexture(id);
    }

    std::weak_ptr<RenderDevice> device;
    Texture& texture;
    RenderDevice::TextureId id;
    size_t bytes;
    int64_t lastDrawn = frames().current;
};

// Into the device's form.
void Premultiply(std::span<uint8_t> pixels) {
    for (uint8_t *p = pixels.data(), *end = p + pixels.size(); p != end; p += 4) {
        const int alpha = p[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
        // division would give 50.
        for (int channel = 0; channel < 3; ++channel) p[channel] = (p[channel] * alpha + 127) / 255;
    }
}

Bytes Premultiplied(Bytes pixels) {
    Premultiply(pixels);
    return pixels;
}

// The bands come from the top down. Whatever a failed decoding leaves out is cleared.
std::shared_ptr<DeviceCopy> CopyInBands(const std::shared_ptr<RenderDevice>& device, Texture& texture,
                                        bool isMinified) {
    const int width = texture.width();
    auto copy = std::make_shared<DeviceCopy>(
        device, texture, device->CreateUnwrittenTexture(width, texture.height(), isMinified));
    // The lowest row written so far. If a picture 100 rows high fails after the bands from 68 and
    // 36, rows 0 to 35 are left, and are cleared as 32 and then 4. After a full decoding it is 0,
    // and nothing is cleared.
    int unwrittenRows = texture.height();
    texture.DecodeBands(kRowsPerBand, [&](int bottomRow, std::span<uint8_t> pixels) {
        Premultiply(pixels);
        const int rows = static_cast<int>(pixels.size() / (size_t{4} * width));
        device->WriteTexture(copy->id, {0, bottomRow, width, rows}, pixels);
        unwrittenRows = std::min(unwrittenRows, bottomRow);
    });
    const Bytes clear(size_t{4} * width * std::min(unwrittenRows, kRowsPerBand));
    for (int row = 0; row < unwrittenRows; row += kRowsPerBand) {
        const int rows = std::min(kRowsPerBand, unwrittenRows - row);
        device->WriteTexture(copy->id, {0, row, width, rows},
                             ByteView(clear).first(size_t{4} * width * rows));
    }
    return copy;
}

// Pixels that can be decoded again are taken over, so that the texture keeps no copy of its own, and then
// they are always all of its rows.
Bytes PixelsToUpload(Texture& texture, Texture::Rows rows) {
    Bytes pixels = texture.ReleasePixels();
    // Nothing is released once a texture has been edited or if it never had a decoder. The texture
    // then keeps its pixels, and only the rows asked for are copied.
    if (pixels.empty()) {
        const size_t rowSize = size_t{4} * texture.width();
        const ByteView edited =
            texture.pixels().subspan(rows.begin * rowSize, (rows.end - rows.begin) * rowSize);
        pixels.assign(edited.begin(), edited.end());
    }
    return Premultiplied(std::move(pixels));
}

}  // namespace

RenderDevice::TextureId Upload(Texture& texture, const std::shared_ptr<RenderDevice>& device,
                               bool isMinified) {
    auto* copy = static_cast<DeviceCopy*>(texture.uploaded.get());
    // Taken even when a whole new copy follows: that copy contains the edits, which would
    // otherwise be sent again next time.
    const Texture::Rows rows = texture.TakeEditedRows();
    // The pixels of these do not show their picture, so uploading them would wipe what was drawn
    // or added.
    const bool startsClear = dynamic_cast<RenderTexture*>(&texture) || texture.isWrittenInPieces();
    // A copy made for a device that is gone is of no use to this one.
    if (!copy || copy->device.expired()) {
        // The pieces that the earlier copy took went with it.
        if (copy && texture.isWrittenInPieces()) texture.WritePiecesAgain();
        if (!startsClear && texture.decodesInBands()) {
            texture.uploaded = CopyInBands(device, texture, isMinified);
        } else {
            const Bytes pixels = startsClear ? Bytes() : PixelsToUpload(texture, {0, texture.height()});
            texture.uploaded = std::make_shared<DeviceCopy>(device, texture, pixels, isMinified);
        }
        copy = static_cast<DeviceCopy*>(texture.uploaded.get());
    } else if (rows.end > rows.begin && !startsClear) {
        device->WriteTexture(copy->id, {0, rows.begin, texture.width(), rows.end - rows.begin},
                             PixelsToUpload(texture, rows));
    }
    // Comes after the copy is sure to exist, and keeps the order of writing, so that a later piece
    // covers an earlier one.
    for (Texture::Piece& piece : texture.TakePieces()) {
        device->WriteTexture(copy->id, piece.area, Premultiplied(std::move(piece.pixels)));
    }
    copy->lastDrawn = frames().current;
    return copy->id;
}

void LetUndrawnCopiesGoInNextFrame() {
    frames().isLettingGo = true;
}

bool isLettingUndrawnCopiesGo() {
    return frames().isLettingGo;
}

void WillDraw(const Texture& texture) {
    // A texture without a copy needs no mark, as Upload sets the frame when it makes one.
    if (auto* copy = static_cast<DeviceCopy*>(texture.uploaded.get())) copy->lastDrawn = frames().current;
}

void LetUndrawnCopiesGo() {
    Frames& state = frames();
    state.isLettingGo = false;
    // Gathered first, because dropping a copy erases it from the set that the loop walks through.
    std::vector<Texture*> undrawn;
    for (const DeviceCopy* copy : state.copies) {
        // A copy drawn in frame 7 and not marked in frame 8 has 7 < 8 and goes. A render texture
        // has no decoder, so its picture, which only the device holds, stays.
        if (copy->lastDrawn < state.current && copy->texture.canBeDecodedAgain())
            undrawn.push_back(&copy->texture);
    }
    for (Texture* texture : undrawn) texture->uploaded.reset();
}

void EndFrameOfUploads() {
    // Has to follow all drawing of the frame; from here on, every existing copy counts as undrawn
    // until it is marked or uploaded again.
    ++frames().current;
}

UploadedTotals Uploaded() {
    return Totals();
}
