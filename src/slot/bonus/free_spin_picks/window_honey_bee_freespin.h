#pragma once

#include <vector>

#include "net/records/fwd.h"
#include "slot/bonus/free_spin_picks/honey_bee_stage.h"
#include "slot/bonus/shared/machine_hook.h"
#include "ui/window_base.h"

class UxPanel;
class UxTweenAlpha;
class Ux2DSprite;
class WINDOW_CountDown;
class WINDOW_Slot_Win;

// A number drawn with digit pictures: the children of "Num" are the ones 0 to 9, those of "Numx10" the tens.
class Numbers {
public:
    Numbers() = default;
    explicit Numbers(Handle<Node> node);
    // 0 to 99.
    void SetNumbers(int value) const;
    void ResetNumbers() const;

private:
    std::vector<Handle<Node>> numbersX1;
    std::vector<Handle<Node>> numbersX10;
};

// One honeycomb: closed, or showing 1 to 5 free spins, or a multiplier of 2 or 3.
class HoneyCombSlot {
public:
    void Init(Handle<Node> root, Action<> clickEvent);
    void EnabledOpen(int value);
    // Greyed, fading in, over the closed comb.
    void DisabledOpen(int value);
    void Reset();
    void DisableButtonClick();

    bool opend = false;

private:
    Handle<Node> Look(int value) const;

    Handle<Node> root;
    std::vector<Handle<Node>> numbers;  // the closed comb, then the looks of the values
    std::vector<Handle<Ux2DSprite>> sprites;
    Handle<Node> openEffect;
    Handle<Node> collider;
};

// The honeycomb pick of free spins. Each comb touched shows the next pick of the server's list: 1 to 5 free
// spins, or 10 and 11 for an all-wins multiplier of 2 and 3. The combs left over show fillers, and the
// free-spin celebration ends it, handing the totals to the machine.
class WINDOW_HoneyBee_Freespin final : public WINDOWBase {
public:
    static constexpr int kCombs = 9;

    void LateInit(MachineHook<HoneyBeeStage> slot);
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;

    // The list is the machine's, and is emptied when the window closes.
    void SetResult(Ref<RESULT_SLOT_REEL> result, bool isSkip);
    void SetMultiplier(int value);
    void OpenHoneyComb(int index, bool byCountdown);

    int freespinCount = 0;
    int multiplier = 1;
    int pickableCount = 0;
    int openCount = 0;
    bool touchBlock = false;
    std::vector<int> freeValues;
    std::vector<int> multiplierValues;

private:
    void Reset();
    Routine CountDown();
    Routine ForcedOpening(float delay);
    Routine RevealRest();
    Routine ClosingBanner();
    void RestartCountDown();
    void StopCountDown();
    static void Restart(Handle<Node> effect);
    std::vector<int32_t>& Picks() const;

    MachineHook<HoneyBeeStage> slot;
    Ref<RESULT_SLOT_REEL> resultList;
    Numbers pickNumbers;
    Numbers freespinNumbers;
    Numbers multiplierNumbers;
    Numbers winMultiplierNumbers;
    Numbers slotMultiplierNumbers;
    Handle<Node> freespinUpdateEffect;
    Handle<Node> multiplierUpdateEffect;
    std::vector<HoneyCombSlot> honeyCombSlots;
    Handle<WINDOW_CountDown> countDownWindow;
    Handle<Node> countDown;
    RoutineHandle countDownRoutine;
    Handle<Node> winMultiplier;
    Handle<UxPanel> uiPanelWin;
    Handle<UxTweenAlpha> tweenAlphaWin;
    Handle<WINDOW_Slot_Win> winEffect;
};
