#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/asset_request.h"
#include "platform/io/zip_archive.h"

// The assets of one archive, each decoded when it is first asked for. A name matches without case, and
// folders in front of it do not count. A damaged asset throws a Fault that names its file.
class ContentPack : public AssetSource {
public:
    explicit ContentPack(ZipArchive archive) : archive_(std::move(archive)) {}

    const std::string& name() const { return archive_.name(); }

    // Empty, and a miss, when this pack has no such asset.
    template <std::derived_from<Asset> T>
    Ref<T> LoadAsset(std::string_view asset) {
        return LoadAsset(typeid(T), asset).template As<T>();
    }

    // For an asset that may well be absent.
    template <std::derived_from<Asset> T>
    Ref<T> TryLoadAsset(std::string_view asset) {
        return TryLoadAsset(typeid(T), asset).template As<T>();
    }

    template <std::derived_from<Asset> T>
    std::vector<Ref<T>> LoadAllAssets() {
        return AssetsAs<T>(LoadAllAssets(typeid(T)));
    }

    // The sprites of the atlas of that name; failing that, the one asset of that name and type.
    template <std::derived_from<Asset> T>
    std::vector<Ref<T>> LoadAssetWithSubAssets(std::string_view asset) {
        return AssetsAs<T>(LoadAssetWithSubAssets(typeid(T), asset));
    }

    template <std::derived_from<Asset> T>
    Ref<AssetRequest> LoadAssetWithSubAssetsAsync(std::string asset) {
        return New<AssetRequest>(
            [pack = RefTo(this), asset] { return pack->LoadAssetWithSubAssets(typeid(T), asset); });
    }

    Ref<Asset> LoadAsset(const std::type_info& type, std::string_view asset);
    Ref<Asset> TryLoadAsset(const std::type_info& type, std::string_view asset);
    Assets LoadAllAssets(const std::type_info& type);
    Assets LoadAssetWithSubAssets(const std::type_info& type, std::string_view asset);

    Ref<Asset> FindAsset(const std::type_info& type, std::string_view asset) override;

    // All that this pack needs, each after what it needs itself.
    void set_dependencies(std::vector<Ref<ContentPack>> packs) { dependencies_ = std::move(packs); }

    // Lets go of the assets that nobody holds; they are decoded again when next asked for.
    void UnloadUnusedAssets() { kept_.clear(); }
    // What has been decoded and is kept until then, at most one of each.
    const Assets& keptAssets() const { return kept_; }
    // Stops keeping assets that nobody holds. One that is held keeps the pack, and still finds what it names.
    void Unload();

private:
    // A file, or a sprite within an atlas file.
    struct Entry {
        const AssetDecoder* decoder = nullptr;
        std::string file;
        size_t spriteIndex = 0;
        std::weak_ptr<Asset> decoded;
    };
    using Index = std::map<std::string, Entry>;

    Index& IndexOf(const std::type_info& type);
    Index IndexFiles(const std::type_info& type) const;
    Index IndexSprites();
    Ref<Asset> Load(Entry& entry);
    Ref<Asset> Decode(const Entry& entry);

    ZipArchive archive_;
    std::vector<Ref<ContentPack>> dependencies_;
    std::map<std::type_index, Index> indexes_;
    Assets kept_;
    bool isUnloaded_ = false;
};
