#pragma once

#include <cstdint>

#include "slot/engine/win_animation_type.h"
#include "slot/room/celebration_window.h"

// The celebrations over a slot machine. The first one opens the window.
class WINDOW_Slot_Win final : public CelebrationWindow {
public:
    static Handle<WINDOW_Slot_Win> Regist();
    // `value` is the win, or the number of free spins. With `openfacebook` the top tier offers to share it.
    // `onComplete` runs when the celebration has played through.
    void Play(WIN_ANIMATION_TYPE type, const BigInteger& value, uint8_t slotId, bool openfacebook,
              Action<> onComplete);

    void SetPosition(float position, float scale);
    void SetBackgroundAlpha(bool isVisible);

    // Cleared while the top tier plays, and set when it is over.
    bool IsShowVorinWinEffect = false;

private:
    Routine PlayTopTier(Handle<Node> scene, Action<> onComplete);
    Handle<Node> ShowFreeSpins(int count, uint8_t slotId, bool isAdd);
};
