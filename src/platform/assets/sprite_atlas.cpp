/*
 * Decodes ".atlas" files, which are JSON that lists pages and the sprites on them. DecodeAtlas
 * gets the parsed Description, reusing a kept one where it can, looks up a texture for each page
 * through the file's source, and has MakeSprite turn each entry into a Sprite, in the order of the
 * file.
 */
#include "platform/assets/sprite_atlas.h"

#include <array>

#include "platform/core/json.h"
#include "platform/core/kept_readings.h"
#include "platform/io/files.h"

namespace {

// Of atlas files, in bytes.
constexpr size_t kKeptBytes = 512 << 10;

// What an atlas file says. Rectangles are in pixels, measured from the top left of their page.
struct Description {
    struct Entry {
        std::string name;
        // An index into `pages`, counted from 0.
        int page;
        std::array<float, 4> rect;
        std::array<float, 4> border;
        std::array<float, 2> pivot;
    };
    std::vector<std::string> pages;
    std::vector<Entry> sprites;
};

// Takes the first N numbers of the array and ignores further ones.
template <size_t N>
std::array<float, N> FloatsOf(const Json& numbers) {
    std::array<float, N> floats;
    for (size_t i = 0; i < N; ++i) floats[i] = static_cast<float>(numbers.at(static_cast<int>(i)).AsDouble());
    return floats;
}

Description Read(const AssetFile& file) {
    const Json json = Json::Parse(AsText(file.bytes));
    Description description;
    for (const Json& page : json.at("pages").items()) description.pages.push_back(page.at("name").AsString());
    for (const Json& entry : json.at("sprites").items()) {
        description.sprites.push_back({.name = entry.at("name").AsString(),
                                       .page = entry.at("page").AsInt(),
                                       .rect = FloatsOf<4>(entry.at("rect")),
                                       .border = FloatsOf<4>(entry.at("border")),
                                       .pivot = FloatsOf<2>(entry.at("pivot"))});
    }
    return description;
}

Ref<Sprite> MakeSprite(const Description::Entry& entry, const std::vector<Ref<Texture>>& pages) {
    const auto [left, fromTop, width, height] = entry.rect;
    auto sprite = New<Sprite>();
    sprite->name = entry.name;
    // An index with no page throws here, a negative one included, and DecodeAtlas reports it as a
    // FileError.
    sprite->texture = pages.at(entry.page);
    sprite->size = {width, height};
    sprite->pivot = {entry.pivot[0], entry.pivot[1]};
    sprite->border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};

    // The rectangle is measured from the top of the page, but v from its bottom.
    const float pageWidth = sprite->texture->width(), pageHeight = sprite->texture->height();
    const float top = pageHeight - fromTop;
    // On a page of 100 by 200 pixels, the rectangle {10, 20, 30, 40} has its top at 180, so uv
    // runs from (0.1, 0.7) to (0.4, 0.9).
    sprite->uv = {{left / pageWidth, (top - height) / pageHeight},
                  {(left + width) / pageWidth, top / pageHeight}};
    return sprite;
}

// Whatever standard exception the parsing, the page lookup or a bad index throws leaves here as a
// FileError with the atlas's path.
Ref<Asset> DecodeAtlas(const AssetFile& file) try {
    // Allocated once and never deleted, so no destructor runs at exit while something might still
    // use it.
    static KeptReadings<Description>& kept = *new KeptReadings<Description>(kKeptBytes);
    const std::shared_ptr<const Description> description = kept.Of(file.bytes, [&] { return Read(file); });
    std::vector<Ref<Texture>> pages;
    // Kept in the order of the description, since entries refer to their page by index.
    for (const std::string& page : description->pages) pages.push_back(file.source->Find<Texture>(page));
    auto atlas = New<SpriteAtlas>();
    for (const Description::Entry& entry : description->sprites)
        atlas->sprites.push_back(MakeSprite(entry, pages));
    return atlas;
} catch (const std::exception& error) {
    throw FileError(file.path, error.what());
}

const AssetDecoder kSpriteAtlasDecoder(typeid(SpriteAtlas), ".atlas", &DecodeAtlas);

}  // namespace
