/*
 * Wraps a parsed document so that mistakes can be reported at the line of a node. The constructor
 * refuses bad syntax, a second root and repeated attributes, so the readers of attributes need not
 * consider them. Those readers report through Fail, which throws.
 */
#include "packer/core/xml_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer {
namespace {

// The parser lets a repeated attribute pass, and the second value would be dropped in silence.
bool RepeatsAttribute(pugi::xml_node node) {
    // Looking up a name finds its first attribute, so a later one of the same name differs from
    // what the lookup returns.
    return std::ranges::any_of(node.attributes(),
                               [&](pugi::xml_attribute each) { return node.attribute(each.name()) != each; });
}

}  // namespace

XmlFile::XmlFile(const SourceFile& source, std::string_view rootName) : source_(source), lineStarts_{0} {
    RequireUtf8(source);
    // Filled before the checks below, because Fail looks lines up in it. "a\nb" gives 0 and 2.
    for (size_t i = 0; i < source.text.size(); ++i)
        if (source.text[i] == '\n') lineStarts_.push_back(i + 1);

    // Naming the encoding keeps the parser from guessing one and converting the text, which would
    // shift the offsets.
    auto result = document_.load_buffer(source.text.data(), source.text.size(), pugi::parse_default,
                                        pugi::encoding_utf8);
    if (!result) OriginOfOffset(source, result.offset).Fail(fmt::format("bad XML: {}", result.description()));
    if (auto second = root().next_sibling()) Fail(second, "bad XML: a file has one root element");
    if (auto node = document_.find_node(RepeatsAttribute)) Fail(node, "bad XML: an attribute is given twice");
    // An empty `rootName` accepts any root.
    if (!rootName.empty() && rootName != root().name())
        Fail(root(), fmt::format("the root element must be <{}>", rootName));
}

Origin XmlFile::OriginOf(pugi::xml_node node) const {
    auto next = std::ranges::upper_bound(lineStarts_, node.offset_debug());
    return {&source_, static_cast<int>(next - lineStarts_.begin())};
}

void XmlFile::Fail(pugi::xml_node node, std::string_view message) const {
    OriginOf(node).Fail(message);
}

std::string XmlFile::Required(pugi::xml_node node, const char* attribute) const {
    // A missing attribute reads as "", so missing and empty ones fail alike.
    std::string value = node.attribute(attribute).value();
    if (value.empty()) Fail(node, fmt::format("<{}> needs `{}`", node.name(), attribute));
    return value;
}

double XmlFile::Number(pugi::xml_node node, const char* attribute, double fallback, double min,
                       double max) const {
    // The fallback is returned without a range check, so it may lie outside `min` and `max`. An
    // attribute that is present but empty is a mistake.
    if (!node.attribute(attribute)) return fallback;
    auto value = ParseNumber(node.attribute(attribute).value());
    if (!value || *value < min || *value > max)
        Fail(node, fmt::format("`{}` must be a number from {} to {}", attribute, min, max));
    return *value;
}

// Reports a misspelled attribute that would otherwise go unnoticed.
void XmlFile::AllowOnly(pugi::xml_node node, std::initializer_list<std::string_view> attributes) const {
    for (auto attribute : node.attributes())
        if (std::ranges::find(attributes, attribute.name()) == attributes.end())
            Fail(node, fmt::format("<{}> has no attribute `{}`", node.name(), attribute.name()));
}

}  // namespace packer
