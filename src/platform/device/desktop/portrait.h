#pragma once

#include <string_view>

#include "platform/render/texture.h"

// A square profile picture: a head and shoulders, in colours that depend only on the id.
Ref<Texture> DrawPortrait(std::string_view userId, int size);
