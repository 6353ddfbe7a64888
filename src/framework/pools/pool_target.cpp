/*
 * Finds the pool of a blueprint by a linear search, and makes one with a single instance at the
 * first spawn. A released instance is traced back by asking each pool whether it has lent it, so
 * callers need not name the blueprint.
 */
#include "framework/pools/pool_target.h"

#include "framework/common_global.h"
#include "platform/core/fault.h"

void PoolTarget::WarmPool(Ref<Blueprint> blueprint, int size) {
    if (PoolOf(blueprint))
        throw Fault(Format("Pool for blueprint {0} has already been created", blueprint->name));
    // Reads root_ whenever it makes an instance, so Init has to come before the first warming.
    const Callback<Handle<Node>()> factory(this,
                                           [this, blueprint] { return InstantiateBlueprint(blueprint); });
    pools_.push_back({blueprint, New<ObjectPool<Handle<Node>>>(factory, size)});
}

Handle<Node> PoolTarget::InstantiateBlueprint(Ref<Blueprint> blueprint) const {
    return blueprint->Instantiate(root_);
}

Handle<Node> PoolTarget::SpawnObject(Ref<Blueprint> blueprint, bool active) {
    return SpawnObject(std::move(blueprint), {}, Vector3::All(1), {}, active);
}

Handle<Node> PoolTarget::SpawnObject(Ref<Blueprint> blueprint, Vector3 position, Vector3 scale,
                                     Quaternion rotation, bool active) {
    if (!PoolOf(blueprint)) WarmPool(blueprint, 1);
    const Handle<Node> instance = PoolOf(blueprint)->GetItem();
    // A recycled instance still has the placement of its last use, so all of it is set again,
    // before the instance is shown.
    instance->set_position(position);
    instance->set_rotation(rotation);
    instance->set_localScale(scale);
    instance->SetActive(active);
    return instance;
}

void PoolTarget::ReleaseObject(Handle<Node> instance) {
    ReleaseNStayObject(instance);
    CommonGlobal::SetFamily(root_, instance);
}

void PoolTarget::ReleaseNStayObject(Handle<Node> instance) {
    instance->SetActive(false);
    // An instance whose pool was dropped by Clear is hidden all the same, and then ends in the
    // warning.
    for (const Pool& pool : pools_) {
        if (pool.instances->IsLent(instance)) return pool.instances->ReleaseItem(instance);
    }
    Debug::LogWarningFormat("No pool contains the object: {0}", instance->name);
}

Ref<ObjectPool<Handle<Node>>> PoolTarget::PoolOf(const Ref<Blueprint>& blueprint) const {
    const auto found = std::ranges::find(pools_, blueprint, &Pool::blueprint);
    return found == pools_.end() ? nullptr : found->instances;
}
