/*
 * Gives each picture of an atlas a place on a page, draws the pages as PNGs and describes them in
 * JSON. Every picture first gets a crop, then the crops are laid out, and both the description and
 * the drawing read that one layout, so rectangles and pixels agree. Crops, placements and sprites
 * are tied together by the picture's index, so the list must keep its order, and it must hold at
 * least one picture. Cropping and drawing go through the cache under a fingerprint of sizes,
 * positions and SVG text.
 */
#include "packer/art/atlas.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "packer/art/rasterizer.h"
#include "packer/core/parallel.h"

namespace packer {
namespace {

using Json = nlohmann::json;

constexpr int kPageSide = 2048;
// Edge pixels repeated around a sprite on a shared page, so that filtering at its edge does not
// pick up a neighbour.
constexpr int kMargin = 2;
constexpr int kMaxSharedArea = 512 * 512;
// Clear texels kept around what a trimmed sprite shows, so that filtering reads at its edge what it read
// before.
constexpr int kKeptByTrimming = 1;

// The part of a picture that goes into the atlas.
struct Crop {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Crop&) const = default;
};

struct Placement {
    size_t picture;
    int x;
    int y;
};

struct Page {
    std::string name;
    int margin = 0;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

Crop Whole(const Picture& picture) {
    return {0, 0, picture.width, picture.height};
}

// Finds the smallest rectangle around all pixels that are not fully clear, then widens it within
// the picture. If a picture of 100 by 80 shows columns 10 to 49 and rows 20 to 59, the text is "9
// 19 42 42". A picture with a border stays whole, since Describe writes the border as given, with
// no adjustment for a crop.
Crop CropOf(const Picture& picture, const Cache& cache) {
    if (!picture.trims || std::ranges::max(picture.border) > 0) return Whole(picture);
    Fingerprint inputs;
    inputs.Add(fmt::format("shown part {} {}", picture.width, picture.height)).Add(picture.svg);
    const std::string shown = cache.Get(inputs, [&] {
        const Bitmap bitmap = Rasterize(picture);
        int left = picture.width, top = picture.height, right = -1, bottom = -1;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (bitmap.at(x, y).a == 0) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        // A fully clear picture never moved the start values, which would make a meaningless size,
        // so it stays whole.
        if (right < 0) return fmt::format("0 0 {} {}", picture.width, picture.height);
        left = std::max(left - kKeptByTrimming, 0), top = std::max(top - kKeptByTrimming, 0);
        right = std::min(right + kKeptByTrimming, picture.width - 1);
        bottom = std::min(bottom + kKeptByTrimming, picture.height - 1);
        return fmt::format("{} {} {} {}", left, top, right - left + 1, bottom - top + 1);
    });
    Crop crop;
    std::sscanf(shown.c_str(), "%d %d %d %d", &crop.left, &crop.top, &crop.width, &crop.height);
    return crop;
}

// A picture of 512 by 512 may still share a page, one of 600 by 500 may not. The last test keeps
// out what would not fit even on an empty page, so each round in LayOut places something and its
// loop ends.
bool NeedsOwnPage(const Picture& picture, const Crop& crop) {
    return picture.ownPage || crop.width * crop.height > kMaxSharedArea ||
           std::max(crop.width, crop.height) + 2 * kMargin > kPageSide;
}

// Tries ever larger squares, so that a few sprites do not take a whole page.
void PackIntoSmallestSquare(std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(kPageSide);
    for (int side = 128; side <= kPageSide; side *= 2) {
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), nodes.size());
        // When even the largest square is too small, the rectangles keep the result of that last
        // try, and `was_packed` tells LayOut which ones wait for another page.
        if (stbrp_pack_rects(&context, rects.data(), rects.size())) return;
    }
}

std::vector<Page> LayOut(const std::vector<Picture>& pictures, const std::vector<Crop>& crops) {
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Crop& crop = crops[i];
        if (NeedsOwnPage(pictures[i], crop)) {
            // With no neighbours there is no need for a margin, and the page may be larger than
            // kPageSide.
            pages.push_back({pictures[i].name, 0, crop.width, crop.height, {{i, 0, 0}}});
            continue;
        }
        stbrp_rect& rect = waiting.emplace_back();
        rect.id = i;
        rect.w = crop.width + 2 * kMargin;
        rect.h = crop.height + 2 * kMargin;
    }

    for (int number = 1; !waiting.empty(); ++number) {
        PackIntoSmallestSquare(waiting);
        Page page{.name = fmt::format("{}#{}", pictures[0].atlas, number), .margin = kMargin};
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            page.placements.push_back({size_t(rect.id), rect.x + kMargin, rect.y + kMargin});
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        pages.push_back(std::move(page));
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}

