#pragma once

#include <map>
#include <string_view>

#include "packer/sound/track.h"

namespace packer {

struct Effect {
    double length;  // seconds, unless the sheet says otherwise
    double peak;    // sets it against the other effects
    void (*play)(Track&);
    bool loops = false;
};

const std::map<std::string_view, Effect>& Effects();

}  // namespace packer
