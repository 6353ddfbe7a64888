#pragma once

#include "platform/core/big_integer.h"
#include "slot/room/celebration_window.h"

class UxLabel;

// What the jackpot banner asks of its machine, which implements this beside its machine class.
class JackpotMusicStage {
public:
    virtual ~JackpotMusicStage() = default;
    // Back to the machine's own music, that of free spins or the main one.
    virtual void RevertBGM() = 0;
};

// The line jackpot's banner: the win counts up over the banner's own music, and touches wait until it is
// over. The room plays it, and waits for it, in place of the big-win tiers.
class WINDOW_BlazingWild_Win final : public CelebrationWindow {
public:
    static constexpr float WIN_DURATION_TIME = 3.5f;
    static constexpr std::string_view kMusic = "E_Slot_BlazingWild_JackpotWin";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void CloseWindow() override;
    void DestroyWindow() override;

    Routine Play(BigInteger winMoney, Action<> onComplete);

    Handle<Node> goJackpot;
    Handle<UxLabel> labelJackpotMoney;
};
