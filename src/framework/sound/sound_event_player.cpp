/*
 * Passes sound names from animation events on to the shared SoundController. Describe registers
 * the methods under the strings that an event's call uses, so changing a string there breaks those
 * events.
 */
#include "framework/sound/sound_event_player.h"

#include "framework/sound/sound_controller.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(SoundEventPlayer);

void SoundEventPlayer::SoundOnSFX(const std::string& name) {
    SoundController::instance()->PlaySFX(name);
}

void SoundEventPlayer::SoundOnBGM(const std::string& name) {
    SoundController::instance()->PlayBGM(name);
}

void SoundEventPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Method("SoundOnSFX", this, &SoundEventPlayer::SoundOnSFX);
    fields.Method("SoundOnBGM", this, &SoundEventPlayer::SoundOnBGM);
}
