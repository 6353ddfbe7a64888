/*
 * Reads elements: fills variables into attribute text, tells settings from the attributes that
 * steer the expansion, and multiplies an element by its `repeat`. Text, Settings and Occurrences
 * build on Find, so variables are substituted at the time of the read and an unknown one fails
 * there. Occurrences gives each copy its own variables, and whatever is read from that copy later
 * sees its counter.
 */
#include "packer/blueprints/layer.h"

#include <algorithm>

#include "packer/core/strings.h"

namespace packer::blueprints {
namespace {

bool IsDirective(std::string_view tag, std::string_view name) {
    constexpr std::string_view kEverywhere[] = {"if", "takes", "repeat", "as"};
    constexpr std::string_view kOfNodes[] = {"name", "use",  "style",   "step",   "columns",
                                             "in",   "with", "without", "content"};
    if (std::ranges::count(kEverywhere, name)) return true;
    // On <with>, `name` or `step` is therefore a field of the component and not a directive.
    if (tag == "with") return name == "class";
    return std::ranges::count(kOfNodes, name) || (tag == "edit" && name == "path");
}

struct Taken {
    std::string outer, inner;
};

// "text title:text" takes `text` as it is and `title` under the name `text`.
std::vector<Taken> TakenBy(pugi::xml_node element) {
    std::vector<Taken> taken;
    // Without a colon both parts are the whole word: find gives npos, and npos + 1 wraps to 0.
    for (const std::string& word : Split(element.attribute("takes").value()))
        taken.push_back({word.substr(0, word.find(':')), word.substr(word.find(':') + 1)});
    return taken;
}

}  // namespace

std::optional<Attribute> Layer::Find(const char* attribute) const {
    pugi::xml_attribute found = element.xml.attribute(attribute);
    if (!found) return std::nullopt;
    return Attribute{Substitute(found.value(), variables, origin()), origin()};
}

std::string Layer::Text(const char* attribute, std::string_view fallback) const {
    auto found = Find(attribute);
    return found ? found->text : std::string(fallback);
}

// Taken values come first and hide an own attribute of the same name, which thus serves as the
// default. With takes="title:text" text="Untitled", an owner whose `title` is "Shop" gives `text`
// "Shop", and one without a `title` gives "Untitled".
std::vector<std::pair<std::string, Attribute>> Layer::Settings() const {
    std::vector<std::pair<std::string, Attribute>> settings;
    for (const auto& [outer, inner] : TakenBy(element.xml))
        if (owner && owner->contains(outer)) settings.emplace_back(inner, owner->at(outer));
    for (pugi::xml_attribute attribute : element.xml.attributes()) {
        bool isTaken =
            std::ranges::any_of(settings, [&](auto& setting) { return setting.first == attribute.name(); });
        if (!isTaken && !IsDirective(element.tag(), attribute.name()))
            settings.emplace_back(attribute.name(), *Find(attribute.name()));
    }
    return settings;
}

std::vector<Item> Occurrences(const Layer& layer) {
    std::vector<Item> items;
    if (auto repeat = layer.Find("repeat")) {
        Triple step{0, 0, 0};
        // Two numbers leave the z step at 0.
        if (auto given = layer.Find("step")) std::ranges::copy(given->Numbers(2, 3), step.begin());
        int columns = layer.Find("columns") ? static_cast<int>(layer.Find("columns")->Numbers(1, 1)[0]) : 0;
        std::string counter = layer.Text("as");

        for (int n = 0; const std::string& value : RepeatItems(repeat->text, repeat->origin)) {
            Item& item = items.emplace_back(Item{.layer = layer});
            // The value and its index are `i` and `n` by default. With as="slot" they are `slot`
            // and `slot_n`, so an inner repeat need not hide the counter of the outer one.
            item.layer.variables[counter.empty() ? "i" : counter] = value;
            item.layer.variables[counter.empty() ? "n" : counter + "_n"] = std::to_string(n);
            // With step "10 20", item 4 lies at (40, 80) without columns; with 3 columns it is in
            // column 1, row 1, at (10, 20). The z step follows n either way.
            int column = columns > 0 ? n % columns : n, row = columns > 0 ? n / columns : n;
            item.offset = {step[0] * column, step[1] * row, step[2] * n};
            ++n;
        }
    } else {
        if (layer.element.tag() != "with" && (layer.Find("step") || layer.Find("columns")))
            layer.origin().Fail("`step` and `columns` go with `repeat`");
        items.push_back({.layer = layer});
    }
    // Tested on the copies, so `if` can use the counter: "{i}!=2" leaves out one item. Offsets are
    // set by then, so its place stays empty.
    std::erase_if(items, [](const Item& item) { return !Holds(item.layer.Text("if", "true")); });
    return items;
}

bool Takes(pugi::xml_node tree, std::string_view attribute) {
    auto takes = [&](pugi::xml_node element) {
        return std::ranges::count(TakenBy(element), attribute, &Taken::outer) > 0;
    };
    // find_node looks at descendants alone, so the top element is asked separately.
    return takes(tree) || tree.find_node(takes);
}

}  // namespace packer::blueprints
