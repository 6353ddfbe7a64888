/*
 * Copies a subtree in stages: CopyShape rebuilds the nodes and components under a switched-off
 * root and records each original with its copy, then the fields are filled in through that map.
 * The map must be complete first, since a field may refer to a node that comes later in the walk.
 * Activity is restored last.
 */
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace {

struct ComponentPair {
    Handle<Component> original;
    Handle<Component> copy;
};

// `copy` is inactive, or under a node that is, so no callback runs before the fields are in place.
void CopyShape(const Node& original, Node& copy, CloneMap& map, std::vector<ComponentPair>& pairs) {
    map.Add(original, copy);
    copy.layer = original.layer;
    copy.set_localPosition(original.localPosition());
    copy.set_localEulerAngles(original.localEulerAngles());
    copy.set_localScale(original.localScale());
    for (const Ref<Component>& component : original.componentView()) {
        pairs.push_back({component, copy.AddComponent(component->type())});
        map.Add(*component, *pairs.back().copy);
    }
    for (const Ref<Node>& child : original.childView()) {
        const Handle<Node> childCopy = Node::Create(child->name, &copy);
        childCopy->SetActive(child->activeSelf());
        CopyShape(*child, *childCopy, map, pairs);
    }
}

}  // namespace

Handle<Node> Node::Clone(Handle<Node> parent) const {
    const Handle<Node> copy = Create(name + "(Clone)");
    copy->SetActive(false);

    CloneMap map;
    std::vector<ComponentPair> pairs;
    CopyShape(*this, *copy, map, pairs);
    for (const ComponentPair& pair : pairs) Fields::Of(*pair.copy).CopyFrom(Fields::Of(*pair.original), map);
    // The copy is still switched off, so the move wakes nothing. With a null parent this returns
    // at once and the copy stays a root of the active scene.
    copy->SetParent(parent);
    for (const ComponentPair& pair : pairs) pair.copy->OnFieldsChanged();

    copy->SetActive(activeSelf_);
    return copy;
}
