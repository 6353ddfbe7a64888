/*
 * Interprets the textual attributes of a blueprint node. Place writes transform, active flag and
 * layer into the node and works out the box its children anchor to, so parents must be placed
 * before their children. Numbers and sides are parsed here too, with mistakes reported at the
 * attribute's own origin.
 */
#include "packer/blueprints/attributes.h"

#include <algorithm>

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer::blueprints {
namespace {

// -1, 0 or 1 on each axis.
struct Side {
    // Right and top are positive.
    int x = 0, y = 0;
};

// Reads "top left" and "TopLeft" alike.
Side ReadSide(const Attribute& attribute) {
    std::string rest = Lower(attribute.text);
    // Cuts a word out of the text and tells whether it was there. "TopLeft" loses "left", then
    // "top", giving x -1 and y 1; anything left over at the end is an error.
    auto take = [&](std::string_view word) {
        size_t at = rest.find(word);
        if (at != rest.npos) rest.erase(at, word.size());
        return at != rest.npos;
    };
    Side side{take("right") - take("left"), take("top") - take("bottom")};
    take("center");
    if (!Trim(rest).empty())
        attribute.origin.Fail(fmt::format("\"{}\" is no side or corner", attribute.text));
    return side;
}

}  // namespace

std::vector<double> Attribute::Numbers(size_t least, size_t most) const {
    std::vector<std::string> words = Split(text);
    std::vector<double> numbers;
    for (const std::string& word : words)
        if (auto number = ParseNumber(word)) numbers.push_back(*number);
    // Fewer numbers than words means that some word did not parse.
    if (numbers.size() != words.size() || numbers.size() < least || numbers.size() > most) {
        std::string count = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
        origin.Fail(fmt::format("\"{}\" should be {} number(s)", text, count));
    }
    return numbers;
}

bool IsNodeAttribute(std::string_view name) {
    constexpr std::string_view kNames[] = {"at",           "angle",  "scale", "active", "layer",
                                           "defaultLayer", "anchor", "size",  "inset"};
    return std::ranges::count(kNames, name) > 0;
}

Attribute InsetSize(const Attribute& inset, const Box& parent) {
    // One margin serves both axes, as front and back are then the same. In a box of 1280 by 720,
    // "20" gives "1240 680" and "20 10" gives "1240 700".
    auto margins = inset.Numbers(1, 2);
    return {fmt::format("{} {}", parent.width - 2 * margins.front(), parent.height - 2 * margins.back()),
            inset.origin};
}

Box Place(FlatNode& node, const Attributes& attributes, const Box& parent) {
    // An attribute with empty text counts as absent.
    auto find = [&](std::string_view name) {
        auto found = attributes.find(name);
        return found == attributes.end() || found->second.text.empty() ? nullptr : &found->second;
    };

    if (auto at = find("at")) std::ranges::copy(at->Numbers(2, 3), node.position.begin());
    // An inset without an anchor is centered. A box's x and y are its center, so in a 1280 by 720
    // box around 0,0 the anchor "top left" with `at` "10 -20" gives -630,340.
    if (auto anchor = find("anchor"); anchor || find("inset")) {
        Side side = anchor ? ReadSide(*anchor) : Side{};
        node.position[0] += parent.x + side.x * parent.width / 2;
        node.position[1] += parent.y + side.y * parent.height / 2;
    }
    if (auto angle = find("angle")) {
        auto n = angle->Numbers(1, 3);
        if (n.size() == 2) angle->origin.Fail("`angle` is \"z\" or \"x y z\"");
        node.angles = n.size() == 1 ? Triple{0, 0, n[0]} : Triple{n[0], n[1], n[2]};
    }
    if (auto scale = find("scale")) {
        auto n = scale->Numbers(1, 3);
        // One number scales all axes; two leave z at 1.
        node.scale = n.size() == 1 ? Triple{n[0], n[0], n[0]} : Triple{n[0], n[1], n.size() == 3 ? n[2] : 1};
    }
    if (auto active = find("active")) {
        if (active->text != "true" && active->text != "false")
            active->origin.Fail("`active` is true or false");
        node.active = active->text == "true";
    }
    // The default fills only an empty layer, while `layer` replaces whatever is there.
    if (auto layer = find("defaultLayer"); layer && node.layer.empty()) node.layer = layer->text;
    if (auto layer = find("layer")) node.layer = layer->text;

    auto size = find("size");
    // Without a size, children anchor to the parent's box, shifted by this node's position into
    // its own space.
    if (!size) return {parent.x - node.position[0], parent.y - node.position[1], parent.width, parent.height};
    auto n = size->Numbers(1, 2);
    Side pivot = find("pivot") ? ReadSide(*find("pivot")) : Side{};
    // The box's center lies opposite the pivot: 100 wide with the pivot at the left puts it at x
    // 50.
    return {-pivot.x * n.front() / 2, -pivot.y * n.back() / 2, n.front(), n.back()};
}

}  // namespace packer::blueprints
