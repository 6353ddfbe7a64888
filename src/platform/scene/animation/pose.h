#pragma once

#include <vector>

#include "platform/scene/animation/animator_controller.h"
#include "platform/scene/animation/node_property.h"

// The properties that one animator drives, each with its resting value: what it was before the animator
// wrote to it, or what other code has made of it since.
class Pose {
public:
    // Shows `state` at a time from 0 to 1. A track whose property is missing is a miss, unless it is
    // optional.
    void Show(Handle<Node> root, const Ref<const AnimatorState>& state, float time,
              Handle<AssetSource> assets);

    // Puts the resting values back: of what the state last shown drives, or of everything.
    void RestShown();
    void RestAll();

    // Looks the tracks' nodes up again from here on.
    void Unbind();

private:
    struct Binding {
        std::string path;
        std::string field;
        NodeProperty property;
        NodeProperty::Numbers resting{};
        std::optional<NodeProperty::Numbers> written;
        const AnimationTrack::Key* writtenKey = nullptr;

        void Write(const AnimationTrack& track, float time, const FieldContext& context);
        void Rest();
    };

    Ref<Binding> Bind(Handle<Node> root, const AnimationTrack& track);

    std::vector<Ref<Binding>> bindings_;
    Ref<const AnimatorState> shown_;
    std::vector<Ref<Binding>> byTrack_;
    // A write may activate a node whose callbacks play this animator: the interrupted pass must then stop.
    unsigned pass_ = 0;
};
