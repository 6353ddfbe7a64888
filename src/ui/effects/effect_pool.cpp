/*
 * Hands out hidden nodes from a fixed row of slots: empty slots are refilled, busy ones passed
 * over, and an extra is made when all are in use.
 */
#include "ui/effects/effect_pool.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "platform/scene/blueprint.h"

void EffectPool::Fill() {
    for (Handle<Node>& slot : slots_) {
        if (!slot) slot = Make();
    }
}

Handle<Node> EffectPool::Take() {
    for (Handle<Node>& slot : slots_) {
        if (!slot) return slot = Make();
        if (!kind_.isBusy(slot)) return slot;
    }
    // The extra enters no slot, so Holds tells it apart from the reused nodes.
    return Make();
}

Handle<Node> EffectPool::Make() const {
    const auto blueprint = ContentPackManager::TryLoadAsset<Blueprint>(kPack, kind_.blueprint);
    if (!blueprint) return nullptr;
    const Handle<Node> node = blueprint->InstantiateInactive(kind_.home());
    node->set_localScale(Vector3::All(1));
    if (kind_.equip) kind_.equip(node);
    return node;
}

bool EffectPool::Holds(Handle<Node> node) const {
    return std::ranges::find(slots_, node) != slots_.end();
}
