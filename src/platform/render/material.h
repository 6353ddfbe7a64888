#pragma once

#include "platform/core/enum_names.h"
#include "platform/render/texture.h"

NAMED_ENUM(Shader, uint8_t, Normal, Additive, Grey);

// How a mesh is painted, where that is shared or swapped at run time.
class Material : public Asset {
public:
    Shader shader = Shader::Normal;
    Ref<Texture> mainTexture;
    Color color;
};
