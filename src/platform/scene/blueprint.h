#pragma once

#include "platform/scene/node_plan.h"

// A tree of nodes that can be made any number of times. docs/blueprints.md says how one is written.
class Blueprint : public Asset {
public:
    explicit Blueprint(const AssetFile& file) : plan_(file) {}

    // Makes the tree under `parent`, or as a root of the active scene, keeping its local transform. "(Clone)"
    // is added to the root's name. Every field is bound before any component's OnCreated runs.
    Handle<Node> Instantiate(Handle<Node> parent = nullptr) const { return Make(parent, true); }

    // The same with the root switched off, so that no callback runs until it is activated.
    Handle<Node> InstantiateInactive(Handle<Node> parent = nullptr) const { return Make(parent, false); }

private:
    Handle<Node> Make(Handle<Node> parent, bool mayBeActive) const;

    NodePlan plan_;
};
