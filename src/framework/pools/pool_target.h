#pragma once

#include <vector>

#include "framework/pools/object_pool.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"

// A pool of instances for each blueprint. It destroys none of them.
class PoolTarget final : public Object {
public:
    // The parent of new and released instances.
    void Init(Handle<Node> root) { root_ = root; }

    // Throws a Fault when the blueprint has a pool already.
    void WarmPool(Ref<Blueprint> blueprint, int size);
    Handle<Node> InstantiateBlueprint(Ref<Blueprint> blueprint) const;

    Handle<Node> SpawnObject(Ref<Blueprint> blueprint, bool active);
    // The position and rotation are the world's.
    Handle<Node> SpawnObject(Ref<Blueprint> blueprint, Vector3 position, Vector3 scale, Quaternion rotation,
                             bool active);

    // Both hide the instance; the second leaves it where it is in the tree.
    void ReleaseObject(Handle<Node> instance);
    void ReleaseNStayObject(Handle<Node> instance);

    void Clear() { pools_.clear(); }

private:
    struct Pool {
        Ref<Blueprint> blueprint;
        Ref<ObjectPool<Handle<Node>>> instances;
    };

    Ref<ObjectPool<Handle<Node>>> PoolOf(const Ref<Blueprint>& blueprint) const;

    Handle<Node> root_;
    std::vector<Pool> pools_;
};
