#pragma once

#include <optional>

#include "packer/blueprints/attributes.h"
#include "packer/blueprints/library.h"
#include "packer/blueprints/variables.h"

namespace packer::blueprints {

// An element together with what its text may refer to. A node is a stack of these: its templates and styles
// at the bottom, then its own element, then every <edit> of it.
struct Layer {
    Element element;
    Variables variables;
    const Attributes* owner = nullptr;  // of the node whose template the element is written in
    std::vector<Element> within;        // the templates that are being expanded around it

    Origin origin() const { return element.origin(); }
    std::optional<Attribute> Find(const char* attribute) const;
    std::string Text(const char* attribute, std::string_view fallback = {}) const;

    // The layer of another element that is written in the same place.
    Layer With(Element other) const { return {other, variables, owner, within}; }

    // What the element says about its node or component: what it `takes`, then its own attributes.
    std::vector<std::pair<std::string, Attribute>> Settings() const;
};

// One occurrence of a child element, after `repeat` and `if`.
struct Item {
    Layer layer;
    Triple offset{0, 0, 0};
    std::optional<std::string> path;  // what is left of its way down, once it has been handed to a child
};

std::vector<Item> Occurrences(const Layer& layer);

// Whether an element of the tree `takes` the attribute.
bool Takes(pugi::xml_node tree, std::string_view attribute);

}  // namespace packer::blueprints
