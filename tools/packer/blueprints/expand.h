#pragma once

#include "packer/blueprints/flat_node.h"
#include "packer/blueprints/layer.h"

namespace packer::blueprints {

// Appends the tree that `root` stands for, each node before its children.
void Expand(const Item& root, Library& library, std::vector<FlatNode>& nodes);

}  // namespace packer::blueprints
