#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Names of nodes, assets and fields match without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

// The one spelling of all names that are the same, for use as a map key.
std::string NameKey(std::string_view name);

// A class's name as it is written in the source.
std::string TypeName(const std::type_info& type);
