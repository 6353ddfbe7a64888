#pragma once

#include "platform/scene/component.h"

// A component of which a table's scene has one, reached through `instance` while it exists. The first made
// holds the place until it goes.
template <class T>
class SceneInstance : public Component {
public:
    static inline Handle<T> instance;

    void OnCreated() override {
        if (!instance) instance = static_cast<T*>(this);
    }
    void OnTeardown() override {
        if (instance.get() == this) instance = nullptr;
    }
};
