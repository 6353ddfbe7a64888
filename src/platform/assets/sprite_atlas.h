#pragma once

#include <vector>

#include "platform/render/sprite.h"

class SpriteAtlas : public Asset {
public:
    // In the order of their sheets.
    std::vector<Ref<Sprite>> sprites;
};
