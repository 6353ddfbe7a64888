/*
 * Renders a picture's SVG with librsvg onto a Cairo surface of the picture's size and converts the
 * pixels into a Bitmap with straight alpha. Failures of librsvg are reported at the picture's
 * origin.
 */
#include "packer/art/rasterizer.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace packer {
namespace {

// Cairo stores colors multiplied by alpha; this divides it out again, rounding to nearest. Alpha
// 128 with a channel of 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as it cannot
// be divided by.
Bitmap::Pixel Unpremultiply(uint32_t argb) {
    uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    auto channel = [&](int shift) {
        return uint8_t(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

// The message is built before the error is freed, and the origin's Fail comes last because it does
// not return.
[[noreturn]] void Fail(const Picture& picture, GError* error) {
    std::string message = fmt::format("{} cannot be drawn: {}", picture.name, error->message);
    g_error_free(error);
    picture.origin.Fail(message);
}

}  // namespace

Bitmap Rasterize(const Picture& picture) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(),
                                  &error),
        g_object_unref);
    if (!document) Fail(picture, error);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    RsvgRectangle viewport{0, 0, double(picture.width), double(picture.height)};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(picture, error);
    // Cairo requires a flush before the surface's memory is read directly.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(picture.width, picture.height);
    // One pointer can run through all rows, because ARGB32 rows of four-byte pixels have no
    // padding.
    const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) bitmap.at(x, y) = Unpremultiply(*pixel++);
    bitmap.BleedColors();
    return bitmap;
}

std::string RasterizerVersion() {
    // These are the versions of the libraries loaded at run time, not of the headers.
    return fmt::format("{}.{}.{} {}", rsvg_major_version, rsvg_minor_version, rsvg_micro_version,
                       cairo_version_string());
}

}  // namespace packer
