#pragma once

#include <memory>
#include <utility>

#include "platform/core/immortal.h"

// Base of a process-wide service that can be swapped for another. `Interface::Default()` supplies the one in
// use until then. Main thread only.
template <class Interface>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Interface& Current() {
        const auto& replacement = Immortal<Slot>().service;
        return replacement ? *replacement : Interface::Default();
    }

    // None restores the default.
    static void Replace(std::shared_ptr<Interface> service) { Immortal<Slot>().service = std::move(service); }

private:
    struct Slot {
        std::shared_ptr<Interface> service;
    };
};
