/*
 * Serves ".txt" and ".json" files with one decoder that keeps their text; JSON is not parsed here.
 */
#include "platform/assets/text_asset.h"

namespace {

Ref<Asset> DecodeText(const AssetFile& file) {
    auto asset = New<TextAsset>();
    asset->text = AsText(file.bytes);
    return asset;
}

const AssetDecoder kText(typeid(TextAsset), ".txt", &DecodeText);
const AssetDecoder kJson(typeid(TextAsset), ".json", &DecodeText);

}  // namespace
