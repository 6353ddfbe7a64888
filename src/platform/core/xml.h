#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// An element of a content file. Text between the tags is not kept: content says everything in attributes.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    // "file:line", for messages.
    std::string origin;

    // The root element. Malformed text throws a Fault that names the file and the line.
    static XmlElement Parse(std::string_view text, std::string_view fileName);

    // Null when the element has no such attribute.
    const std::string* Find(std::string_view attribute) const;
    std::string Get(std::string_view attribute, std::string_view fallback = {}) const;

    // These throw a Fault that names the element's origin.
    const std::string& Required(std::string_view attribute) const;
    float Number(std::string_view attribute, float fallback) const;
    bool Flag(std::string_view attribute, bool fallback = false) const;
    void AllowOnly(std::initializer_list<std::string_view> allowed) const;
    [[noreturn]] void Fail(std::string_view message) const;
};
