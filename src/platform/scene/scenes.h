#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/scene/node_plan.h"

// The root nodes that a *.scene.xml file describes.
class SceneAsset : public Asset {
public:
    explicit SceneAsset(const AssetFile& file) : plan(file) {}

    const NodePlan plan;
};

// The scenes that are loaded, side by side. Each root node belongs to one, and goes with it, unless it has
// been told to survive (Node::SurviveSceneLoads). Names match without case.
namespace Scenes {

// Adds the scene at once; it does not become the active one. Roots that its components make while they are
// created belong to it. Loading a scene that is loaded does nothing.
void Load(const SceneAsset& scene);

// These add the scene in the next frame. One that `source`, or the app's resources, lack is a miss.
RoutineHandle LoadAsync(Handle<AssetSource> source, std::string name);
RoutineHandle LoadAsync(std::string name);

// Destroys the scene's roots at the end of this frame and raises onUnloaded in the next. If it was the active
// scene, the first that is left takes over. Does nothing for a scene that is not loaded.
RoutineHandle UnloadAsync(std::string name);
ActionList<std::string>& onUnloaded();

bool IsLoaded(std::string_view name);

// The scene that new roots belong to: at first, the first that was loaded.
const std::string& active();
// False when the scene is not loaded.
bool SetActive(std::string_view name);

std::vector<Handle<Node>> RootsOf(std::string_view name);

}  // namespace Scenes
