/*
 * Connects the logo animation to the intro: one event asks IntroScene for a sound, the other sets
 * MainScene::INTRO_EFFECT_STATE to 1.
 */
#include "flow/intro/intro_scene.h"
#include "flow/shell/main_scene.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

// What the logo's animation calls by name.
class IntroEvent final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        // The animation finds the methods by these strings, so they must stay when a method is
        // renamed.
        fields.Method("OnIntroLogoEffectStart", this, &IntroEvent::OnIntroLogoEffectStart);
        fields.Method("OnIntroEvent", this, &IntroEvent::OnIntroEvent);
    }

private:
    void OnIntroLogoEffectStart() {
        IntroScene::PlayIntroSound(IntroScene::INTRO_SOUND::INTRO_SLOT_VORIN_TEXT_LOGO_SOUND);
    }
    void OnIntroEvent() { MainScene::INTRO_EFFECT_STATE = 1; }
};

REGISTER_COMPONENT(IntroEvent);
