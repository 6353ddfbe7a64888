#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"

using Assets = std::vector<Ref<Asset>>;

template <std::derived_from<Asset> T>
std::vector<Ref<T>> AssetsAs(const Assets& assets) {
    std::vector<Ref<T>> typed;
    for (const Ref<Asset>& asset : assets) typed.push_back(asset.As<T>());
    return typed;
}

// Assets on their way. It is done a frame or more after it was made, and without assets if loading failed.
class AssetRequest : public Object {
public:
    // `load` gives nothing while it has to wait.
    explicit AssetRequest(std::function<std::optional<Assets>()> load);

    bool isDone();

    template <std::derived_from<Asset> T>
    Ref<T> asset() const {
        return assets_.empty() ? nullptr : assets_.front().As<T>();
    }

    template <std::derived_from<Asset> T>
    std::vector<Ref<T>> allAssets() const {
        return AssetsAs<T>(assets_);
    }

private:
    std::function<std::optional<Assets>()> load_;
    int64_t startFrame_;
    Assets assets_;
};
