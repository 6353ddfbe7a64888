/*
 * Reads the source folder into memory and fingerprints each file on the way. The machines step is
 * handed the lists while the pack files are still one list; these are then dealt out to the packs
 * that their pack.xml files declare. Dependencies are resolved last, because a declaration may
 * name any other pack.
 */
#include "packer/content.h"

#include <algorithm>

#include <fmt/format.h>

#include "packer/core/strings.h"
#include "packer/core/xml_file.h"
#include "packer/machines/machines.h"

namespace packer {
namespace {

constexpr std::string_view kDeclaration = "pack.xml";

bool Contains(const std::vector<const Pack*>& packs, const Pack* pack) {
    return std::ranges::find(packs, pack) != packs.end();
}

}  // namespace

Content::Content(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
    app.sources = ReadFolder(folder / "app");
    web.sources = ReadFolder(folder / "web");
    // The packs hold a pointer to this object's own `app`, so a Content must stay where it was
    // constructed.
    web.app = &app;
    tables = ReadFolder(folder / "tables");
    texts = ReadFolder(folder / "texts");
    std::vector<SourceFile> packFiles = ReadFolder(folder / "packs");
    machines::Generate(ReadFolder(folder / "machines"), {app.sources, packFiles, tables, texts});
    SortIntoPacks(std::move(packFiles));
    for (auto& [name, pack] : packs) ReadDeclaration(pack, {});
}

std::vector<SourceFile> Content::ReadFolder(const fs::path& folder) {
    std::vector<SourceFile> files;
    for (std::string& name : ListFiles(folder)) {
        // `path` is initialized before `name`, so the string is still whole when the path is made
        // from it.
        SourceFile file{.path = folder / name, .name = std::move(name)};
        auto text = ReadFile(file.path);
        if (!text) Origin{&file}.Fail("cannot be read");
        file.text = std::move(*text);
        // The folder's name is a piece too, so moving a file from "app" to "web" changes the
        // fingerprint. The sorted file list keeps it equal between runs.
        fingerprint_.Add(folder.filename().native()).Add(file.name).Add(file.text);
        files.push_back(std::move(file));
    }
    return files;
}

// Needs two passes: a file such as "a/b.xml" sorts before the "a/pack.xml" that makes "a" a pack.
void Content::SortIntoPacks(std::vector<SourceFile> files) {
    for (const SourceFile& file : files) {
        if (FileName(file.name) != kDeclaration) continue;
        std::string name = fs::path(file.name).parent_path();
        // The name is empty for a pack.xml that lies directly in the packs folder. Slashes may be
        // part of a name, as in "maps/desert".
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-/ ") != name.npos)
            Origin{&file}.Fail(
                "a pack's name is made of lower-case letters, digits, spaces, \"_\" and \"-\"");
        Pack& pack = packs[name];
        pack.name = name;
        pack.declaration = file;
        pack.app = &app;
    }

    for (SourceFile& file : files) {
        // The outermost pack, so that a pack within a pack is noticed: both would need the same path on the
        // host.
        auto owner = packs.end();
        // For "a/b/c.xml" this tries "a", then "a/b"; the increment steps past the slash just
        // found.
        for (size_t slash = 0; owner == packs.end(); ++slash) {
            slash = file.name.find('/', slash);
            if (slash == file.name.npos)
                Origin{&file}.Fail("is in no pack: no folder above it has a pack.xml");
            owner = packs.find(file.name.substr(0, slash));
        }
        // In the pack "a/b", "a/b/look/x.xml" becomes "look/x.xml"; the 1 is for the slash.
        file.name.erase(0, owner->first.size() + 1);
        if (file.name == kDeclaration) continue;
        if (FileName(file.name) == kDeclaration)
            Origin{&file}.Fail(fmt::format("a pack cannot lie inside the pack \"{}\"", owner->first));
        owner->second.sources.push_back(std::move(file));
    }
}

// Works depth first. `dependents` is the chain of packs that led here, passed by value so that
// each branch extends its own copy.
void Content::ReadDeclaration(Pack& pack, std::vector<const Pack*> dependents) {
    // A filled list means the pack was already read. One without dependencies is simply read
    // again, with the same result.
    if (!pack.dependencies.empty()) return;
    XmlFile xml(pack.declaration, "pack");
    xml.AllowOnly(xml.root(), {"builtIn", "needs", "ownNames"});
    if (auto child = xml.root().first_child()) xml.Fail(child, "<pack> has attributes only");
    pack.builtIn = xml.root().attribute("builtIn").as_bool();
    pack.ownNames = xml.root().attribute("ownNames").as_bool();

    // Added before the loop, so that a pack that needs itself is caught as well.
    dependents.push_back(&pack);
    std::vector<const Pack*> all;
    for (const std::string& name : Split(xml.root().attribute("needs").value(), ",")) {
        auto needed = packs.find(name);
        if (needed == packs.end()) xml.Fail(xml.root(), fmt::format("there is no pack \"{}\"", name));
        if (Contains(dependents, &needed->second))
            xml.Fail(xml.root(), fmt::format("\"{}\" and \"{}\" need each other", pack.name, name));
        ReadDeclaration(needed->second, dependents);
        // What a dependency needs goes in front of it: if a needs b and b needs c, the list of a
        // is c, b.
        for (const Pack* indirect : needed->second.dependencies)
            if (!Contains(all, indirect)) all.push_back(indirect);
        if (!Contains(all, &needed->second)) all.push_back(&needed->second);
    }
    pack.dependencies = std::move(all);
}

}  // namespace packer
