#pragma once

#include <cstdint>

#include "slot/engine/win_animation_type.h"
#include "slot/room/celebration_window.h"

// The banners for the fixed jackpots that some machines pay on their reels or wheels: a child for each kind.
class WINDOW_Slot_Jackpot_Win final : public CelebrationWindow {
public:
    static Handle<WINDOW_Slot_Jackpot_Win> Regist();
    // Counts up to `value`. `onComplete` runs when the banner has played through.
    void Play(JACKPOT_WIN_ANIMATION_TYPE type, const BigInteger& value, uint8_t slotId, Action<> onComplete);

    bool isPlaying = false;

private:
    Routine PlayBanner(Handle<Node> banner, BigInteger value, Action<> onComplete);
};
