#include "framework/sound/sound_controller.h"
#include "platform/scene/fields.h"

// For blueprints only: an animation's event "PlayMoneySound" plays the sound that the component names.
class PlaySoundInAnimationEvent final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("sound_name", sound_name);
        fields.Method("PlayMoneySound", this, &PlaySoundInAnimationEvent::PlayMoneySound);
    }

private:
    void PlayMoneySound() { SoundController::instance()->PlaySFX(sound_name); }

    std::string sound_name;
};

REGISTER_COMPONENT(PlaySoundInAnimationEvent);
