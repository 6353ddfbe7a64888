/*
 * Settles a single node. The constructor pushes the written elements from the last edit down to
 * the node's own, with their styles; templates wait in `pending_` and are applied beneath, one at
 * a time, until none is left. Push puts its layer under the earlier ones and fills gaps in
 * `attributes_`, so what came first wins. Once the templates are in, unknown attributes are
 * refused. Components reads the finished layers the other way, from the bottom up, where a later
 * value replaces an earlier one.
 */
#include "packer/blueprints/node_stack.h"

#include <algorithm>

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer::blueprints {
namespace {

constexpr int kMaxBases = 16;

// A blueprint serves as a template without parameters.
bool IsTemplate(Element definition) {
    return definition.tag() == "template";
}

Element RootOf(Element definition) {
    return IsTemplate(definition) ? definition.children().front() : definition;
}

std::string_view NameOf(Element definition) {
    return definition.xml.attribute("name").value();
}

// The strongest first: the last of `use`, down to the tag.
std::vector<std::string> TemplateNames(std::string_view tag, std::string_view use) {
    std::vector<std::string> names = Split(use);
    std::ranges::reverse(names);
    // <Button use="A B"> gives B, A, Button. The three tags named here stand for no template.
    if (tag != "Node" && tag != "edit" && tag != "style") names.emplace_back(tag);
    return names;
}

// A replaced field keeps its place in the list and takes the origin of the new value.
void Set(FlatComponent& component, const std::string& field, const Attribute& value) {
    auto earlier = std::ranges::find(component.fields, field, &FlatField::name);
    if (earlier == component.fields.end())
        component.fields.push_back({field, value.text, value.origin});
    else
        *earlier = {field, value.text, value.origin};
}

}  // namespace

NodeStack::NodeStack(const std::string& name, const std::vector<Layer>& written, const Box& parent,
                     Library& library, const Document& home)
    : name_(name), parent_(parent), library_(library), home_(home) {
    for (auto layer = written.rbegin(); layer != written.rend(); ++layer) Push(*layer);
    while (!pending_.empty()) ApplyNextTemplate();
    RejectUnknownAttributes();
}

// Layers are pushed from the top down, so the first value of an attribute stands.
void NodeStack::Push(const Layer& layer, std::vector<Element> styles) {
    layers_.push_front(layer);
    for (auto& [name, value] : layer.Settings()) attributes_.try_emplace(name, std::move(value));
    // Turned into a size at this very layer to keep the order of strength: a `size` from this
    // layer or a higher one stays, and one from a lower layer comes too late.
    if (attributes_.contains("inset"))
        attributes_.try_emplace("size", InsetSize(attributes_.at("inset"), parent_));

    for (const std::string& name : TemplateNames(layer.element.tag(), layer.Text("use"))) {
        Element definition = Require(DefinitionKind::Template, name, layer);
        // `within` also holds the templates around the enclosing nodes, so a template whose child
        // uses it again ends here and not in an endless recursion.
        if (std::ranges::count(layer.within, definition))
            layer.origin().Fail(fmt::format("\"{}\" is made of itself", name));
        pending_.push_back({definition, layer});
    }

    std::vector<std::string> names = Split(layer.Text("style"));
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        Element style = Require(DefinitionKind::Style, *name, layer);
        if (std::ranges::count(styles, style))
            layer.origin().Fail(fmt::format("\"{}\" is made of itself", *name));
        styles.push_back(style);
        // A style gets no variables and no owner: a {parameter} in its text fails, and its `takes`
        // finds nothing. `styles` is the chain that led here and is shortened again afterwards, so
        // a style may come twice side by side but not inside itself.
        Push({.element = style, .within = layer.within}, styles);
        styles.pop_back();
    }
}

// A template that another one builds on waits for that one, whose values must lie above its own.
void NodeStack::ApplyNextTemplate() {
    // If Panel and Button are pending and Button uses Panel, Button goes first even if Panel was
    // asked for earlier. Button then asks for Panel again, and `applied_` skips the second one.
    auto next = std::ranges::find_if(pending_, [&](const Use& use) {
        return std::ranges::none_of(
            pending_, [&](const Use& other) { return BuildsOn(other.definition, use.definition); });
    });
    // In a circle each one waits for another. Taking the first keeps the loop going, and it still
    // ends: an applied template is skipped, and Push fails on one that lies within itself.
    if (next == pending_.end()) next = pending_.begin();
    auto [definition, user] = std::move(*next);
    pending_.erase(next);
    if (std::ranges::count(applied_, definition)) return;
    applied_.push_back(definition);

    // The template's text can use {name}, and `owner` lets its elements take this node's
    // attributes.
    Layer layer{RootOf(definition), {{"name", name_}}, &attributes_, std::move(user.within)};
    layer.within.push_back(definition);
    if (IsTemplate(definition)) {
        for (pugi::xml_attribute parameter : definition.xml.attributes()) {
            if (std::string_view(parameter.name()) == "name") continue;
            // A default is worked out with the variables so far, so it may use parameters written
            // before it: width="100" height="{width}" makes both 100, or both 80 if the node sets
            // just the width to 80. The default then counts as set for templates further down.
            if (!attributes_.contains(parameter.name()))
                attributes_[parameter.name()] = *layer.With(definition).Find(parameter.name());
            layer.variables[parameter.name()] = attributes_[parameter.name()].text;
        }
    }
    Push(layer);
}

