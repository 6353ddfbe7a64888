/*
 * Keeps the files and asset names of a pack and looks things up across the packs it can use. Add
 * first claims the name through Declare, which records it in origins_, and only then stores the
 * bytes in files_. Scope sets the order of packs for the lookups.
 */
#include "packer/pack.h"

#include <algorithm>

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer {
namespace {

// "Ok" and ".wav" give "ok.wav": only the name is lowered, the suffix stays as given.
std::string KeyOf(std::string_view asset, std::string_view suffix) {
    return Lower(asset).append(suffix);
}

}  // namespace

std::vector<const Pack*> Pack::Scope() const {
    std::vector<const Pack*> packs = dependencies;
    if (app) packs.insert(packs.begin(), app);
    // RefuseHiding relies on this pack being last.
    packs.push_back(this);
    return packs;
}

std::vector<const SourceFile*> Pack::VisibleSources(std::string_view suffix) const {
    std::vector<const SourceFile*> found;
    for (const Pack* pack : Scope())
        for (const SourceFile& source : pack->sources)
            if (source.name.ends_with(suffix)) found.push_back(&source);
    return found;
}

void Pack::Add(Origin origin, std::string_view path, std::string_view suffix, std::string bytes) {
    // Declare locks the same mutex, which is not recursive, so it must run before the lock here.
    // Only the file name is claimed: "a/x" and "b/x" with one suffix collide.
    Declare(origin, FileName(path), suffix);
    std::scoped_lock lock(mutex_);
    files_[std::string(path).append(suffix)] = std::move(bytes);
}

void Pack::Declare(Origin origin, std::string_view asset, std::string_view suffix) {
    if (asset.empty() || asset.find_first_of("/\\") != asset.npos)
        origin.Fail(fmt::format("\"{}\" cannot be the name of an asset", asset));
    std::scoped_lock lock(mutex_);
    auto [earlier, isNew] = origins_.try_emplace(KeyOf(asset, suffix), origin);
    if (!isNew)
        origin.Fail(fmt::format("the pack already has a {} named \"{}\", from {}", suffix.substr(1), asset,
                                earlier->second.ToString()));
}

// Walks origins_ of this pack and the others without a lock, so no thread may still be adding to
// them.
void Pack::RefuseHiding(std::string_view suffix) const {
    std::vector<const Pack*> scope = Scope();
    scope.pop_back();
    for (const auto& [key, origin] : origins_) {
        if (!key.ends_with(suffix)) continue;
        for (const Pack* other : scope) {
            auto hidden = other->origins_.find(key);
            if (hidden != other->origins_.end())
                origin.Fail(fmt::format("the pack {} already has a {} named \"{}\", from {}",
                                        other->name.empty() ? "app" : other->name, suffix.substr(1),
                                        key.substr(0, key.size() - suffix.size()),
                                        hidden->second.ToString()));
        }
    }
}

bool Pack::Sees(std::string_view asset, std::string_view suffix) const {
    std::string key = KeyOf(asset, suffix);
    return std::ranges::any_of(Scope(), [&](const Pack* pack) {
        // Holds one pack's lock at a time, so lookups that cross between packs cannot block each
        // other for good.
        std::scoped_lock lock(pack->mutex_);
        return pack->origins_.contains(key);
    });
}

// A view into the source's name, valid only as long as that is. The name must end with the suffix.
std::string_view AssetPath(const SourceFile& source, std::string_view suffix) {
    return std::string_view(source.name).substr(0, source.name.size() - suffix.size());
}

}  // namespace packer
