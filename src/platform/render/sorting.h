#pragma once

#include <compare>

#include "platform/core/enum_names.h"

// From the back to the front.
NAMED_ENUM(SortingLayer, uint8_t, Default, GAME, BONUSGAME, UI, POPUP, UIEFFECT, SYSTEM, MAIN_SCENE_UI);

// The place of something among all that one camera draws; the greater is in front, and is touched first.
// Among equals the nearer is in front, and then the one that comes later in the tree.
struct DrawOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    int panelDepth = 0;
    int widgetDepth = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

// An unknown name is a miss, and gives the default layer.
SortingLayer SortingLayerNamed(std::string_view name);