std::string DrawPage(const Page& page, const std::vector<Picture>& pictures, const std::vector<Crop>& crops,
                     const Cache& cache) {
    // Whatever changes the pixels has to be in this key, or an old page would come back. Names and
    // pivots are left out, so changing them redraws nothing.
    Fingerprint inputs;
    inputs.Add(fmt::format("page {} {} {}", page.width, page.height, page.margin));
    for (auto [index, x, y] : page.placements) {
        const Picture& picture = pictures[index];
        inputs.Add(fmt::format("{} {} {} {}", x, y, picture.width, picture.height)).Add(picture.svg);
        if (const Crop& crop = crops[index]; crop != Whole(picture)) {
            inputs.Add(fmt::format("part {} {} {} {}", crop.left, crop.top, crop.width, crop.height));
        }
    }
    return cache.Get(inputs, [&] {
        Bitmap bitmap(page.width, page.height);
        // The tasks share one bitmap without a lock: the packed rectangles include the margins and
        // do not overlap, so no two tasks write the same pixel.
        ParallelFor(page.placements.size(), [&](size_t i) {
            auto [index, x, y] = page.placements[i];
            const Crop& crop = crops[index];
            const Bitmap whole = Rasterize(pictures[index]);
            bitmap.Paste(crop == Whole(pictures[index])
                             ? whole
                             : whole.Part(crop.left, crop.top, crop.width, crop.height),
                         x, y, page.margin);
        });
        return bitmap.EncodePng();
    });
}

// A trimmed sprite's pivot is moved so that it stays at the same pixel of the picture.
std::array<double, 2> PivotOf(const Picture& picture, const Crop& crop) {
    // Pivots are fractions counted from the bottom left, crops are pixels counted from the top
    // left. With a picture of 100 by 100, a pivot of 0.5, 0.5 and a crop of 50 by 40 at (10, 20),
    // `fromBottom` is 40 and the result is (50 - 10) / 50 = 0.8 and (50 - 40) / 40 = 0.25.
    const double fromBottom = picture.height - crop.top - crop.height;
    return {(picture.pivot[0] * picture.width - crop.left) / crop.width,
            (picture.pivot[1] * picture.height - fromBottom) / crop.height};
}

Json Describe(const std::vector<Page>& pages, const std::vector<Picture>& pictures,
              const std::vector<Crop>& crops) {
    Json atlas = {{"pages", Json::array()}, {"sprites", Json::array()}};
    for (const Page& page : pages) {
        for (auto [index, x, y] : page.placements) {
            const Picture& picture = pictures[index];
            const Crop& crop = crops[index];
            // Writing by index keeps the sprites in the order of `pictures`, whatever page they
            // are on. The page itself is not in the list yet, so the list's size is its index.
            atlas["sprites"][index] = {
                {"name", picture.name},
                {"page", atlas["pages"].size()},
                {"rect", {x, y, crop.width, crop.height}},
                {"border", picture.border},
                {"pivot", crop == Whole(picture) ? picture.pivot : PivotOf(picture, crop)}};
        }
        atlas["pages"].push_back({{"name", page.name}, {"width", page.width}, {"height", page.height}});
    }
    return atlas;
}

}  // namespace

void AddAtlas(const std::vector<Picture>& pictures, Pack& pack, const Cache& cache) {
    std::vector<Crop> crops(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) crops[i] = CropOf(pictures[i], cache);
    std::vector<Page> pages = LayOut(pictures, crops);
    pack.Add(pictures[0].origin, pictures[0].atlas, ".atlas", Describe(pages, pictures, crops).dump());
    ParallelFor(pages.size(), [&](size_t i) {
        Origin origin = pictures[pages[i].placements[0].picture].origin;
        pack.Add(origin, pages[i].name, ".png", DrawPage(pages[i], pictures, crops, cache));
    });
}

}  // namespace packer
