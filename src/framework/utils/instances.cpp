/*
 * Creates nodes from blueprints and attaches click handlers to them. A null blueprint or a failed
 * creation is logged and gives a null handle, so callers have to test the result.
 */
#include "framework/utils/instances.h"

#include "framework/utils/scene_tree.h"
#include "platform/widgets/ux_event_listener.h"

namespace Utils {

Handle<Node> Instantiate(Ref<Blueprint> blueprint, int layer) {
    if (!blueprint) {
        Debug::LogError("-> Utils.Instantiate : blueprint is null.");
        return nullptr;
    }
    const Handle<Node> instance = blueprint->Instantiate();
    if (!instance) {
        Debug::LogError("-> Utils.Instantiate : failed instantiate.");
        return nullptr;
    }
    instance->name = blueprint->name;
    instance->layer = layer;
    ResetTransform(instance);
    return instance;
}

Handle<Node> Instantiate(Ref<Blueprint> blueprint, std::string_view layerName) {
    // The name is turned into a layer number, and the other overload does the rest.
    return Instantiate(std::move(blueprint), Layers::Named(layerName));
}

void OnClickEventListener(Handle<Node> node, Action<Handle<Node>> click, std::any data) {
    if (!node) return detail::WarnNoNode("OnClickEventListener");
    const auto listener = UxEventListener::Get(node);
    listener->parameter = std::move(data);
    // The handler passes on the node it was attached to, so one action can serve several nodes.
    listener->onClick.Set(listener.get(), [node, click] { click(node); });
}

}  // namespace Utils
