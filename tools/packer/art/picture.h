#pragma once

#include <array>
#include <string>

#include "packer/core/source.h"

namespace packer {

// One sprite, ready to be drawn.
struct Picture {
    Origin origin;
    std::string name;
    std::string atlas;
    int width = 0;
    int height = 0;
    std::array<int, 4> border{};  // left, bottom, right, top
    std::array<double, 2> pivot{0.5, 0.5};
    bool ownPage = false;
    // Whether the clear margins are left out of the atlas. The sprite keeps its place around its pivot.
    bool trims = false;
    std::string svg;  // a whole document that refers to nothing outside itself
};

}  // namespace packer
