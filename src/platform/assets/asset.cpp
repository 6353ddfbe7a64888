/*
 * Keeps the one list of asset decoders, to which each adds itself when constructed.
 */
#include "platform/assets/asset.h"

#include "platform/core/immortal.h"

using Decoders = std::vector<const AssetDecoder*>;

AssetDecoder::AssetDecoder(const std::type_info& type, std::string_view suffix, Decode decode)
    : type(type), suffix(suffix), decode(decode) {
    // The list holds the decoder's address, so a decoder must stay in place for as long as the
    // list is used.
    Immortal<Decoders>().push_back(this);
}

const Decoders& AssetDecoder::All() {
    return Immortal<Decoders>();
}
