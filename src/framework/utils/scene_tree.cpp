/*
 * Looks up, attaches and changes scene nodes; look-ups that fail give an empty handle. Both path
 * look-ups share one walker and differ only in how they ask for each step, while the name searches
 * visit a whole subtree. The warning helpers at the end serve the component templates of the
 * header, which pass their type in so that the messages are built here.
 */
#include "framework/utils/scene_tree.h"

#include "framework/log/debug.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_label.h"

namespace Utils {
namespace {

// Goes down one name at a time, looking for each under the node found before. An empty path gives
// the parent itself, and the first step that fails ends the walk.
Handle<Node> WalkPath(Handle<Node> parent, TreePath names, bool isOptional) {
    if (!parent) {
        Debug::LogWarning("-> Utils.FindChildByTreePath : parent is null.");
        return nullptr;
    }
    Handle<Node> node = parent;
    std::string_view previous = parent->name;
    for (const std::string_view name : names) {
        // The one difference between the public path look-ups: a missing name counts as a miss
        // with Get, but not with Find. The warning below is logged either way.
        node = isOptional ? node->Find(name) : node->Get(name);
        if (!node) {
            Debug::LogWarningFormat(
                "-> Utils.FindChildByTreePath : there is not child names '{0}' under parent names '{1}'.",
                name, previous);
            return nullptr;
        }
        // Kept for the warning: if B is missing in the path A, B, the message names A as its
        // parent.
        previous = name;
    }
    return node;
}

}  // namespace

Handle<Node> Find(std::string_view name, bool isLogging) {
    const Handle<Node> found = World::Find(name);
    if (!found && isLogging)
        Debug::LogWarningFormat("-> Utils.Find : there is not sceneNode names {0}", name);
    return found;
}

Handle<Node> FindChildByTreePath(Handle<Node> parent, TreePath names) {
    return WalkPath(parent, names, false);
}

Handle<Node> FindOptionalChild(Handle<Node> parent, TreePath names) {
    return WalkPath(parent, names, true);
}

Handle<Node> FindChildInChildren(Handle<Node> parent, std::string_view name, bool includeInactive) {
    // The search accepts a null root, so it can run before the tests. They only choose the
    // warning, and the parent comes first because the second message reads its name.
    const Handle<Node> found = FindSceneNode(parent, name, includeInactive);
    if (!parent) {
        Debug::LogWarning("-> Utils.FindChildInChildren : parent is null.");
    } else if (!found) {
        Debug::LogWarningFormat(
            "-> Utils.FindChildInChildren : there is not child names '{0}' under parent names '{1}'.", name,
            parent->name);
    }
    return found;
}

Handle<Node> FindSceneNode(Handle<Node> root, std::string_view name, bool includeInactive) {
    Handle<Node> found;
    if (!root) return found;
    // The callback can't end the visit, so it keeps the first match and passes over later ones.
    // Names have to match exactly here, unlike in the path look-ups.
    root->Visit(includeInactive ? Search::All : Search::Active, [&](Node& node) {
        if (!found && node.name == name) found = &node;
    });
    return found;
}

Handle<Node> AddChild(Handle<Node> parent, std::string_view name) {
    if (!parent) Debug::LogWarning("-> Utils.AddChild : parent is null.");
    return parent ? Node::Create(std::string(name), parent) : nullptr;
}

Handle<Node> SetChild(Handle<Node> parent, Handle<Node> child, bool resetTransform, bool resetLayer) {
    if (!parent || !child) {
        Debug::LogWarning(parent ? "-> Utils.AttachChild : child is null."
                                 : "-> Utils.AttachChild : parent is null.");
        return nullptr;
    }
    // Keeping the world transform leaves the child in place when resetTransform is false. The
    // reset has to follow the move, because local values count from the new parent.
    child->SetParent(parent, Keep::World);
    if (resetTransform) ResetTransform(child);
    // Only the child itself takes over the layer; ChangeLayer is the one that covers a whole
    // subtree.
    if (resetLayer) child->layer = parent->layer;
    return child;
}

void SetActiveIfAny(Handle<Node> node, bool active) {
    if (node) node->SetActive(active);
}

void SetChildText(Handle<Node> root, std::string_view path, std::string_view text) {
    if (const Handle<UxLabel> label = root->Get<UxLabel>(path)) label->set_text(text);
}

void ResetTransform(Handle<Node> node) {
    node->set_localPosition({});
    node->set_localRotation({});
    node->set_localScale(Vector3::All(1));
}

void ChangeLayer(Handle<Node> node, int layer) {
    // Inactive nodes are included, so a part that is switched on later already has the new layer.
    if (node) node->Visit(Search::All, [layer](Node& each) { each.layer = layer; });
}

void ChangeLayer(Handle<Node> node, std::string_view layerName) {
    ChangeLayer(node, Layers::Named(layerName));
}

void detail::WarnNoNode(std::string_view operation) {
    Debug::LogWarningFormat("-> Utils.{0} : sceneNode is null.", operation);
}

void detail::WarnNoComponent(const std::type_info& type, Handle<Node> node) {
    // Tested first, because the report and the warning below both read from the node. A null node
    // is therefore warned about but not reported as a missing component.
    if (!node) return WarnNoNode("GetComponent<T>");
    ReportMiss("component", Format("{0} on {1}", TypeName(type), node->path()));
    Debug::LogWarningFormat(
        "-> Utils.GetComponent<T> : there is not component names '{0}' on sceneNode names '{1}'.",
        TypeName(type), node->name);
}

// The node is where the search took place, and the parent is where the path to it began. The
// template without a path passes the same node for both.
void detail::WarnNoComponents(const std::type_info& type, Handle<Node> node, Handle<Node> parent) {
    Debug::LogWarningFormat(
        "-> Utils.GetComponentsInChildren<T> : there is not components '{0}' on scenenode names '{1}' child "
        "of '{2}'.",
        TypeName(type), node->name, parent->name);
}

}  // namespace Utils
