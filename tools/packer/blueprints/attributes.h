#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/blueprints/flat_node.h"

namespace packer::blueprints {

struct Attribute {
    std::string text;
    Origin origin;

    // From `least` to `most` numbers, or an error.
    std::vector<double> Numbers(size_t least, size_t most) const;
};

using Attributes = std::map<std::string, Attribute, std::less<>>;

// The rectangle that a node's children anchor to, in the node's own space. At the top it is the screen.
struct Box {
    double x = 0, y = 0;
    double width = 1280, height = 720;
};

// Whether the attribute belongs to the node itself, whatever its templates are.
bool IsNodeAttribute(std::string_view name);

// The `size` that an `inset` stands for.
Attribute InsetSize(const Attribute& inset, const Box& parent);

// Sets the node's transform, active flag and layer, and returns the box for its children.
Box Place(FlatNode& node, const Attributes& attributes, const Box& parent);

}  // namespace packer::blueprints
