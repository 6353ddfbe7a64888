#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/matrix.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// What a node keeps when it gets another parent.
enum class Keep { Local, World };

// Whether a search looks into inactive nodes.
enum class Search { Active, All };

// A named place in the scene tree, with a transform, children and components. The tree owns it.
class Node final : public Object {
    struct Key {};

public:
    // Active, as the last child of `parent` and on its layer; without one, as a root of the active scene.
    static Handle<Node> Create(std::string name, Handle<Node> parent = nullptr);

    Node(Key, std::string name) : name(std::move(name)) {}

    // Copies the live subtree with its components' listed fields. References into the subtree lead into the
    // copy. The copy keeps the local transform, and "(Clone)" is added to its name.
    Handle<Node> Clone(Handle<Node> parent = nullptr) const;

    // Takes effect at the end of the frame, for the whole subtree.
    void Destroy();
    void DestroyAfter(float seconds);

    std::string name;
    int layer = Layers::kDefault;

    // Of a root: the scene with which it is unloaded. Empty for one that survives scene loads.
    std::string scene;
    void SurviveSceneLoads();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Grows whenever the node becomes active in the hierarchy again.
    uint32_t activationCount() const { return activationCount_; }

    Handle<Node> parent() const { return parent_; }
    Handle<Node> root();
    void SetParent(Handle<Node> parent, Keep keep = Keep::Local);
    bool IsInside(Handle<Node> ancestor) const;  // or is that node itself

    int childCount() const { return static_cast<int>(children_.size()); }
    Handle<Node> Child(int index) const;  // throws when there is none
    std::vector<Handle<Node>> children() const;
    int siblingIndex() const;
    void set_siblingIndex(int index);

    // A path is names joined by "/", matched without case; a name may itself hold "/". "." is this node and
    // ".." its parent. Inactive nodes are found too. Find is for what may be absent: Get reports a miss.
    Handle<Node> Find(std::string_view path);
    Handle<Node> Get(std::string_view path);
    Handle<Node> FindChild(std::string_view childName) const;
    Handle<Node> FindDescendant(std::string_view descendantName) const;  // depth first
    std::string path() const;

    // The component T of the node at `path`, or a miss.
    template <class T>
    Handle<T> Get(std::string_view path) {
        const Handle<Node> found = Get(path);
        const Handle<T> component = found ? found->GetComponent<T>() : nullptr;
        if (found && !component) found->ReportMissingComponent(typeid(T));
        return component;
    }

    template <std::derived_from<Component> T>
    Handle<T> AddComponent() {
        return static_cast<T*>(AddComponent(ComponentType::Of<T>()).get());
    }
    Handle<Component> AddComponent(const ComponentType& type);

    template <class T>
    Handle<T> GetComponent() const {
        for (const Ref<Component>& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        std::vector<Handle<T>> found;
        AppendComponents(found);
        return found;
    }

    // These three begin with this node, whether it is active or not. Subtrees are walked depth first.
    template <class T>
    Handle<T> GetComponentInParent() const {
        const Handle<T> found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParent<T>();
    }

    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::Active) const {
        Handle<T> found = GetComponent<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            if ((*child)->IsSearched(search)) found = (*child)->template GetComponentInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Handle<T>> found;
        Visit(search, [&](Node& node) { node.AppendComponents(found); });
        return found;
    }

    // For walks that neither change the tree nor run callbacks.
    std::span<const Ref<Node>> childView() const { return children_; }
    std::span<const Ref<Component>> componentView() const { return components_; }

    template <class Visitor>
    void Visit(Search search, Visitor&& visit) const {
        visit(const_cast<Node&>(*this));
        for (const Ref<Node>& child : children_) {
            if (child->IsSearched(search)) child->Visit(search, visit);
        }
    }

    // Calls the method that this node's components list under that name, and says whether any does.
    bool SendMessage(std::string_view method, std::string_view argument = {}, Handle<Node> sender = nullptr);

    Vector3 localPosition() const { return localPosition_; }
    Vector3 localScale() const { return localScale_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localEulerAngles() const { return localEulerAngles_; }  // each from 0 up to 360
    void set_localPosition(Vector3 position);
    void set_localScale(Vector3 scale);
    void set_localRotation(Quaternion rotation);
    void set_localEulerAngles(Vector3 degrees);

    Vector3 position() const { return localToWorld().translation(); }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 worldScale() const;  // exact unless a turned node lies under an uneven scale
    void set_position(Vector3 position);
    void set_rotation(Quaternion rotation);
    void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }

    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const { return localToWorld().inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().TransformPoint(world); }

    // Changes whenever localToWorld may have.
    uint32_t transformVersion() const;

    static int liveCount();

private:
    friend class World;

    bool IsSearched(Search search) const { return search == Search::All || activeSelf_; }

    template <class T>
    void AppendComponents(std::vector<Handle<T>>& found) const {
        for (const Ref<Component>& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    std::vector<Ref<Node>>& siblings() const;
    void SyncActivity();
    void SpreadActivity(bool isParentActive, std::vector<Handle<Component>>& affected);
    void MarkMoved();
    void ReportMissingComponent(const std::type_info& type) const;
    void DestroyNow();
    void DestroyNow(Component& component);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    uint32_t activationCount_ = 0;

    Vector3 localPosition_;
    Vector3 localScale_{1, 1, 1};
    Quaternion localRotation_;
    Vector3 localEulerAngles_;
    mutable bool hasMoved_ = true;  // then so have all its descendants
    mutable uint32_t transformVersion_ = 0;
    mutable Matrix4 localToWorld_;
};
