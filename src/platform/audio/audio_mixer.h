#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

// A volume control that sources share.
struct AudioMixerGroup {
    std::string name;
    float decibels = 0;

    float gain() const;
};

// The groups of a ".mixer.xml" file:  <mixer><group name="All" decibels="0"/></mixer>
// Each exposes its level as the parameter "<name>.Volume".
class AudioMixer : public Asset {
public:
    explicit AudioMixer(const AssetFile& file);

    // Empty when there is none.
    Ref<AudioMixerGroup> FindGroup(std::string_view groupName) const;

    // None, or false, for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    bool SetFloat(std::string_view parameter, float value);

private:
    Ref<AudioMixerGroup> GroupExposing(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> groups_;
};
