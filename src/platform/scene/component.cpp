/*
 * Takes a component through its life: created once, live while it is enabled on an active node,
 * torn down once. CreateIfDue, SyncLiveness and Teardown compare its flags with the node's state
 * and make only the callbacks that are due, so calling them again is harmless. Also keeps the
 * table of component classes by name and each component's list of routines.
 */
#include "platform/scene/component.h"

#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/fault.h"
#include "platform/core/immortal.h"
#include "platform/core/names.h"
#include "platform/core/scheduler.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

using ComponentTypes = std::unordered_map<std::string, const ComponentType*>;

const ComponentType* ComponentType::Find(std::string_view className) {
    const auto& types = Immortal<ComponentTypes>();
    const auto found = types.find(std::string(className));
    return found == types.end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) {
    constexpr std::string_view kUnnamed = "(anonymous namespace)::";
    std::string name = TypeName(type.info);
    // A class in an unnamed namespace is listed by its bare name, which is what a blueprint can
    // write.
    if (name.starts_with(kUnnamed)) name.erase(0, kUnnamed.size());
    // The first class of a name stays; a second one is not entered and gives false.
    return Immortal<ComponentTypes>().emplace(std::move(name), &type).second;
}

Handle<Node> Component::node() const {
    return node_;
}

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    SyncLiveness();
}

void Component::Destroy() {
    World::Doom(Handle(this));
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (isTornDown_ || !node_->activeInHierarchy()) {
        Console::Warning(
            fmt::format("Not started on an inactive node: {}", routine.location().function_name()));
        return nullptr;
    }
    // Ended routines are dropped only here and in StopAllRoutines; StopRoutines leaves its entries
    // in the list.
    std::erase_if(routines_, [](const NamedRoutine& started) { return !started.handle.isRunning(); });
    // Listed before its first step, which may hide the node.
    const RoutineHandle handle = Scheduler::Enlist(std::move(routine));
    routines_.push_back({handle, std::string(name)});
    Scheduler::RunFirstStep(handle);
    return handle;
}

void Component::StopRoutines(std::string_view name) {
    for (const NamedRoutine& started : routines_) {
        if (started.name == name) started.handle.Stop();
    }
}

void Component::StopAllRoutines() {
    for (const NamedRoutine& started : routines_) started.handle.Stop();
    routines_.clear();
}

void Component::CallAfter(float seconds, Action<> action, float interval) {
    Scheduler::CallAfter(seconds, std::move(action), interval);
}

void Component::CancelCalls(const Action<>& action) {
    Scheduler::CancelCalls(action);
}

void Component::CancelAllCalls() {
    Scheduler::CancelCallsOf(this);
}

void Component::Describe(Fields& fields) {
    fields.Add("enabled", enabled_);
}

void Component::CreateIfDue() {
    if (isCreated_ || isTornDown_ || !node_->activeInHierarchy()) return;
    // Set before the call, so a callback that leads back here does not create the component twice.
    isCreated_ = true;
    Call(&Component::OnCreated);
}

void Component::SyncLiveness() {
    const bool shouldBeLive = isCreated_ && !isTornDown_ && enabled_ && node_->activeInHierarchy();
    if (shouldBeLive == isLive_) return;
    // Set before the callback too: if OnActivated disables the component, the nested call sees it
    // as live and runs OnDeactivated at once.
    isLive_ = shouldBeLive;
    if (isLive_) World::Enlist(*this);
    Call(isLive_ ? &Component::OnActivated : &Component::OnDeactivated);
}

void Component::Teardown() {
    // With the flag up, StartRoutine refuses and SyncLiveness finds that the component should not
    // be live, so OnDeactivated comes before OnTeardown.
    if (std::exchange(isTornDown_, true)) return;
    StopAllRoutines();
    SyncLiveness();
    if (isCreated_) Call(&Component::OnTeardown);
}

// Reports a std::exception here instead of passing it on, so the caller carries on with its own
// work.
void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        ReportFault(error, fmt::format("{} on {}", TypeName(type_->info), node_->path()));
    }
}
