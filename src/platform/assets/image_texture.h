#pragma once

#include "platform/assets/image.h"
#include "platform/render/texture.h"

// An image has its top row first and a texture its bottom row; both of these keep the picture upright.
Ref<Texture> ToTexture(const Image& image);
Image ToImage(Texture& texture);
