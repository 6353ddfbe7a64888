#pragma once

#include <map>
#include <string>
#include <string_view>

#include "packer/art/parameters.h"
#include "packer/core/xml_file.h"

namespace packer {

struct Element {
    const XmlFile* file = nullptr;
    pugi::xml_node node;

    Origin origin() const { return file->OriginOf(node); }
    bool Is(std::string_view name) const { return name == node.name(); }
    std::vector<Element> Children() const;

    // `scope` with this element's attributes added. Each attribute may use those before it.
    Parameters Bind(Parameters scope) const;
};

// The shapes, SVG definitions and values that a sheet can use. A later one hides an earlier one of its name.
class Library {
public:
    // Takes in a <shape>, <defs> or <values>; false for any other element. The file must outlive the library.
    bool Add(Element element);

    Element Shape(Origin user, const std::string& name) const;
    const Element* Definition(const std::string& id) const;
    const Parameters& values() const { return values_; }

private:
    std::map<std::string, Element> shapes_;
    std::map<std::string, Element> definitions_;
    Parameters values_{{}};
};

}  // namespace packer
