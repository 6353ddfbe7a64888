#pragma once

#include <any>
#include <string_view>

#include "framework/log/debug.h"
#include "platform/assets/resources.h"
#include "platform/core/action.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"

namespace Utils {

// A root named like the blueprint, with a reset transform. Only the root itself takes the layer.
Handle<Node> Instantiate(Ref<Blueprint> blueprint, int layer);
Handle<Node> Instantiate(Ref<Blueprint> blueprint, std::string_view layerName);

// From the app's own resources.
template <std::derived_from<Asset> T>
Ref<T> ResourceLoad(std::string_view path) {
    const Ref<T> asset = Resources::Load<T>(path);
    if (!asset) Debug::LogWarningFormat("-> Utils.ResourceLoad<T> : there is not resource at {0}", path);
    return asset;
}

// Makes `click` the only click handler of the node's UxEventListener, whose `parameter` becomes `data`.
void OnClickEventListener(Handle<Node> node, Action<Handle<Node>> click, std::any data = {});

}  // namespace Utils
