/*
 * Loads source files as Documents and answers which element a template or style name stands for. A
 * Document sorts the top elements of its file into definitions and nodes. Library keeps the parsed
 * documents and, for each pack asked about, an index of look definitions and one of blueprints,
 * filled at the first question. Elements hold a pointer to their Document and a handle into its
 * XML, so those from a Library are valid only as long as it lives.
 */
#include "packer/blueprints/library.h"

#include <fmt/format.h>

namespace packer::blueprints {
namespace {

// Serves a single file and the joined look files of a pack, so two look files of one pack may not
// define the same name, while different packs may.
void Define(Definitions& definitions, const Definitions::key_type& key, Element element) {
    auto [earlier, isNew] = definitions.try_emplace(key, element);
    if (!isNew)
        element.origin().Fail(
            fmt::format("\"{}\" is already defined at {}", key.second, earlier->second.origin().ToString()));
}

// The empty name is for the rest, blueprints among them, whose root may be <blueprints> or the
// node itself.
std::string_view RootNameOf(const SourceFile& source) {
    if (source.name.ends_with(kLookSuffix)) return "look";
    return source.name.ends_with(kSceneSuffix) ? "scene" : "";
}

// The nearest first.
std::vector<const Pack*> PacksSeenFrom(const Pack& pack) {
    std::vector<const Pack*> packs{&pack};
    // Walked backwards, so a dependency listed later hides one listed earlier.
    packs.insert(packs.end(), pack.dependencies.rbegin(), pack.dependencies.rend());
    if (pack.app) packs.push_back(pack.app);
    return packs;
}

}  // namespace

Origin Element::origin() const {
    return document->xml.OriginOf(xml);
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (pugi::xml_node child : xml.children()) {
        if (child.type() != pugi::node_element) origin().Fail(fmt::format("stray text inside <{}>", tag()));
        elements.push_back({document, child});
    }
    return elements;
}

// The elements made here keep `this`, so a Document must stay where it was built.
Document::Document(const SourceFile& source, const Pack& owner)
    : xml(source, RootNameOf(source)), pack(owner) {
    Element root{this, xml.root()};
    if (source.name.ends_with(kBlueprintSuffix) && root.tag() != "blueprints") {
        nodes.push_back(root);
        return;
    }
    for (Element element : root.children()) {
        if (element.tag() == "template") {
            // NodeStack takes the first child as the template's root without a check of its own.
            if (element.children().size() != 1) element.origin().Fail("a template holds exactly one node");
            Define(definitions, {DefinitionKind::Template, xml.Required(element.xml, "name")}, element);
        } else if (element.tag() == "style") {
            Define(definitions, {DefinitionKind::Style, xml.Required(element.xml, "name")}, element);
        } else if (root.tag() == "look") {
            element.origin().Fail("a look file holds only <template> and <style>");
        } else {
            nodes.push_back(element);
        }
    }
}

// Keyed by the address of the source, which therefore must not change. The map builds the Document
// in place and does not move it later, as its elements need. On a repeated read the stored
// Document comes back and `pack` is not used.
const Document& Library::Read(const SourceFile& source, const Pack& pack) {
    return documents_.try_emplace(&source, source, pack).first->second;
}

std::optional<Element> Library::Find(DefinitionKind kind, const std::string& name, const Document& from) {
    const Definitions::key_type key{kind, name};
    if (from.definitions.contains(key)) return from.definitions.at(key);
    // Looks of all the packs seen go before blueprints: a template in the app's look file beats a
    // blueprint of that name in the file's own pack. The blueprint index has no styles, so for a
    // style the second round finds nothing.
    for (auto definitionsOf : {&Library::LooksOf, &Library::BlueprintsOf}) {
        for (const Pack* pack : PacksSeenFrom(from.pack)) {
            const Definitions& definitions = (this->*definitionsOf)(*pack);
            if (auto found = definitions.find(key); found != definitions.end()) return found->second;
        }
    }
    return std::nullopt;
}

const Definitions& Library::LooksOf(const Pack& pack) {
    // The entry marks the pack as read, even if it stays empty. References to it hold while other
    // packs are added, as map nodes stay put.
    auto [looks, isNew] = looks_.try_emplace(&pack);
    if (!isNew) return looks->second;
    for (const SourceFile& source : pack.sources) {
        if (!source.name.ends_with(kLookSuffix)) continue;
        for (const auto& [key, element] : Read(source, pack).definitions) Define(looks->second, key, element);
    }
    return looks->second;
}

const Definitions& Library::BlueprintsOf(const Pack& pack) {
    auto [blueprints, isNew] = blueprints_.try_emplace(&pack);
    if (!isNew) return blueprints->second;
    for (const SourceFile& source : pack.sources) {
        if (!source.name.ends_with(kBlueprintSuffix)) continue;
        // Unlike in looks, a repeated name does not fail here: the first in the order of the
        // sources stays.
        for (Element root : Read(source, pack).nodes)
            blueprints->second.try_emplace({DefinitionKind::Template, root.xml.attribute("name").value()},
                                           root);
    }
    return blueprints->second;
}

}  // namespace packer::blueprints
