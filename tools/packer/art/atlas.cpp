#include "packer/art/atlas.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "packer/art/rasterizer.h"
#include "packer/core/parallel.h"

namespace packer {
namespace {

using Json = nlohmann::json;

constexpr int kPageSide = 2048;
constexpr int kMargin = 2;
constexpr int kMaxSharedArea = 512 * 512;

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

bool NeedsOwnPage(const Picture& picture) {
    return picture.ownPage || picture.width * picture.height > kMaxSharedArea ||
           std::max(picture.width, picture.height) + 2 * kMargin > kPageSide;
}

// Tries ever larger squares, so that a few sprites do not take a whole page.
void PackIntoSmallestSquare(std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(kPageSide);
    for (int side = 128; side <= kPageSide; side *= 2) {
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), nodes.size());
        if (stbrp_pack_rects(&context, rects.data(), rects.size())) return;
    }
}

std::vector<Page> LayOut(const std::vector<Picture>& pictures) {
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        if (NeedsOwnPage(picture)) {
            pages.push_back({picture.name, 0, picture.width, picture.height, {{i, 0, 0}}});
            continue;
        }
        stbrp_rect& rect = waiting.emplace_back();
        rect.id = i;
        rect.w = picture.width + 2 * kMargin;
        rect.h = picture.height + 2 * kMargin;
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

std::string DrawPage(const Page& page, const std::vector<Picture>& pictures, const Cache& cache) {
    Fingerprint inputs;
    inputs.Add(fmt::format("page {} {} {}", page.width, page.height, page.margin));
    for (auto [index, x, y] : page.placements) {
        const Picture& picture = pictures[index];
        inputs.Add(fmt::format("{} {} {} {}", x, y, picture.width, picture.height)).Add(picture.svg);
    }
    return cache.Get(inputs, [&] {
        Bitmap bitmap(page.width, page.height);
        ParallelFor(page.placements.size(), [&](size_t i) {
            auto [index, x, y] = page.placements[i];
            bitmap.Paste(Rasterize(pictures[index]), x, y, page.margin);
        });
        return bitmap.EncodePng();
    });
}

Json Describe(const std::vector<Page>& pages, const std::vector<Picture>& pictures) {
    Json atlas = {{"pages", Json::array()}, {"sprites", Json::array()}};
    for (const Page& page : pages) {
        for (auto [index, x, y] : page.placements) {
            const Picture& picture = pictures[index];
            atlas["sprites"][index] = {{"name", picture.name},
                                       {"page", atlas["pages"].size()},
                                       {"rect", {x, y, picture.width, picture.height}},
                                       {"border", picture.border},
                                       {"pivot", picture.pivot}};
        }
        atlas["pages"].push_back({{"name", page.name}, {"width", page.width}, {"height", page.height}});
    }
    return atlas;
}

}  // namespace

void AddAtlas(const std::vector<Picture>& pictures, Pack& pack, const Cache& cache) {
    std::vector<Page> pages = LayOut(pictures);
    pack.Add(pictures[0].origin, pictures[0].atlas, ".atlas", Describe(pages, pictures).dump());
    ParallelFor(pages.size(), [&](size_t i) {
        Origin origin = pictures[pages[i].placements[0].picture].origin;
        pack.Add(origin, pages[i].name, ".png", DrawPage(pages[i], pictures, cache));
    });
}

}  // namespace packer
