/*
 * Opens the content packs built for Linux and tries out what is in them. One test instantiates
 * each blueprint and builds each scene plan, pack by pack, while the preview test draws just the
 * names listed in an environment variable. Both start from the same list of packs, linked to their
 * dependencies before anything is loaded.
 */
#include "support/blueprints.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/assets/content_pack_manifest.h"
#include "platform/assets/resources.h"
#include "platform/core/text.h"
#include "platform/io/app_paths.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace {

std::vector<Ref<ContentPack>> AllPacks() {
    const auto folder = AppPaths::contentFolder() / "host/packs/Linux";
    const ContentPackManifest manifest(ZipArchive::Open(folder / "Linux"));
    std::map<std::string, Ref<ContentPack>> byName;
    // Every pack is opened before any is linked, because a pack may depend on one whose name sorts
    // after its own.
    for (const std::string& name : manifest.GetAllContentPacks())
        byName[name] = New<ContentPack>(ZipArchive::Open(folder / name));

    std::vector<Ref<ContentPack>> packs{Resources::pack()};
    for (const auto& [name, pack] : byName) {
        std::vector<Ref<ContentPack>> needed;
        // A dependency that the manifest does not list as a pack makes at() throw, which fails the
        // test.
        for (const std::string& each : manifest.GetAllDependencies(name)) needed.push_back(byName.at(each));
        pack->set_dependencies(std::move(needed));
        packs.push_back(pack);
    }
    return packs;
}

// Any miss fails it.
TEST(Content, EveryBlueprintAndSceneBinds) {
    for (const Ref<ContentPack>& pack : AllPacks()) {
        for (const auto& blueprint : pack->LoadAllAssets<Blueprint>())
            blueprint->InstantiateInactive()->Destroy();
        for (const auto& scene : pack->LoadAllAssets<SceneAsset>())
            for (const NodePlan::Root& root : scene->plan.Build(nullptr)) root.node->Destroy();
        // Frames run after the nodes are destroyed and before their pack is unloaded.
        RunFrames();
        pack->Unload();
    }
}

std::vector<std::string> Listed(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable reads as an empty one, and "a,,b" gives just a and b.
    return Split(value ? value : "", ',', EmptyParts::Skip);
}

// "name" or "pack:name".
template <class T>
Ref<T> FindIn(const std::vector<Ref<ContentPack>>& packs, const std::string& wanted) {
    const std::vector<std::string> parts = Split(wanted, ':');
    for (const Ref<ContentPack>& pack : packs) {
        // The slash makes the pack part match whole folder names: "lobby/windows:Shop" fits
        // "ui/lobby/windows" but not "ui/oldlobby/windows".
        if (parts.size() > 1 && !pack->name().ends_with("/" + parts.front())) continue;
        if (auto found = pack->TryLoadAsset<T>(parts.back())) return found;
    }
    return nullptr;
}

// Switches every node at which one of the variable's paths ends.
void Switch(const char* variable, bool isActive) {
    // Nodes are gathered first and switched afterwards, so switching cannot disturb the walk.
    std::vector<Handle<Node>> found;
    for (const std::string& path : Listed(variable))
        for (const Handle<Node>& root : World::roots())
            root->Visit(Search::All, [&](Node& node) { found.push_back(node.Find(path)); });
    for (const Handle<Node>& node : found)
        if (node) node->SetActive(isActive);
}

// A tool rather than a check: see docs/blueprints.md.
TEST(Content, Preview) {
    if (Listed("PREVIEW").empty()) GTEST_SKIP() << "PREVIEW names no blueprint";
    const auto packs = AllPacks();
    const auto stage = FixtureBlueprint(R"(
        <UiRoot name="Stage" cullingMask="4294967295" sortingLayer="Default"><Backdrop depth="-1000"/></UiRoot>)");
    for (const std::string& name : Listed("PREVIEW")) {
        if (const auto blueprint = FindIn<Blueprint>(packs, name))
            blueprint->Instantiate(stage->Instantiate())->SetActive(true);
        else if (const auto scene = FindIn<SceneAsset>(packs, name))
            Scenes::Load(*scene);
        else
            FAIL() << "No blueprint or scene is named " << name;
        Switch("SHOW", true);
        // HIDE comes second, so a node named in both variables ends up hidden.
        Switch("HIDE", false);
        RunSeconds(0.5);
        Shot(Split(name, ':').back());
        for (const Handle<Node>& root : World::roots()) root->Destroy();
        RunFrames();
    }
}

}  // namespace
