#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "packer/core/source.h"

namespace packer {

// A parsed source file whose nodes still know their lines. Malformed XML throws a SourceError.
class XmlFile {
public:
    // With `rootName`, any other root element is an error.
    explicit XmlFile(const SourceFile& source, std::string_view rootName = {});

    const SourceFile& source() const { return source_; }
    pugi::xml_node root() const { return document_.document_element(); }

    Origin OriginOf(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const;

    // The value of an attribute that must be there and not empty.
    std::string Required(pugi::xml_node node, const char* attribute) const;
    double Number(pugi::xml_node node, const char* attribute, double fallback, double min, double max) const;
    void AllowOnly(pugi::xml_node node, std::initializer_list<std::string_view> attributes) const;

private:
    const SourceFile& source_;
    pugi::xml_document document_;
    std::vector<ptrdiff_t> lineStarts_;
};

}  // namespace packer
