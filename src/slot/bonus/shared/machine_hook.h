#pragma once

#include "platform/core/fault.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

// What a bonus game or window asks of its machine, which implements `Hook` beside its machine class. The
// machine is the first component of the scene that has the hook; with none, the caller goes on without.
template <class Hook>
class MachineHook {
public:
    MachineHook() = default;
    // Empty unless the component has the hook.
    explicit MachineHook(Handle<Component> machine) : machine_(std::move(machine)) {}

    static MachineHook Find() {
        for (const Handle<Component>& component : World::FindComponents<Component>(Search::All)) {
            if (dynamic_cast<Hook*>(component.get())) return MachineHook(component);
        }
        return MachineHook(nullptr);
    }

    explicit operator bool() const { return get() != nullptr; }
    // Throws a Fault once the machine is gone.
    Hook* operator->() const {
        if (Hook* hook = get()) return hook;
        throw Fault("The machine has gone");
    }

private:
    Hook* get() const { return dynamic_cast<Hook*>(machine_.get()); }

    Handle<Component> machine_;
};
