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

namespace {

std::vector<Ref<ContentPack>> AllPacks() {
    const auto folder = AppPaths::contentFolder() / "host/packs/Linux";
    const ContentPackManifest manifest(ZipArchive::Open(folder / "Linux"));
    std::map<std::string, Ref<ContentPack>> byName;
    for (const std::string& name : manifest.GetAllContentPacks())
        byName[name] = New<ContentPack>(ZipArchive::Open(folder / name));

    std::vector<Ref<ContentPack>> packs{Resources::pack()};
    for (const auto& [name, pack] : byName) {
        std::vector<Ref<ContentPack>> needed;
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
        RunFrames();
        pack->Unload();
    }
}

}  // namespace
