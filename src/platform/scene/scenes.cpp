/*
 * Keeps the list of loaded scenes and moves their root nodes in and out of the world. Load builds
 * a scene's plan while that scene is active, then gives the role back. The async calls wrap
 * loading and unloading in scheduled routines that spread the work over frames. Lookups go through
 * FindLoaded, which ignores case and yields the stored spelling.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/assets/resources.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/core/scheduler.h"
#include "platform/scene/world.h"

namespace {

struct ScenesState {
    std::vector<std::string> loaded;
    ActionList<std::string> onUnloaded;
};

// The pointer leads into the list and holds only until the list changes.
const std::string* FindLoaded(std::string_view name) {
    const auto& loaded = Immortal<ScenesState>().loaded;
    const auto found =
        std::ranges::find_if(loaded, [&](const std::string& each) { return SameName(each, name); });
    return found == loaded.end() ? nullptr : &*found;
}

// Takes its arguments by value, since it resumes after the caller has returned.
Routine LoadNextFrame(Handle<AssetSource> source, std::string name) {
    co_yield NextFrame;
    if (const auto scene = source->Find<SceneAsset>(name))
        Scenes::Load(*scene);
    else
        ReportMiss("scene", name);
}

// The name is a copy, because UnloadAsync passes a reference to the very element erased here. It
// has the stored spelling, so the exact comparisons match.
Routine Unload(std::string name) {
    auto& loaded = Immortal<ScenesState>().loaded;
    // Erased first, so that front() below is another scene.
    std::erase(loaded, name);
    if (Scenes::active() == name) World::set_activeScene(loaded.empty() ? "" : loaded.front());
    for (const Handle<Node>& root : Scenes::RootsOf(name)) root->Destroy();
    co_yield EndOfFrame;
    co_yield NextFrame;
    Scenes::onUnloaded().RaiseGuarded("scene unloaded", name);
}

const AssetDecoder kScenesDecoder(typeid(SceneAsset), ".scene",
                                  [](const AssetFile& file) -> Ref<Asset> { return New<SceneAsset>(file); });

}  // namespace

void Scenes::Load(const SceneAsset& scene) {
    if (IsLoaded(scene.name)) return;
    // A copy, as the active scene changes before it is used.
    const std::string previous = active();
    Immortal<ScenesState>().loaded.push_back(scene.name);
    // Set before Build, so that new roots belong to this scene; they are activated only when the
    // whole plan is built.
    World::set_activeScene(scene.name);
    for (const auto& [root, isMeantActive] : scene.plan.Build(nullptr)) root->SetActive(isMeantActive);
    // Does nothing if the previous scene is not loaded, which leaves the new one active.
    SetActive(previous);
}

RoutineHandle Scenes::LoadAsync(Handle<AssetSource> source, std::string name) {
    return Scheduler::Start(LoadNextFrame(source, std::move(name)));
}

RoutineHandle Scenes::LoadAsync(std::string name) {
    return LoadAsync(Resources::pack(), std::move(name));
}

RoutineHandle Scenes::UnloadAsync(std::string name) {
    const std::string* loaded = FindLoaded(name);
    return loaded ? Scheduler::Start(Unload(*loaded)) : nullptr;
}

ActionList<std::string>& Scenes::onUnloaded() {
    return Immortal<ScenesState>().onUnloaded;
}

bool Scenes::IsLoaded(std::string_view name) {
    return FindLoaded(name) != nullptr;
}

const std::string& Scenes::active() {
    return World::activeScene();
}

bool Scenes::SetActive(std::string_view name) {
    const std::string* loaded = FindLoaded(name);
    if (loaded) World::set_activeScene(*loaded);
    return loaded != nullptr;
}

std::vector<Handle<Node>> Scenes::RootsOf(std::string_view name) {
    std::vector<Handle<Node>> roots = World::roots();
    std::erase_if(roots, [&](const Handle<Node>& root) { return !SameName(root->scene, name); });
    return roots;
}
