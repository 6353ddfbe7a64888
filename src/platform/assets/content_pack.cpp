/*
 * Finds assets by type and name through an index for each type, built at the first request for
 * that type, and decodes an asset when `Load` finds no live copy. An index entry refers to its
 * asset weakly, while `kept_` holds it until unused assets are let go or the pack is unloaded.
 * Sprites come from atlases: their index is made by loading the atlases, and `Decode` takes a
 * sprite out of its atlas.
 */
#include "platform/assets/content_pack.h"

#include <fmt/format.h>

#include "platform/assets/resources.h"
#include "platform/assets/sprite_atlas.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"

namespace {

std::string_view WithoutFolders(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is kept;
    // "ui/icon" gives "icon".
    return path.substr(path.rfind('/') + 1);
}

std::string_view Stem(std::string_view file, const AssetDecoder& decoder) {
    return WithoutFolders(file.substr(0, file.size() - decoder.suffix.size()));
}

}  // namespace

Ref<Asset> ContentPack::LoadAsset(const std::type_info& type, std::string_view asset) {
    Ref<Asset> found = TryLoadAsset(type, asset);
    if (!found) ReportMiss(TypeName(type), fmt::format("{} in {}", asset, name()));
    return found;
}

Ref<Asset> ContentPack::TryLoadAsset(const std::type_info& type, std::string_view asset) {
    Index& index = IndexOf(type);
    const auto entry = index.find(NameKey(WithoutFolders(asset)));
    return entry == index.end() ? nullptr : Load(entry->second);
}

Assets ContentPack::LoadAllAssets(const std::type_info& type) {
    Assets assets;
    for (auto& [key, entry] : IndexOf(type)) assets.push_back(Load(entry));
    return assets;
}

Assets ContentPack::LoadAssetWithSubAssets(const std::type_info& type, std::string_view asset) {
    if (type == typeid(Sprite)) {
        if (auto atlas = TryLoadAsset<SpriteAtlas>(asset))
            return {atlas->sprites.begin(), atlas->sprites.end()};
    }
    Ref<Asset> single = LoadAsset(type, asset);
    return single ? Assets{single} : Assets();
}

Ref<Asset> ContentPack::FindAsset(const std::type_info& type, std::string_view asset) {
    if (auto own = TryLoadAsset(type, asset)) return own;
    // Each pack in the list comes after what it needs itself, so going backwards asks a pack
    // before its own dependencies.
    for (auto pack = dependencies_.rbegin(); pack != dependencies_.rend(); ++pack)
        if (auto needed = (*pack)->TryLoadAsset(type, asset)) return needed;
    return Resources::pack()->TryLoadAsset(type, asset);
}

void ContentPack::Unload() {
    // The kept assets hold this pack, so clearing them could otherwise destroy it in the middle of
    // this call.
    const auto pin = Pin();
    isUnloaded_ = true;
    kept_.clear();
}

ContentPack::Index& ContentPack::IndexOf(const std::type_info& type) {
    // `IndexSprites` adds the atlas index to this same map while it runs; references into a map
    // stay valid through that.
    if (!indexes_.contains(type))
        indexes_.emplace(type, type == typeid(Sprite) ? IndexSprites() : IndexFiles(type));
    return indexes_.at(type);
}

ContentPack::Index ContentPack::IndexFiles(const std::type_info& type) const {
    Index index;
    for (const AssetDecoder* decoder : AssetDecoder::All()) {
        if (decoder->type != type) continue;
        // The key drops folders, so of two files with the same name the later entry replaces the
        // earlier.
        for (const std::string& file : archive_.entryNames())
            if (file.ends_with(decoder->suffix))
                index[NameKey(Stem(file, *decoder))] = {.decoder = decoder, .file = file};
    }
    return index;
}

ContentPack::Index ContentPack::IndexSprites() {
    Index index;
    for (const Ref<SpriteAtlas>& atlas : LoadAllAssets<SpriteAtlas>())
        for (size_t i = 0; i < atlas->sprites.size(); ++i)
            index[NameKey(atlas->sprites[i]->name)] = {.file = atlas->name, .spriteIndex = i};
    return index;
}

Ref<Asset> ContentPack::Load(Entry& entry) {
    if (auto decoded = entry.decoded.lock()) return Ref<Asset>(decoded);

    // Whoever holds the asset holds the pack too. Unload breaks the cycle that this makes with `kept_`.
    const auto both = std::make_shared<std::pair<Ref<ContentPack>, Ref<Asset>>>(RefTo(this), Decode(entry));
    // Points at the asset but owns the pair, so the pack and the asset are released together.
    const std::shared_ptr<Asset> asset(both, &*both->second);
    entry.decoded = asset;
    // After `Unload` nothing is kept, or the cycle would form again.
    if (!isUnloaded_) kept_.emplace_back(asset);
    return Ref<Asset>(asset);
}

Ref<Asset> ContentPack::Decode(const Entry& entry) {
    // An entry without a decoder is a sprite; its atlas is found by name, and decoded anew if it
    // has been let go.
    if (!entry.decoder) return LoadAsset<SpriteAtlas>(entry.file)->sprites.at(entry.spriteIndex);
    const AssetFile file{
        .name = std::string(Stem(entry.file, *entry.decoder)),
        .path = fmt::format("{}/{}", name(), entry.file),
        .bytes = archive_.ReadBytes(entry.file),
        .source = this,
        .readAgain = [archive = archive_, entry = entry.file] { return archive.ReadBytes(entry); }};
    Ref<Asset> asset = entry.decoder->decode(file);
    asset->name = file.name;
    return asset;
}
