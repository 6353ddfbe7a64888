/*
 * Reads anchors and margins from blueprint text. An anchor is taken apart from its last word:
 * first an offset, then a line, and whatever remains is the target's path.
 */
#include "platform/widgets/anchor.h"

#include <charconv>

#include "platform/core/text.h"
#include "platform/scene/field_values.h"

namespace {

constexpr std::pair<std::string_view, float> kLines[] = {
    {"left", 0}, {"bottom", 0}, {"center", 0.5f}, {"right", 1}, {"top", 1}};

bool ReadNumber(std::string_view word, float& number) {
    float read = 0;
    const char* end = word.data() + word.size();
    // The whole word must be a number: "8px" is refused, and the caller's number stays as it was.
    if (std::from_chars(word.data(), end, read).ptr != end) return false;
    number = read;
    return true;
}

bool ReadLine(std::string_view word, float& relative) {
    const auto found = std::ranges::find(kLines, word, &std::pair<std::string_view, float>::first);
    if (found != std::end(kLines)) relative = found->second;
    return found != std::end(kLines);
}

}  // namespace

void ParseField(Anchor& value, std::string_view text, const FieldContext& context) {
    std::vector<std::string> words = Split(text, ' ', EmptyParts::Skip);
    // Keeps the line that the caller set, for text that names none, while the offset goes back to
    // 0.
    value = {words.empty() ? Anchor::To::Nothing : Anchor::To::Parent, nullptr, value.relative};
    // From the end, since a path may hold spaces.
    if (!words.empty() && ReadNumber(words.back(), value.absolute)) words.pop_back();
    if (!words.empty() && ReadLine(words.back(), value.relative)) words.pop_back();

    const std::string path = Join(words, " ");
    if (path == "screen") {
        value.to = Anchor::To::Screen;
    } else if (!path.empty()) {
        value.to = Anchor::To::Target;
        ParseField(value.target, path, context);
    }
}

void ParseField(Margins& value, std::string_view text, const FieldContext& context) {
    if (Split(text, ' ', EmptyParts::Skip).size() > 2) {
        Vector4 sides;
        ParseField(sides, text, context);
        value = {sides.x, sides.y, sides.z, sides.w};
    } else {
        Vector2 axes;
        ParseField(axes, text, context);
        // Two numbers are mirrored: "10 4" gives 10 at left and right, 4 at bottom and top.
        value = {axes.x, axes.y, axes.x, axes.y};
    }
}

void RemapField(Anchor& value, const CloneMap& map) {
    map.Remap(value.target);
}
