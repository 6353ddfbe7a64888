#include "platform/assets/text_asset.h"

namespace {

Ref<Asset> Decode(const AssetFile& file) {
    auto asset = New<TextAsset>();
    asset->text = AsText(file.bytes);
    return asset;
}

const AssetDecoder kText(typeid(TextAsset), ".txt", &Decode);
const AssetDecoder kJson(typeid(TextAsset), ".json", &Decode);

}  // namespace
