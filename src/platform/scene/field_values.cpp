/*
 * Reads the text of component fields into typed values and carries out bound calls. The ParseField
 * overloads each take one kind of value, and ThrowNotA raises the Fault for text of the wrong
 * shape. A Handler is only taken apart when parsed; its method is looked for each time it is
 * called.
 */
#include "platform/scene/field_values.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/core/text.h"

namespace {

// Repeated spaces do not count as numbers. With limits of 1 and 3, "4" passes and "1 2 3 4"
// throws.
std::vector<float> Numbers(std::string_view text, size_t fewest, size_t most) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, ' ', EmptyParts::Skip)) numbers.push_back(ParseFloat(word));
    if (numbers.size() < fewest || numbers.size() > most)
        ThrowNotA(fmt::format("list of {} numbers", most), text);
    return numbers;
}

}  // namespace

void Handler::operator()() const {
    // Climbs until a node takes the message. With a null `from` nothing is called and no miss is
    // reported.
    for (Handle<Node> node = from; node; node = node->parent()) {
        if (node->SendMessage(method, argument, sender)) return;
    }
    if (from) ReportMiss("method", fmt::format("{} at or above {}", method, from->path()));
}

void ThrowNotA(std::string_view kind, std::string_view text) {
    throw Fault(fmt::format("\"{}\" is no {}", text, kind));
}

void ThrowNotA(const std::type_info& type, std::string_view text) {
    ThrowNotA(TypeName(type), text);
}

std::vector<std::string> SplitFieldList(std::string_view text) {
    // Blank text means an empty list, not a list with one blank item.
    if (IsBlank(text)) return {};
    std::vector<std::string> items = Split(text, ',');
    for (std::string& item : items) item = Trim(item);
    return items;
}

void ParseField(bool& value, std::string_view text, const FieldContext&) {
    // The match is exact: "True" and "1" are refused.
    if (text != "true" && text != "false") ThrowNotA("truth value", text);
    value = text == "true";
}

void ParseField(float& value, std::string_view text, const FieldContext&) {
    value = ParseFloat(text);
}

void ParseField(std::string& value, std::string_view text, const FieldContext&) {
    value = Replace(text, "\\n", "\n");
}

void ParseField(Vector2& value, std::string_view text, const FieldContext&) {
    const auto n = Numbers(text, 1, 2);
    // For a single number front and back are the same element, so "3" gives 3 and 3.
    value = {n.front(), n.back()};
}

void ParseField(Vector3& value, std::string_view text, const FieldContext&) {
    const auto n = Numbers(text, 1, 3);
    // The old z is read before the assignment. An optional vector is made anew before it is
    // parsed, so there "x y" leaves the default z.
    value = n.size() == 1 ? Vector3::All(n[0]) : Vector3{n[0], n[1], n.size() == 3 ? n[2] : value.z};
}

void ParseField(Vector4& value, std::string_view text, const FieldContext&) {
    const auto n = Numbers(text, 4, 4);
    value = {n[0], n[1], n[2], n[3]};
}

void ParseField(Rect& value, std::string_view text, const FieldContext&) {
    const auto n = Numbers(text, 4, 4);
    // The size is turned into the far corner: "1 2 10 20" spans from 1, 2 to 11, 22.
    value = {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

void ParseField(Color& value, std::string_view text, const FieldContext&) {
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    const bool isShaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // from_chars stops at the first character that is no hex digit, so it must have reached the
    // end.
    if (!isShaped || std::from_chars(text.data() + 1, end, digits, 16).ptr != end) ThrowNotA("colour", text);
    // In "#ff800080" the low byte is the alpha, 128 / 255 or about 0.5, and the shift leaves
    // ff8000 as the colour.
    value =
        text.size() == 7 ? Color::Rgb(digits) : Color::Rgb(digits >> 8).WithAlpha((digits & 0xff) / 255.f);
}

void ParseField(Curve& value, std::string_view text, const FieldContext&) {
    value = Curve::Parse(text);
}

void ParseField(Handler& value, std::string_view text, const FieldContext& context) {
    value = {.sender = context.node, .from = context.node};
    // The argument is cut off first, so that a colon inside it is not taken for the end of a path:
    // "Door:Open(a:b)" calls Open from Door with "a:b".
    if (const size_t open = text.find('('); open != std::string_view::npos) {
        if (!text.ends_with(')')) ThrowNotA("call", text);
        value.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        ParseField(value.from, text.substr(0, colon), context);
        text.remove_prefix(colon + 1);
    }
    value.method = text;
}

void ParseField(Handle<Node>& value, std::string_view text, const FieldContext& context) {
    value = nullptr;
    // Empty text is a valid way to say no node; a path that leads nowhere throws.
    if (text.empty()) return;
    value = text.starts_with('/') ? context.root->Find(text.substr(1)) : context.node->Find(text);
    if (!value) ThrowNotA("node", text);
}
