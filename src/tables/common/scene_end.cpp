/*
 * Stops the jukebox and the background music before emptying the clip pool, then destroys the
 * windows and switches the character renderer off with Apply(false).
 */
#include "tables/common/scene_end.h"

#include "avatar/character_renderer.h"
#include "framework/sound/sound_controller.h"
#include "ui/gui_controller.h"

void EndTableScene() {
    const auto sound = SoundController::instance();
    sound->StopJukeBox();
    sound->StopBGM();
    sound->ClearAudioClipPool();
    GUIController::instance()->DestroyAll();
    CharacterRenderer::instance()->Apply(false);
}
