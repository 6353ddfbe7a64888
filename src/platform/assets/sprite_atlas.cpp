#include "platform/assets/sprite_atlas.h"

#include "platform/core/json.h"
#include "platform/io/files.h"

namespace {

float FloatAt(const Json& numbers, int index) {
    return static_cast<float>(numbers.at(index).AsDouble());
}

Ref<Sprite> ReadSprite(const Json& entry, const std::vector<Ref<Texture>>& pages) {
    const Json& rect = entry.at("rect");
    const Json& border = entry.at("border");
    auto sprite = New<Sprite>();
    sprite->name = entry.at("name").AsString();
    sprite->texture = pages.at(entry.at("page").AsInt());
    sprite->size = {FloatAt(rect, 2), FloatAt(rect, 3)};
    sprite->pivot = {FloatAt(entry.at("pivot"), 0), FloatAt(entry.at("pivot"), 1)};
    sprite->border = {FloatAt(border, 0), FloatAt(border, 1), FloatAt(border, 2), FloatAt(border, 3)};

    // The rectangle is measured from the top of the page, but v from its bottom.
    const float width = sprite->texture->width(), height = sprite->texture->height();
    const float left = FloatAt(rect, 0), top = height - FloatAt(rect, 1);
    sprite->uv = {{left / width, (top - sprite->size.y) / height},
                  {(left + sprite->size.x) / width, top / height}};
    return sprite;
}

Ref<Asset> Decode(const AssetFile& file) try {
    const Json description = Json::Parse(AsText(file.bytes));
    std::vector<Ref<Texture>> pages;
    for (const Json& page : description.at("pages").items())
        pages.push_back(file.source->Find<Texture>(page.at("name").AsString()));
    auto atlas = New<SpriteAtlas>();
    for (const Json& entry : description.at("sprites").items())
        atlas->sprites.push_back(ReadSprite(entry, pages));
    return atlas;
} catch (const std::exception& error) {
    throw FileError(file.path, error.what());
}

const AssetDecoder kDecoder(typeid(SpriteAtlas), ".atlas", &Decode);

}  // namespace
