/*
 * Lets a caller write an element with its attributes in one expression, with Text making strings
 * of numbers and flags.
 */
#pragma once

#include <string>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace packer::machines {

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// Returns the new node, so that calls can nest.
inline pugi::xml_node Add(pugi::xml_node parent, const char* element, Attributes attributes = {}) {
    pugi::xml_node node = parent.append_child(element);
    for (const auto& [name, value] : attributes) node.append_attribute(name) = value.c_str();
    return node;
}

std::string Text(auto value) {
    return fmt::to_string(value);
}

}  // namespace packer::machines
