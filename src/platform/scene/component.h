#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

class Drawable;
class Fields;
class Node;
struct ComponentType;

// A piece of behaviour on a node. Made by Node::AddComponent or from a blueprint, never directly.
//
// A fault ends only the callback in which it arose. An override calls its base, unless that is Component's
// own.
class Component : public Object {
public:
    Handle<Node> node() const;

    // A disabled component gets no frame callbacks and draws nothing; its routines and timed calls go on.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    // True from OnActivated to OnDeactivated.
    bool isActiveAndEnabled() const { return isLive_; }

    // Takes effect at the end of the frame.
    void Destroy();

    // Runs the routine to its first wait. It ends when the node goes inactive or the component is destroyed,
    // and does not start while the node is inactive.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    // Timed calls fire on inactive nodes too. Cancel them by the same action: CancelCalls({this,
    // &Box::Hide}).
    void CallAfter(float seconds, Action<> action, float interval = 0);
    void CancelCalls(const Action<>& action);
    void CancelAllCalls();

    // Lists what blueprints set, clones copy, animators drive and handlers call by name (see fields.h).
    virtual void Describe(Fields& fields);

    // After listed fields have been written from outside, which bypasses the setters. May precede OnCreated.
    virtual void OnFieldsChanged() {}

    // Once, when the node is first active: inside AddComponent or Instantiate, unless it is hidden then.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    // Once, before the first frame callback.
    virtual void OnStarted() {}

    // In the order they come in a frame. Only a class that overrides one pays for it.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    virtual void OnLayout() {}

    virtual void OnDeactivated() {}
    // Only if OnCreated has run. Handles to the nodes and components that go with it still work.
    virtual void OnTeardown() {}

    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

    virtual Drawable* AsDrawable() { return nullptr; }

    const ComponentType& type() const { return *type_; }

private:
    friend class Node;
    friend class World;

    struct NamedRoutine {
        RoutineHandle handle;
        std::string name;
    };

    // Each brings the component in line with its node, whatever callbacks have done to that meanwhile.
    void CreateIfDue();
    void SyncLiveness();
    void Teardown();
    void Call(void (Component::*callback)());

    Handle<Node> node_;
    const ComponentType* type_ = nullptr;
    std::vector<NamedRoutine> routines_;
    uint8_t listedTicks_ = 0;
    bool enabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isLive_ = false;
    bool isTornDown_ = false;
};

// What the engine knows of a component class.
struct ComponentType {
    enum Tick : uint8_t { kFixedStep, kFrame, kAnimate, kLateFrame, kLayout, kTickCount };

    template <std::derived_from<Component> T>
    static const ComponentType& Of();

    // Null unless REGISTER_COMPONENT has named the class.
    static const ComponentType* Find(std::string_view className);
    static bool Register(const ComponentType& type);

    const std::type_info& info;
    Ref<Component> (*make)();
    uint8_t ticks;  // a bit for each frame callback that the class overrides
};

template <std::derived_from<Component> T>
const ComponentType& ComponentType::Of() {
    // An override changes the member pointer's class, or makes it inaccessible.
#define OVERRIDES_(callback) \
    !requires { requires std::same_as<decltype(&T::callback), void (Component::*)()>; }
    static constexpr ComponentType type{
        typeid(T), []() -> Ref<Component> { return New<T>(); },
        (OVERRIDES_(OnFixedStep)) << kFixedStep | (OVERRIDES_(OnFrame)) << kFrame |
            (OVERRIDES_(OnAnimate)) << kAnimate | (OVERRIDES_(OnLateFrame)) << kLateFrame |
            (OVERRIDES_(OnLayout)) << kLayout};
#undef OVERRIDES_
    return type;
}

// In a class's source file: lets blueprints make it by its name.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AT_(Class, __COUNTER__)
#define REGISTER_COMPONENT_AT_(Class, line) REGISTER_COMPONENT_AS_(Class, line)
#define REGISTER_COMPONENT_AS_(Class, line) \
    [[maybe_unused]] static const bool kComponent##line = ComponentType::Register(ComponentType::Of<Class>())
