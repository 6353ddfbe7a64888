/*
 * Keeps the shapes, definitions and values that drawings look up by name, and resolves an
 * element's attributes into parameters. Add sorts an element into one of three stores, and Bind
 * serves both the values here and the attributes of callers.
 */
#include "packer/art/library.h"

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer {

std::vector<Element> Element::Children() const {
    std::vector<Element> children;
    for (pugi::xml_node child : node.children()) children.push_back({file, child});
    return children;
}

// Works on its own copy of `scope`. `repeat` is left out, as it decides how many rounds there are
// and is expanded separately.
Parameters Element::Bind(Parameters scope) const {
    scope.origin = origin();
    for (pugi::xml_attribute attribute : node.attributes())
        if (attribute.name() != std::string_view("repeat"))
            scope.Set(attribute.name(), scope.Expand(attribute.value()));
    return scope;
}

bool Library::Add(Element element) {
    if (element.Is("shape")) {
        // Shape names are stored and looked up in lower case, so their case does not matter; that
        // of definition ids does.
        shapes_[Lower(element.file->Required(element.node, "name"))] = element;
    } else if (element.Is("defs")) {
        for (Element child : element.Children()) definitions_[child.file->Required(child.node, "id")] = child;
    } else if (element.Is("values")) {
        // Binding onto the values so far lets a later <values> use or replace earlier ones.
        values_ = element.Bind(values_);
    } else {
        return false;
    }
    return true;
}

Element Library::Shape(Origin user, const std::string& name) const {
    auto shape = shapes_.find(Lower(name));
    if (shape == shapes_.end()) user.Fail(fmt::format("there is no shape \"{}\"", name));
    return shape->second;
}

// Gives null for an unknown id, whereas Shape reports an error.
const Element* Library::Definition(const std::string& id) const {
    auto definition = definitions_.find(id);
    return definition != definitions_.end() ? &definition->second : nullptr;
}

}  // namespace packer
