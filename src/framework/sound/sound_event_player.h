#pragma once

#include <string>

#include "platform/scene/component.h"

// Lets an animation play sounds:  <Event at="0.5" call="SoundOnSFX(E_Casino_Com_Popup)"/>
class SoundEventPlayer : public Component {
public:
    void SoundOnSFX(const std::string& name);
    void SoundOnBGM(const std::string& name);

    void Describe(Fields& fields) override;
};
