#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/ease.h"

// Times inside a state are normalised: 0 is its start and 1 its end, whatever its length.

// Drives one property (see node_property.h) of the node at a path from the animator's.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;  // on the way to this key
        std::string text;
        std::array<float, 4> numbers{};
    };

    std::string node;
    std::string field;
    std::vector<Key> keys;
    int channelCount = 0;  // how many of the keys' numbers count; 0 when the keys are only text
    bool isOptional = false;
    bool isRelative = false;

    // The last key that is not after `time`, or else the first.
    const Key& KeyAt(float time) const;
    std::array<float, 4> NumbersAt(float time) const;
};

struct AnimationCall {
    float time = 0;
    std::string call;  // written as a blueprint's handlers are
};

// Taken as soon as its trigger is set or its parameter has the value; with neither, at the end of the state.
struct AnimatorTransition {
    std::string to;
    std::string trigger;
    std::string parameter;
    int equals = 0;
};

struct AnimatorState {
    static constexpr float kDefaultLength = 1;

    std::string name;
    float length = kDefaultLength;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationCall> events;  // in order of time
    std::vector<AnimatorTransition> transitions;
};

// The states that an Animator can play: a "*.anim.xml" file, described in docs/animation.md.
class AnimatorController : public Asset {
public:
    // Throws a Fault that names the file and the line.
    static Ref<AnimatorController> Parse(const AssetFile& file);

    // Empty when there is none.
    Ref<const AnimatorState> FindState(std::string_view stateName) const;

    // Never empty.
    std::vector<Ref<const AnimatorState>> states;
    Ref<const AnimatorState> defaultState;
    std::vector<AnimatorTransition> fromAnyState;

    // Where tracks find the assets that their keys name.
    Handle<AssetSource> source;
};
