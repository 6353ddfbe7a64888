#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

// Reaching into node trees. Nothing here throws: what is not there gives an empty result and a warning.
namespace Utils {

using TreePath = std::initializer_list<std::string_view>;

// The first active node of that name anywhere.
Handle<Node> Find(std::string_view name, bool isLogging = true);

// Names match without case. A node that is not there counts as a miss, which fails a tour; for one that a
// blueprint may leave out, use FindOptionalChild.
Handle<Node> FindChildByTreePath(Handle<Node> parent, TreePath names);
Handle<Node> FindOptionalChild(Handle<Node> parent, TreePath names);

// The first node of the subtree, its root included, with exactly that name. Only the first warns.
Handle<Node> FindChildInChildren(Handle<Node> parent, std::string_view name, bool includeInactive = false);
Handle<Node> FindSceneNode(Handle<Node> root, std::string_view name, bool includeInactive = false);

template <class T>
Handle<T> FindSceneNode(Handle<Node> root, std::string_view name, bool includeInactive = false) {
    const Handle<Node> found = FindSceneNode(root, name, includeInactive);
    return found ? found->GetComponent<T>() : nullptr;
}

Handle<Node> AddChild(Handle<Node> parent, std::string_view name);
Handle<Node> SetChild(Handle<Node> parent, Handle<Node> child, bool resetTransform = true,
                      bool resetLayer = true);
void ResetTransform(Handle<Node> node);
// For a node that a blueprint may leave out: without it nothing happens.
void SetActiveIfAny(Handle<Node> node, bool active);
// The node of a component that may be missing.
template <class T>
void SetActiveIfAny(const Handle<T>& component, bool active) {
    if (component) component->node()->SetActive(active);
}
// The text of the label at that path under the root; a label that is not there counts as a miss.
void SetChildText(Handle<Node> root, std::string_view path, std::string_view text);

// For the whole subtree.
void ChangeLayer(Handle<Node> node, int layer);
void ChangeLayer(Handle<Node> node, std::string_view layerName);

namespace detail {
void WarnNoNode(std::string_view operation);
void WarnNoComponent(const std::type_info& type, Handle<Node> node);
void WarnNoComponents(const std::type_info& type, Handle<Node> node, Handle<Node> parent);
}  // namespace detail

template <class T>
Handle<T> AddComponent(Handle<Node> node) {
    if (!node) detail::WarnNoNode("AddComponent<T>");
    return node ? node->AddComponent<T>() : nullptr;
}

template <class T>
Handle<T> AddComponentToChildByTreePath(Handle<Node> parent, TreePath names) {
    const Handle<Node> child = FindChildByTreePath(parent, names);
    return child ? child->AddComponent<T>() : nullptr;
}

// With `isLogging`, a component that is not there counts as a miss.
template <class T>
Handle<T> GetComponent(Handle<Node> node, bool isLogging = true) {
    const Handle<T> component = node ? node->GetComponent<T>() : nullptr;
    if (!component && isLogging) detail::WarnNoComponent(typeid(T), node);
    return component;
}

template <class T>
Handle<T> GetComponentInChildByTreePath(Handle<Node> parent, TreePath names) {
    const Handle<Node> child = FindChildByTreePath(parent, names);
    return child ? GetComponent<T>(child) : nullptr;
}

// The node itself does not count.
template <class T>
Handle<T> GetComponentInParents(Handle<Node> child) {
    return child && child->parent() ? child->parent()->GetComponentInParent<T>() : nullptr;
}

// In the active part of the subtree.
template <class T>
std::vector<Handle<T>> GetComponentsInChildren(Handle<Node> parent, bool isLogging = true) {
    if (!parent) return {};
    auto components = parent->GetComponentsInChildren<T>();
    if (components.empty() && isLogging) detail::WarnNoComponents(typeid(T), parent, parent);
    return components;
}

template <class T>
std::vector<Handle<T>> GetComponentsInChildren(Handle<Node> parent, TreePath names) {
    const Handle<Node> child = FindChildByTreePath(parent, names);
    auto components = GetComponentsInChildren<T>(child, false);
    if (child && components.empty()) detail::WarnNoComponents(typeid(T), child, parent);
    return components;
}

}  // namespace Utils
