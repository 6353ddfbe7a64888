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

}  // namespace

bool Exists(std::string_view name) {
    std::error_code ignored;
    return Files::IsSafeName(name) && std::filesystem::is_regular_file(PathOf(name), ignored);
}

Ref<Image> Load(std::string_view name) {
    Ref<Image> image;
    if (Exists(name))
        Succeeds([&] { image = New<Image>(Image::Decode(Files::ReadBytes(PathOf(name)), name)); });
    return image;
}

Ref<Texture> LoadTexture(std::string_view name) {
    Ref<Texture> texture;
    if (Exists(name)) Succeeds([&] { texture = ToTexture(Files::ReadBytes(PathOf(name)), name); });
    return texture;
}

bool Save(std::string_view name, const Image& image) {
    return Succeeds([&] { Files::Write(PathOf(name), image.EncodePng()); });
}

void Delete(std::string_view name) {
    if (Exists(name)) Succeeds([&] { Files::Delete(PathOf(name)); });
}

}  // namespace ImageStore
