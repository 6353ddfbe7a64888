#include "platform/assets/image_store.h"

#include "platform/assets/image_texture.h"
#include "platform/core/console.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"

namespace ImageStore {
namespace {

std::filesystem::path PathOf(std::string_view name) {
    return Files::SafeJoin(AppPaths::dataFolder(), name);
}

template <class Work>
bool Succeeds(Work work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        Console::Error(error.what());
        return false;
    }
}

// The decoding of a stored picture, which deletes a file that cannot be read as one, so that the picture is
// fetched again. A file that cannot be read at all is left alone.
template <class Decode>
auto Decoded(std::string_view name, Decode decode) -> decltype(decode(Bytes())) {
    if (!Exists(name)) return nullptr;
    Bytes bytes;
    if (!Succeeds([&] { bytes = Files::ReadBytes(PathOf(name)); })) return nullptr;
    try {
        return decode(std::move(bytes));
    } catch (const FileError& error) {
        Console::Error(error.what());
        Delete(name);
        return nullptr;
    }
}

}  // namespace

bool Exists(std::string_view name) {
    std::error_code ignored;
    return Files::IsSafeName(name) && std::filesystem::is_regular_file(PathOf(name), ignored);
}

Ref<Image> Load(std::string_view name) {
    return Decoded(name, [name](Bytes bytes) { return New<Image>(Image::Decode(bytes, name)); });
}

Ref<Texture> LoadTexture(std::string_view name) {
    return Decoded(name, [name](Bytes bytes) { return ToTexture(std::move(bytes), name); });
}

bool Save(std::string_view name, const Image& image) {
    return Succeeds([&] { Files::Write(PathOf(name), image.EncodePng()); });
}

void Delete(std::string_view name) {
    if (Exists(name)) Succeeds([&] { Files::Delete(PathOf(name)); });
}

}  // namespace ImageStore
