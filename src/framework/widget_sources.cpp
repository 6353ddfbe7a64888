// Tells the widgets, which know nothing of the game, where their texts and default timings come from.

#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/game.h"
#include "platform/widgets/ux_2d_sprite_animation_controller.h"
#include "platform/widgets/ux_label.h"

namespace {

[[maybe_unused]] const bool kIsConnected = [] {
    UxLabel::set_translator(&Utils::GetLocale);
    Ux2DSpriteAnimationController::defaultPlayTime() = [] {
        return DB::Game().slotSymbolAnimationTime.value();
    };
    return true;
}();

}  // namespace
