#pragma once

#include <string_view>

#include "platform/assets/image.h"
#include "platform/render/texture.h"

// Pictures kept between runs as PNG files in the player's data folder, under names such as
// "Saves/Pictures/7.png". Part of a name often comes from a server: one that would leave the folder is never
// found or saved.
namespace ImageStore {

bool Exists(std::string_view name);
// Empty when there is no such picture, or it is damaged, which is logged and deletes it.
Ref<Image> Load(std::string_view name);
// The same, as a texture that keeps only the file's bytes and is decoded a band at a time when drawn.
Ref<Texture> LoadTexture(std::string_view name);
// A failure is logged and leaves the old picture in place.
bool Save(std::string_view name, const Image& image);
void Delete(std::string_view name);

}  // namespace ImageStore
