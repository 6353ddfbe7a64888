/*
 * Shows one of two animated figures at a time and tells the caller how long its clip lasts. Both
 * nodes start hidden; each open call hides one, shows the other and replays its clip from the
 * start. The window keeps no timer, so the caller must wait out the returned seconds itself.
 */
#include "slot/bonus/christmas_gifts/window_christmas_gifts_santa.h"

#include "platform/scene/animation/animator.h"

namespace {

// From its start, whatever it played last.
float Restart(const Handle<Animator>& animator, std::string_view state) {
    animator->set_enabled(false);
    animator->Play(state);
    animator->set_enabled(true);
    return animator->stateLength();
}

}  // namespace

void WINDOW_SlotChristmasGifts_santa::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    _aniRudolf = node()->Get<Animator>("st_san_speed");
    _aniSanta = node()->Get<Animator>("santa_wing");
    _aniRudolf->node()->SetActive(false);
    _aniSanta->node()->SetActive(false);
}

void WINDOW_SlotChristmasGifts_santa::DestroyWindow() {
    // OpenType and SantaOpen use these handles unchecked, so both are valid only between Init and
    // this point.
    _aniRudolf = nullptr;
    _aniSanta = nullptr;
    WINDOWBase::DestroyWindow();
}

float WINDOW_SlotChristmasGifts_santa::OpenType(bool isSanta) {
    _aniRudolf->node()->SetActive(true);
    _aniSanta->node()->SetActive(false);
    return Restart(_aniRudolf, isSanta ? RUDOLF : RUDOLF2);
}

float WINDOW_SlotChristmasGifts_santa::SantaOpen() {
    _aniRudolf->node()->SetActive(false);
    _aniSanta->node()->SetActive(true);
    return Restart(_aniSanta, SANTA_ANI);
}
