/*
 * Compiles blueprint and scene sources into JSON entries of the pack. Each source is read through
 * one shared library, its roots are expanded into flat lists of nodes, and Serialize writes these
 * out. A blueprint source gives one entry for each root, a scene source one entry holding all its
 * roots.
 */
#include <nlohmann/json.hpp>

#include "packer/blueprints/expand.h"
#include "packer/compiler.h"
#include "packer/core/strings.h"

namespace packer::blueprints {
namespace {

using Json = nlohmann::json;

// The form that platform/scene/blueprint.cpp reads. Origins are indices into "origins", and defaults are left
// out.
std::string Serialize(const std::vector<FlatNode>& nodes) {
    Json origins = Json::array(), list = Json::array();
    std::map<std::pair<const SourceFile*, int>, size_t> indices;
    // Gives each file and line one index, however many nodes, components and fields share it. The
    // size passed to try_emplace is taken before the push, so it is the very position where the
    // new text lands: 0 for the first, 1 for the next. Files are told apart by address.
    auto indexOf = [&](Origin origin) {
        auto [entry, isNew] = indices.try_emplace({origin.file, origin.line}, origins.size());
        if (isNew) origins.push_back(origin.file->name + ":" + std::to_string(origin.line));
        return entry->second;
    };

    // A default node to compare with; a value equal to its own is not written.
    const FlatNode plain;
    for (const FlatNode& node : nodes) {
        Json json = {{"name", node.name}, {"parent", node.parent}, {"origin", indexOf(node.origin)}};
        if (node.position != plain.position) json["position"] = node.position;
        if (node.angles != plain.angles) json["angles"] = node.angles;
        if (node.scale != plain.scale) json["scale"] = node.scale;
        if (node.active != plain.active) json["active"] = node.active;
        if (node.layer != plain.layer) json["layer"] = node.layer;
        // Written even when empty, unlike the values above.
        Json& components = json["components"] = Json::array();
        for (const FlatComponent& component : node.components) {
            Json fields = Json::array();
            // Fields and components are arrays without keys, so their order is part of the format:
            // name, text, origin for a field, and class name, origin, fields for a component.
            for (const FlatField& field : component.fields)
                fields.push_back(Json::array({field.name, field.text, indexOf(field.origin)}));
            components.push_back(
                Json::array({component.className, indexOf(component.origin), std::move(fields)}));
        }
        list.push_back(std::move(json));
    }
    return Json{{"origins", std::move(origins)}, {"nodes", std::move(list)}}.dump();
}

// One element can occur several times, and each occurrence becomes a root of its own.
std::vector<Item> RootsOf(const Document& document) {
    std::vector<Item> roots;
    for (Element element : document.nodes)
        for (Item& root : Occurrences({.element = element})) roots.push_back(std::move(root));
    return roots;
}

void AddBlueprints(const Document& document, Library& library, Pack& pack) {
    for (const Item& root : RootsOf(document)) {
        // Checked before expanding, because the entry's path is built from the name of the first
        // node.
        document.xml.Required(root.layer.element.xml, "name");
        // A fresh list for each root keeps the blueprints separate; AddScene collects all roots in
        // one list instead.
        std::vector<FlatNode> nodes;
        Expand(root, library, nodes);
        std::string path = std::string(Folder(document.xml.source().name)) + nodes.front().name;
        pack.Add(root.layer.origin(), path, ".blueprint", Serialize(nodes));
    }
}

void AddScene(const Document& document, Library& library, Pack& pack) {
    const SourceFile& source = document.xml.source();
    document.xml.AllowOnly(document.xml.root(), {"name"});
    std::vector<FlatNode> nodes;
    for (const Item& root : RootsOf(document)) Expand(root, library, nodes);
    // The scene's name comes from the document's root element, not from a node, so it does not
    // depend on what the scene holds.
    std::string path = std::string(Folder(source.name)) + document.xml.Required(document.xml.root(), "name");
    pack.Add({&source}, path, ".scene", Serialize(nodes));
}

void CompileBlueprints(const Sources& sources, Pack& pack, const Cache&) {
    Library library;
    // Called once, before any source is read, and the same library then serves every blueprint and
    // scene.
    library.LooksOf(pack);
    for (const SourceFile* source : sources) {
        if (source->name.ends_with(kBlueprintSuffix))
            AddBlueprints(library.Read(*source, pack), library, pack);
        if (source->name.ends_with(kSceneSuffix)) AddScene(library.Read(*source, pack), library, pack);
    }
}

// Look files are listed as input too, although CompileBlueprints has no branch for them in its
// loop.
const Compiler kBlueprints({kBlueprintSuffix, kSceneSuffix, kLookSuffix}, Stage::Blueprints,
                           CompileBlueprints);

}  // namespace
}  // namespace packer::blueprints
