/*
 * Builds, rearranges, searches and tears down the tree of nodes. A node is held by a Ref in its
 * parent's child list or among the world's roots, while parent_ is a plain pointer back, so a move
 * carries that Ref from one list to another. Changes to the tree are announced through
 * World::NoteHierarchyChange. A change of activity settles the flags of the whole subtree before
 * any component is told.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/core/scheduler.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace {

int liveNodes = 0;

// `member` must be in the list. Its Ref is moved out before the slot is erased, so the object
// survives until the caller stores the Ref elsewhere or lets it go.
template <class T>
Ref<T> TakeOut(std::vector<Ref<T>>& list, const T* member) {
    const auto place = std::ranges::find(list, member, &Ref<T>::get);
    Ref<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace

Handle<Node> Node::Create(std::string name, Handle<Node> parent) {
    const auto node = New<Node>(Key(), std::move(name));
    if (parent) {
        node->parent_ = parent.get();
        node->layer = parent->layer;
        node->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        node->scene = World::activeScene();
    }
    node->siblings().push_back(node);
    ++liveNodes;
    World::NoteHierarchyChange();
    return node;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::Destroy() {
    World::Doom(Handle(this));
}

void Node::DestroyAfter(float seconds) {
    Scheduler::CallAfter(seconds, {this, &Node::Destroy});
}

// Works in two stages: components are torn down while the tree is still whole, and only then is
// the node unlinked and its subtree marked destroyed.
void Node::DestroyNow() {
    // Teardown callbacks may add to the subtree or rescue parts of it, so it is walked until nothing is left
    // to do.
    for (bool isDone = false; !isDone;) {
        isDone = true;
        for (const Handle<Component>& component : GetComponentsInChildren<Component>(Search::All)) {
            // The list is a snapshot, so an earlier callback may already have torn this component
            // down or moved its node elsewhere. A pass that finds nothing to do ends the loop.
            if (component->isTornDown_ || !component->node_->IsInside(this)) continue;
            component->Teardown();
            isDone = false;
        }
    }
    // Keeps this node alive until the function returns, as the list may have held the last Ref.
    const Ref<Node> self = TakeOut(siblings(), this);
    Visit(Search::All, [](Node& node) {
        for (const Ref<Component>& component : node.components_) component->MarkDestroyed();
        node.MarkDestroyed();
        // The walk goes down through children_, so this does not disturb it, and a node that is
        // still referred to is left without a pointer to a freed parent.
        node.parent_ = nullptr;
        --liveNodes;
    });
    World::NoteHierarchyChange();
}

void Node::DestroyNow(Component& component) {
    component.Teardown();
    component.MarkDestroyed();
    // Comes after the other uses of `component`, which may be freed here.
    TakeOut(components_, &component);
    World::NoteHierarchyChange();
}

// The root's scene is the one that counts, so calling this on a child keeps the whole tree.
void Node::SurviveSceneLoads() {
    root()->scene.clear();
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    SyncActivity();
}

// Components are collected first because their callbacks may change the lists being walked. Each
// one gets its CreateIfDue before the first SyncLiveness.
void Node::SyncActivity() {
    std::vector<Handle<Component>> affected;
    SpreadActivity(!parent_ || parent_->activeInHierarchy_, affected);
    for (const Handle<Component>& component : affected) component->CreateIfDue();
    for (const Handle<Component>& component : affected) component->SyncLiveness();
}

void Node::SpreadActivity(bool isParentActive, std::vector<Handle<Component>>& affected) {
    const bool isActive = isParentActive && activeSelf_;
    // Stops where the effective state stays the same: activating a parent leaves the branch below
    // a child with activeSelf_ false untouched.
    if (std::exchange(activeInHierarchy_, isActive) == isActive) return;
    if (isActive) ++activationCount_;
    for (const Ref<Component>& component : components_) {
        if (!isActive) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (const Ref<Node>& child : children_) child->SpreadActivity(isActive, affected);
}

Handle<Node> Node::root() {
    return parent_ ? parent_->root() : this;
}

void Node::SetParent(Handle<Node> parent, Keep keep) {
    if (parent.get() == parent_) return;
    // IsInside also counts the node itself, so this refuses both the node and its descendants,
    // which would close a loop in the tree.
    if (parent && parent->IsInside(this)) throw Fault(fmt::format("{} cannot go inside itself", path()));

    // World values must be read while the node still hangs under its old parent. Scale is divided
    // per axis: a world scale of 6 under a parent of 2 becomes 3, and a parent axis of 0 gives 0.
    if (keep == Keep::World) {
        const Vector3 scale = worldScale();
        const Vector3 around = parent ? parent->worldScale() : Vector3::All(1);
        const auto ratio = [](float a, float b) { return b == 0 ? 0 : a / b; };
        const Vector3 place = parent ? parent->InverseTransformPoint(position()) : position();
        set_localRotation(parent ? parent->rotation().inverse() * rotation() : rotation());
        localPosition_ = place;
        localScale_ = {ratio(scale.x, around.x), ratio(scale.y, around.y), ratio(scale.z, around.z)};
    }
    // Read before the move, so a node that becomes a root keeps the scene of the tree it leaves.
    scene = root()->scene;
    Ref<Node> self = TakeOut(siblings(), this);
    parent_ = parent.get();
    siblings().push_back(std::move(self));
    MarkMoved();
    World::NoteHierarchyChange();
    // Comes last because it can run component code, which then finds the tree in its new shape.
    SyncActivity();
}

bool Node::IsInside(Handle<Node> ancestor) const {
    const Node* node = this;
    while (node && node != ancestor.get()) node = node->parent_;
    return node != nullptr;
}

Handle<Node> Node::Child(int index) const {
    if (index < 0 || index >= childCount()) throw Fault(fmt::format("{} has no child {}", path(), index));
    return children_[index];
}

std::vector<Handle<Node>> Node::children() const {
    return {children_.begin(), children_.end()};
}

std::vector<Ref<Node>>& Node::siblings() const {
    return parent_ ? parent_->children_ : World::ownedRoots();
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this, &Ref<Node>::get) - siblings().begin());
}

// The index counts without this node: in A, B, C, moving A to 1 gives B, A, C. Values out of range
// are clamped to the ends.
void Node::set_siblingIndex(int index) {
    auto& list = siblings();
    Ref<Node> self = TakeOut(list, this);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(self));
    World::NoteHierarchyChange();
}

// Matches whole child names against the front of the path instead of splitting it, since a name
// may hold "/". With children "a" and "a/b", the path "a/b/c" is tried as "b/c" under "a" and, if
// that fails, as "c" under "a/b".
Handle<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto through = [path](std::string_view step, Node* next) -> Handle<Node> {
        const bool endsAtStep =
            path.size() == step.size() || (path.size() > step.size() && path[step.size()] == '/');
        if (!next || step.empty() || !endsAtStep || !SameName(path.substr(0, step.size()), step))
            return nullptr;
        // When the path ends at this step there is no "/" to skip, and substr would throw for a
        // start beyond the end; the minimum yields an empty rest, which finds `next` itself.
        return next->Find(path.substr(std::min(step.size() + 1, path.size())));
    };
    for (const Ref<Node>& child : children_) {
        if (const Handle<Node> found = through(child->name, child.get())) return found;
    }
    // Tried after the children, so a child with such a name wins. At a root ".." finds nothing, as
    // parent_ is null.
    return path.starts_with("..") ? through("..", parent_) : through(".", this);
}

Handle<Node> Node::Get(std::string_view path) {
    const Handle<Node> found = Find(path);
    if (!found) ReportMiss("node", fmt::format("{}/{}", this->path(), path));
    return found;
}

Handle<Node> Node::FindChild(std::string_view childName) const {
    for (const Ref<Node>& child : children_) {
        if (SameName(child->name, childName)) return child;
    }
    return nullptr;
}

Handle<Node> Node::FindDescendant(std::string_view descendantName) const {
    for (const Ref<Node>& child : children_) {
        if (SameName(child->name, descendantName)) return child;
        if (const Handle<Node> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Node::ReportMissingComponent(const std::type_info& type) const {
    ReportMiss("component", fmt::format("{} on {}", TypeName(type), path()));
}

Handle<Component> Node::AddComponent(const ComponentType& type) {
    const Ref<Component> component = type.make();
    component->node_ = this;
    component->type_ = &type;
    components_.push_back(component);
    World::NoteHierarchyChange();
    // The component is linked to its node before any of its code can run, and the local Ref keeps
    // it alive should that code remove it.
    component->CreateIfDue();
    component->SyncLiveness();
    return component;
}

bool Node::SendMessage(std::string_view method, std::string_view argument, Handle<Node> sender) {
    bool isHeard = false;
    // GetComponents returns a copy, so a method may add or remove components during the loop. A
    // component counts as having heard even if its call fails.
    for (const Handle<Component>& component : GetComponents<Component>()) {
        const Fields fields = Fields::Of(*component, method);
        if (!fields.method()) continue;
        isHeard = true;
        Guarded(method, [&] { fields.method()({std::string(argument), sender}); });
    }
    return isHeard;
}