// The file where the name is written is asked first, then the blueprint's, so a template from
// another pack can name something that is known to the blueprint alone.
Element NodeStack::Require(DefinitionKind kind, const std::string& name, const Layer& user) const {
    for (const Document* from : {user.element.document, &home_})
        if (auto found = library_.Find(kind, name, *from)) return *found;
    user.origin().Fail(
        fmt::format("there is no {} \"{}\"", kind == DefinitionKind::Style ? "style" : "template", name));
}

// Follows `use` as it is written, since variables are not known yet. Depth 0 looks at the direct
// bases; the limit ends a search that runs in a circle.
bool NodeStack::BuildsOn(Element definition, Element base, int depth) const {
    if (depth == kMaxBases) return false;
    Element root = RootOf(definition);
    return std::ranges::any_of(TemplateNames(root.tag(), root.xml.attribute("use").value()), [&](auto& name) {
        auto found = library_.Find(DefinitionKind::Template, name, *root.document);
        return found && (*found == base || BuildsOn(*found, base, depth + 1));
    });
}

void NodeStack::RejectUnknownAttributes() const {
    for (const auto& [name, value] : attributes_) {
        // Dotted names are component fields, which Components settles.
        if (IsNodeAttribute(name) || name.find('.') != name.npos) continue;
        auto knows = [&](Element definition) {
            return (IsTemplate(definition) && definition.xml.attribute(name.c_str())) ||
                   Takes(definition.xml, name);
        };
        if (std::ranges::any_of(applied_, knows)) continue;

        std::string templates = "Node";
        for (Element definition : applied_) templates += fmt::format(", {}", NameOf(definition));
        std::string source = fmt::format(" (set at {})", value.origin.ToString());
        // The topmost layer, where the error is reported. The place of the value is added to the
        // message if it was set elsewhere.
        Origin own = layers_.back().origin();
        own.Fail(fmt::format("\"{}\" ({}) has no parameter `{}`{}", name_, templates, name,
                             value.origin.ToString() == own.ToString() ? "" : source));
    }
}

std::vector<FlatComponent> NodeStack::Components() const {
    std::vector<FlatComponent> components;
    // Gives the component of the class that comes after `skipped` others of it, or adds one. The
    // reference is good until the next component is added.
    auto named = [&](const std::string& className, Origin origin, int skipped = 0) -> FlatComponent& {
        for (FlatComponent& component : components)
            if (component.className == className && skipped-- == 0) return component;
        return components.emplace_back(FlatComponent{.className = className, .origin = origin});
    };

    std::vector<std::string> removed;
    for (const Layer& layer : layers_) {
        // Done before `with`, so an element that has both for one class starts that component
        // afresh.
        for (const std::string& className : Split(layer.Text("without"))) {
            if (!std::erase_if(components, [&](auto& component) { return component.className == className; }))
                layer.origin().Fail(fmt::format("\"{}\" has no {} to do without", name_, className));
            removed.push_back(className);
        }
        for (const std::string& className : Split(layer.Text("with"))) named(className, layer.origin());

        // The second <with> of a class in one element stands for a second component.
        std::map<std::string, int> seen;
        for (Element child : layer.element.children()) {
            if (child.tag() != "with") continue;
            for (const Item& with : Occurrences(layer.With(child))) {
                std::string className = with.layer.Text("class");
                if (className.empty()) child.origin().Fail("<with> needs `class`");
                if (!child.children().empty()) child.origin().Fail("<with> has attributes only");
                // If a lower layer has one Image and this element two <with> for Image, the first
                // changes the existing one (0 skipped) and the second adds another (1 skipped).
                // Copies made by `repeat` count likewise.
                FlatComponent& component = named(className, child.origin(), seen[className]++);
                for (const auto& [field, value] : with.layer.Settings()) Set(component, field, value);
            }
        }
    }

    // Done last, so "Image.color" beats the <with> of any layer; it goes to the first Image.
    // Without the look at `removed`, a leftover value would bring a removed component back.
    for (const auto& [name, value] : attributes_) {
        size_t dot = name.find('.');
        if (dot != name.npos && !std::ranges::count(removed, name.substr(0, dot)))
            Set(named(name.substr(0, dot), value.origin), name.substr(dot + 1), value);
    }
    return components;
}

}  // namespace packer::blueprints
