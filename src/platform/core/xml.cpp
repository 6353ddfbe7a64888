/*
 * Turns XML text into a tree of XmlElement values that own their strings, and gives those elements
 * checked access to their attributes. Parse lets pugixml read the text, then a Reader copies the
 * nodes depth first and stamps each with its file and line. That origin is what later lets Fail,
 * which the checking accessors call, point at the place in the content.
 */
#include "platform/core/xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/core/fault.h"
#include "platform/core/parse.h"

namespace {

// The root has depth 0, so an element at depth 64 still passes and one at 65 throws. This bounds
// the recursion in Read.
constexpr int kMaxDepth = 64;

// Keeps views of the text and the file name, so both must outlive it.
class Reader {
public:
    Reader(std::string_view text, std::string_view fileName) : text_(text), fileName_(fileName) {}

    XmlElement Read(pugi::xml_node node, int depth) {
        // The origin is taken before the children are read; a parent starts ahead of them, which
        // keeps the offsets rising.
        XmlElement element{node.name(), {}, {}, OriginAt(node.offset_debug())};
        if (depth > kMaxDepth) element.Fail("elements are nested too deeply");
        for (pugi::xml_attribute attribute : node.attributes()) {
            // Looks only among the attributes copied so far, so the second of two equal names is
            // caught.
            if (element.Find(attribute.name()))
                element.Fail(fmt::format("'{}' is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
        }
        return element;
    }

    // Offsets come in rising order, so the text is scanned once.
    std::string OriginAt(ptrdiff_t offset) {
        for (; scanned_ < std::min(offset, std::ssize(text_)); ++scanned_) line_ += text_[scanned_] == '\n';
        return fmt::format("{}:{}", fileName_, line_);
    }

private:
    std::string_view text_;
    std::string_view fileName_;
    ptrdiff_t scanned_ = 0;
    int line_ = 1;
};

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
    Reader reader(text, fileName);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // pugixml also reports text without a root element as an error, so the Read below has an
    // element to start from.
    if (!result) throw Fault(fmt::format("{}: {}", reader.OriginAt(result.offset), result.description()));
    return reader.Read(document.document_element(), 0);
}

// The pointer leads into `attributes` and is good only while that list stays unchanged.
const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// The fallback stands in for a missing attribute only; one that is present but empty gives an
// empty string.
std::string XmlElement::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

const std::string& XmlElement::Required(std::string_view attribute) const {
    const std::string* value = Find(attribute);
    // An empty value counts as missing. Fail does not return, so `value` is not null below.
    if (!value || value->empty()) Fail(fmt::format("<{}> needs '{}'", name, attribute));
    return *value;
}

float XmlElement::Number(std::string_view attribute, float fallback) const {
    const std::string* value = Find(attribute);
    if (!value) return fallback;
    const std::optional<float> number = TryParseFloat(*value);
    // A malformed number throws instead of quietly becoming the fallback.
    if (!number) Fail(fmt::format("{}=\"{}\" is not a number", attribute, *value));
    return *number;
}

bool XmlElement::Flag(std::string_view attribute, bool fallback) const {
    const std::string* value = Find(attribute);
    if (!value) return fallback;
    // The spelling is exact: "True" or "1" throws.
    if (*value != "true" && *value != "false") Fail(fmt::format("'{}' is either true or false", attribute));
    return *value == "true";
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> allowed) const {
    for (const Attribute& attribute : attributes) {
        if (std::ranges::find(allowed, attribute.name) == allowed.end())
            Fail(fmt::format("<{}> has no attribute '{}'", name, attribute.name));
    }
}

void XmlElement::Fail(std::string_view message) const {
    throw Fault(fmt::format("{}: {}", origin, message));
}
