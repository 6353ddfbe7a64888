/*
 * Keeps the one instance of a class for ComponentSingleton. A component gets the place in two
 * ways: FindOrCreate looks for one or makes it when it is asked for, and Claim enters one as it is
 * created. Both set instance_ under the same lock, and whichever comes first decides.
 */
#include "framework/singleton.h"

#include "platform/core/names.h"
#include "platform/scene/world.h"

namespace {

constexpr std::string_view kLogName = "ComponentSingleton";

}  // namespace

Handle<Component> SingletonSlot::FindOrCreate() {
    if (applicationIsQuitting) {
        LogMaker::LogFormat(
            LogTypeEx::Error, kLogName,
            "Instance '{0}' already destroyed on application quit. Won't create again - returning null.",
            TypeName(type_.info));
        return nullptr;
    }
    const std::scoped_lock lock(lock_);
    if (instance_) return instance_;

    auto found = World::FindComponents<Component>();
    // Types are compared by address, so a component of a derived class does not count as an
    // instance.
    std::erase_if(found, [&](const Handle<Component>& component) { return &component->type() != &type_; });
    if (found.empty()) {
        const std::string name = TypeName(type_.info);
        instance_ = Node::Create(name)->AddComponent(type_);
        LogMaker::LogFormat(LogTypeEx::Log, kLogName,
                            "An instance of {0} was needed, so '{1}' was created to survive scene loads.",
                            name, instance_->node()->name);
        return instance_;
    }

    // With several candidates the first one found is kept and the error is only logged; nothing is
    // destroyed here.
    instance_ = found.front();
    if (found.size() > 1) {
        LogMaker::Log(LogTypeEx::Error, kLogName,
                      "Something went really wrong - there should never be more than 1 singleton! Reopening "
                      "the scene might fix it.");
    } else {
        LogMaker::LogFormat(LogTypeEx::Log, kLogName, "Using instance already created: {0}",
                            instance_->node()->name);
    }
    return instance_;
}

bool SingletonSlot::Claim(Component& component) {
    const std::scoped_lock lock(lock_);
    // The component that already holds the place gets true again. Any other gets false, and
    // OnCreated then destroys its node.
    if (!instance_) instance_ = &component;
    return instance_.get() == &component;
}
