#pragma once

#include <mutex>

#include "framework/component_ex.h"
#include "platform/core/immortal.h"

// What ComponentSingleton keeps for one class.
class SingletonSlot {
public:
    explicit SingletonSlot(const ComponentType& type) : type_(type) {}

    Handle<Component> FindOrCreate();

    // False when another component has the place.
    bool Claim(Component& component);

    bool applicationIsQuitting = false;

private:
    const ComponentType& type_;
    Handle<Component> instance_;
    // Held while the instance is found or made; that may make other singletons, or read this one again.
    std::recursive_mutex lock_;
};

// A component of which there is one, placed in the first scene or made on first use, and kept across scenes.
// A second one destroys its own node. Finding or making it is locked, in case another thread asks first.
template <class T>
class ComponentSingleton : public ComponentEx {
public:
    // Empty once the app is quitting.
    static Handle<T> instance() { return static_cast<T*>(slot().FindOrCreate().get()); }

    void OnCreated() override {
        if (slot().Claim(*this)) {
            ComponentEx::OnCreated();
            node()->SurviveSceneLoads();
        } else {
            node()->Destroy();
        }
    }

    void OnAppQuit() override { slot().applicationIsQuitting = true; }

private:
    static SingletonSlot& slot() {
        static auto* const slot = new SingletonSlot(ComponentType::Of<T>());
        return *slot;
    }
};

template <class T>
struct PlainSingleton {
    static T& instance() { return Immortal<T>(); }
};
