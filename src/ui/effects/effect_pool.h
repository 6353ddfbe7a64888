#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/node.h"

// A few nodes of one blueprint of the effects' pack, made ahead of need. A slot whose node has been destroyed
// is refilled by the next effect.
class EffectPool {
public:
    static constexpr std::string_view kPack = "uieffect";

    struct Kind {
        std::string_view blueprint;
        int slotCount = 0;
        Handle<Node> (*home)() = nullptr;
        void (*equip)(Handle<Node>) = nullptr;  // for each new node
        bool (*isBusy)(Handle<Node>) = nullptr;
    };

    explicit EffectPool(Kind kind) : kind_(kind), slots_(kind.slotCount) {}

    void Fill();

    // A hidden node: an idle one, or else a new one. Empty while the pack is not loaded.
    Handle<Node> Take();
    // The same, but always new and in no slot.
    Handle<Node> Make() const;

    bool Holds(Handle<Node> node) const;

private:
    Kind kind_;
    std::vector<Handle<Node>> slots_;
};
