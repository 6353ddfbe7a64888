/*
 * Reads the groups of a mixer file and gives access to them by name or through their volume
 * parameters. Groups are handed out by reference, so a level changed with SetFloat also shows in a
 * group that someone got earlier from FindGroup.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/core/xml.h"

namespace {

const AssetDecoder kAudioMixerDecoder(typeid(AudioMixer), ".mixer.xml",
                                      [](const AssetFile& file) -> Ref<Asset> {
                                          return New<AudioMixer>(file);
                                      });

}  // namespace

float AudioMixerGroup::gain() const {
    // Each 20 decibels are a factor of ten in amplitude: 0 gives 1, -20 gives 0.1, and 6 gives
    // about 2.
    return std::pow(10.0f, decibels / 20);
}

AudioMixer::AudioMixer(const AssetFile& file) {
    name = file.name;
    const XmlElement root = XmlElement::Parse(AsText(file.bytes), file.path);
    for (const XmlElement& group : root.children) {
        group.AllowOnly({"name", "decibels"});
        groups_.push_back(New<AudioMixerGroup>(group.Required("name"), group.Number("decibels", 0)));
    }
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& group : groups_) {
        // Of groups with the same name, the first in the file is found.
        if (group->name == groupName) return group;
    }
    return nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = GroupExposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto group = GroupExposing(parameter);
    if (group) group->decibels = value;
    return static_cast<bool>(group);
}

Ref<AudioMixerGroup> AudioMixer::GroupExposing(std::string_view parameter) const {
    constexpr std::string_view kSuffix = ".Volume";
    // "All.Volume" looks for the group "All". A missing suffix and an unknown group both give
    // null, which GetFloat and SetFloat turn into none and false.
    return parameter.ends_with(kSuffix) ? FindGroup(parameter.substr(0, parameter.size() - kSuffix.size()))
                                        : nullptr;
}
