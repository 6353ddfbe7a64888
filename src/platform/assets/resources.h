#pragma once

#include "platform/assets/content_pack.h"

// The assets that are installed with the app and always at hand: content/app.
namespace Resources {

// Throws a FileError when the app's content is missing or damaged.
const Ref<ContentPack>& pack();

// Empty, and a miss, when there is no such asset.
template <std::derived_from<Asset> T>
Ref<T> Load(std::string_view path) {
    return pack()->LoadAsset<T>(path);
}

template <std::derived_from<Asset> T>
Ref<T> TryLoad(std::string_view path) {
    return pack()->TryLoadAsset<T>(path);
}

}  // namespace Resources
