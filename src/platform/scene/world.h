#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

// The scene tree as a whole: its roots, and the components' frame callbacks.
class World {
public:
    static std::vector<Handle<Node>> roots();

    // For walks that neither change the tree nor run callbacks.
    static std::span<const Ref<Node>> rootView() { return ownedRoots(); }

    // The scene that new roots belong to.
    static const std::string& activeScene();
    static void set_activeScene(std::string name);

    // The first active node, anywhere in the tree, at which `path` ends.
    static Handle<Node> Find(std::string_view path);

    template <class T>
    static std::vector<Handle<T>> FindComponents(Search search = Search::Active) {
        std::vector<Handle<T>> found;
        for (const Ref<Node>& root : rootView()) {
            if (search == Search::Active && !root->activeSelf()) continue;
            for (const Handle<T>& component : root->GetComponentsInChildren<T>(search))
                found.push_back(component);
        }
        return found;
    }

    template <class T>
    static Handle<T> FindComponent(Search search = Search::Active) {
        const auto found = FindComponents<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    // Changes whenever a node or component is added, removed or moved in the tree: a key for caches.
    static uint64_t hierarchyVersion();

    // Each tells every component on an active node.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

private:
    friend class Component;
    friend class Node;

    struct State;
    static State& state();

    static std::vector<Ref<Node>>& ownedRoots();
    static void NoteHierarchyChange();
    static void Enlist(Component& component);
    static void Doom(Handle<Node> node);
    static void Doom(Handle<Component> component);

    static void StartNewComponents();
    static void Tick(ComponentType::Tick tick, void (Component::*callback)());
    static void DestroyDoomed();
};
