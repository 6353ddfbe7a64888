/*
 * Passes the teaser key to the filler draw with chance 0.8 during tension, otherwise defers to
 * ReelBase.
 */
#include "slot/machines/reel_cleopatra0.h"

uint8_t ReelCleopatra0::GenerateRandomSymbolKeyWhileSpinning(int /*leftCount*/) {
    if (preAnimationSpinning == PRE_EFFECT_ANIMATION_TYPE::TENSION)
        return GenerateRandomSymbolKey(preAnimationSymbolKey, kTeaserKeyChance);
    return ReelBase::GenerateRandomSymbolKeyWhileSpinning(0);
}
