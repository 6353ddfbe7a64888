#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/cache.h"
#include "packer/core/source.h"
#include "packer/core/zip.h"

namespace packer {

// One pack in the making: its sources, the packs it can draw on, and the assets compiled so far.
// An asset's type is its suffix in the pack (".wav", ".blueprint.xml"); its name is matched without case.
class Pack {
public:
    std::string name;  // empty for the app's own resources
    bool builtIn = false;
    bool ownNames = false;   // its sprites take no name that the app or a pack it needs gives a sprite
    SourceFile declaration;  // pack.xml
    std::vector<SourceFile> sources;
    std::vector<const Pack*> dependencies;  // direct and indirect, each after its own dependencies
    const Pack* app = nullptr;              // null in the app's pack itself

    // The sources with a suffix that this pack can use: the app's, then its dependencies', then its own.
    std::vector<const SourceFile*> VisibleSources(std::string_view suffix) const;

    // Adds the file `path` + `suffix`. A second asset of the same name and suffix is an error. Thread-safe.
    void Add(Origin origin, std::string_view path, std::string_view suffix, std::string bytes);

    // Claims a name for an asset that has no file of its own, as a sprite (".sprite") has not. Thread-safe.
    void Declare(Origin origin, std::string_view asset, std::string_view suffix);

    // Fails at an asset of this pack that has the name and suffix of one of the app or a dependency: what
    // sees both would find only one of them. Call it once the stage that makes such assets has ended.
    void RefuseHiding(std::string_view suffix) const;

    // Whether this pack, a dependency or the app has the asset. Complete for the assets of earlier stages.
    bool Sees(std::string_view asset, std::string_view suffix) const;

    const FileSet& files() const { return files_; }

private:
    std::vector<const Pack*> Scope() const;

    mutable std::mutex mutex_;
    std::map<std::string, Origin> origins_;
    FileSet files_;
};

// "look/ok.anim.xml" and ".anim.xml" give "look/ok".
std::string_view AssetPath(const SourceFile& source, std::string_view suffix);

}  // namespace packer
