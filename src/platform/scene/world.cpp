/*
 * Keeps the scene's roots and drives component callbacks from the phases of the frame. Enlist puts
 * a component on the list of those to start and on one list for each tick that its type wants.
 * Tick first starts the newcomers, then calls the components on its list, and last drops the
 * entries that are gone or no longer live. Doom only queues nodes and components; DestroyDoomed
 * destroys them in the Destruction phase.
 */
#include "platform/scene/world.h"

#include <array>

#include "platform/core/fault.h"
#include "platform/core/frame.h"
#include "platform/core/immortal.h"
#include "platform/core/names.h"

struct World::State {
    // Building the state is also what hooks the world into the frame's phases.
    State() {
        using enum Frame::Phase;
        Frame::At(FixedStep).Add([] { Tick(ComponentType::kFixedStep, &Component::OnFixedStep); });
        Frame::At(Components).Add([] { Tick(ComponentType::kFrame, &Component::OnFrame); });
        Frame::At(Animation).Add([] { Tick(ComponentType::kAnimate, &Component::OnAnimate); });
        Frame::At(Late).Add([] { Tick(ComponentType::kLateFrame, &Component::OnLateFrame); });
        Frame::At(Layout).Add([] { Tick(ComponentType::kLayout, &Component::OnLayout); });
        Frame::At(Destruction).Add(&DestroyDoomed);
    }

    std::vector<Ref<Node>> roots;
    std::string activeScene;
    uint64_t hierarchyVersion = 0;

    std::vector<Handle<Component>> unstarted;
    std::array<std::vector<Handle<Component>>, ComponentType::kTickCount> ticking;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
};

namespace {

template <class Call>
void TellActiveComponents(std::string_view what, Call call) {
    // The list is gathered before the first call, so components that a callback adds are not told.
    for (const Handle<Component>& component : World::FindComponents<Component>()) {
        Guarded(what, [&] { call(*component); });
    }
}

}  // namespace

World::State& World::state() {
    return Immortal<State>();
}

std::vector<Ref<Node>>& World::ownedRoots() {
    return state().roots;
}

std::vector<Handle<Node>> World::roots() {
    return {state().roots.begin(), state().roots.end()};
}

const std::string& World::activeScene() {
    return state().activeScene;
}

void World::set_activeScene(std::string name) {
    state().activeScene = std::move(name);
}

Handle<Node> World::Find(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // "Panel/Amount" gives "Panel" and "Amount". Without a slash the first part is the whole path,
    // and the minimum keeps the start of the rest within the string.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    Handle<Node> found;
    for (const Ref<Node>& root : rootView()) {
        root->Visit(Search::Active, [&](Node& node) {
            // After a match the visit goes on without effect, so the first one found stands.
            if (found || !SameName(node.name, first)) return;
            if (const Handle<Node> end = node.Find(rest); end && end->activeInHierarchy()) found = end;
        });
    }
    return found;
}

uint64_t World::hierarchyVersion() {
    return state().hierarchyVersion;
}

void World::NoteHierarchyChange() {
    ++state().hierarchyVersion;
}

void World::NotifyFocus(bool hasFocus) {
    TellActiveComponents("OnAppFocus", [=](Component& component) { component.OnAppFocus(hasFocus); });
}

void World::NotifyPause(bool isPaused) {
    TellActiveComponents("OnAppPause", [=](Component& component) { component.OnAppPause(isPaused); });
}

void World::NotifyQuit() {
    TellActiveComponents("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
}

void World::Enlist(Component& component) {
    if (!component.isStarted_) state().unstarted.emplace_back(&component);
    // The ticks wanted but not yet listed, as bits, so that enlisting again makes no duplicates:
    // wanted 101 and listed 001 leave 100, and only list 2 gains an entry.
    const int unlisted = component.type_->ticks & ~component.listedTicks_;
    for (int tick = 0; tick < ComponentType::kTickCount; ++tick) {
        if (unlisted >> tick & 1) state().ticking[tick].emplace_back(&component);
    }
    component.listedTicks_ = component.type_->ticks;
}

void World::StartNewComponents() {
    auto& unstarted = state().unstarted;
    // Starting one may add others.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].get();
        // Marked as started before the callback runs, so a component listed twice starts once. One
        // that is not live stays unmarked and leaves the list; Enlist will list it again.
        if (!component || !component->isLive_ || std::exchange(component->isStarted_, true)) continue;
        component->Call(&Component::OnStarted);
    }
    unstarted.clear();
}

void World::Tick(ComponentType::Tick tick, void (Component::*callback)()) {
    StartNewComponents();
    auto& ticking = state().ticking[tick];
    // The count is fixed beforehand, so a component listed by a callback waits for the next tick
    // of this kind. Indices are used because the list may grow, and move in memory, during the
    // calls.
    for (size_t i = 0, count = ticking.size(); i < count; ++i) {
        Component* component = ticking[i].get();
        if (component && component->isLive_ && component->isStarted_) component->Call(callback);
    }
    std::erase_if(ticking, [tick](const Handle<Component>& component) {
        // Clearing the bit lets Enlist put the component back on this list later.
        if (component && !component->isLive_) component->listedTicks_ &= ~(1 << tick);
        return !component || !component->isLive_;
    });
}

void World::Doom(Handle<Node> node) {
    state().doomedNodes.push_back(std::move(node));
}

void World::Doom(Handle<Component> component) {
    state().doomedComponents.push_back(std::move(component));
}

void World::DestroyDoomed() {
    State& world = state();
    // Destroying may doom more, so this repeats until both queues are empty. Each batch is taken
    // out of its queue first, which keeps additions from disturbing the loop, and handles are
    // tested because an earlier destruction may have taken their object.
    while (!world.doomedNodes.empty() || !world.doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(world.doomedComponents, {})) {
            if (component) component->node_->DestroyNow(*component);
        }
        for (const Handle<Node>& node : std::exchange(world.doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}
