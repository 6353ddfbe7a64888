#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/bytes.h"
#include "platform/core/handle.h"

// Something that is loaded by type and name, and shared by all who use it.
class Asset : public Object {
public:
    std::string name;
};

// Where an asset finds the others that it names: its own pack, that pack's dependencies, then the app's
// resources.
class AssetSource : public Object {
public:
    // Empty when there is none. Whether that is a miss is for the caller to say.
    virtual Ref<Asset> FindAsset(const std::type_info& type, std::string_view name) = 0;

    template <std::derived_from<Asset> T>
    Ref<T> Find(std::string_view name) {
        return FindAsset(typeid(T), name).template As<T>();
    }
};

struct AssetFile {
    std::string name;
    std::string path;  // the pack and the entry, for error messages
    Bytes bytes;
    Handle<AssetSource> source;
    // Gives the bytes again, to an asset that lets go of them and decodes them later. Empty where only
    // `bytes` has them.
    std::function<Bytes()> readAgain;
};

// Turns the files of a pack that end in `suffix` into assets. A type's source file defines one of these:
//     const AssetDecoder kDecoder(typeid(AudioClip), ".wav", &Decode);
// Decoding throws a Fault that names the file.
struct AssetDecoder {
    using Decode = Ref<Asset> (*)(const AssetFile& file);

    AssetDecoder(const std::type_info& type, std::string_view suffix, Decode decode);

    static const std::vector<const AssetDecoder*>& All();

    const std::type_info& type;
    std::string_view suffix;
    Decode decode;
};
