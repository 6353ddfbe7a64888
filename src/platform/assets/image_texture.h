#pragma once

#include "platform/assets/image.h"
#include "platform/render/texture.h"

// An image has its top row first and a texture its bottom row; both of these keep the picture upright.
Ref<Texture> ToTexture(const Image& image);
// Keeps the encoded picture, a PNG or a JPEG, and decodes it only when its pixels are needed, into the
// device's copy a band at a time. It is read through once here: a FileError says that it is not a whole
// picture.
Ref<Texture> ToTexture(Bytes encoded, std::string_view file);
Image ToImage(Texture& texture);
