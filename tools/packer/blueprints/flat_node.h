#pragma once

#include <array>
#include <string>
#include <vector>

#include "packer/core/source.h"

namespace packer::blueprints {

using Triple = std::array<double, 3>;

struct FlatField {
    std::string name;
    std::string text;
    Origin origin;
};

struct FlatComponent {
    std::string className;
    Origin origin;
    std::vector<FlatField> fields;
};

// A node with nothing left of templates, styles, repeats or anchors.
struct FlatNode {
    std::string name;
    Origin origin;
    int parent = -1;  // the index of an earlier node
    Triple position{0, 0, 0};
    Triple angles{0, 0, 0};
    Triple scale{1, 1, 1};
    bool active = true;
    std::string layer;
    std::vector<FlatComponent> components;
};

}  // namespace packer::blueprints
