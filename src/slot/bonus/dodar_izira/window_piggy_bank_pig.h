#pragma once

#include "slot/bonus/shared/machine_hook.h"
#include "ui/window_base.h"

class Animator;
class UxLabel;

// What the pig asks of the piggy bank machine, which implements this beside its machine class.
class PiggyBankStage {
public:
    virtual ~PiggyBankStage() = default;
    // All the gold that the machine sent flying has arrived.
    virtual bool GoldMoveComplete() const = 0;
};

// The piggy bank beside the reels: it hops, jumps and bursts when the machine pokes it, and in the coin bonus
// counts the multipliers that fly into it. It decides nothing.
class WINDOW_PiggyBank_Pig final : public WINDOWBase {
public:
    static constexpr int MODE_PIG_NORMAL = 0;
    static constexpr int MODE_PIG_EYE_UP = 1;
    static constexpr int MODE_PIG_EYE_DOWN = 2;
    static constexpr int MODE_PIG_CENTER_UP = 3;
    static constexpr int MODE_PIG_CENTER_DOWN = 4;
    static constexpr int MODE_PIG_CENTER_BOMB = 5;
    static constexpr int MODE_PIG_EYE_UP_WAIT = 6;
    static constexpr int MODE_PIG_CENTER_BOMB_WAIT = 8;
    static constexpr int MODE_PIG_CENTER_BOMB_WAIT_2 = 9;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnFrame() override;

    // A small hop.
    void PigUp();
    // A jump, which calls off a burst that was due.
    void PigUpHigh();
    void StartCoinBonus(Handle<Component> machine);
    void Insert();
    void AddScale(int n);
    void HideScale();
    void PigBomb();

    Handle<Node> tf_pig_head;  // where the gold flies
    int mode_pig = MODE_PIG_NORMAL;
    bool is_coin_bonus = false;
    int disp_scale = 0;

private:
    void PigSetMode(int mode);
    void PigUpMoney();
    void PigStep();
    void CoinBonusStep();
    static bool HasPlayedOut(const Animator& animator);

    Handle<Node> go_coin_bonus;
    Handle<Animator> anim_coin_bonus;
    Handle<Animator> anim_pig;
    Handle<Node> go_pig;
    Handle<Node> go_money;
    Handle<UxLabel> ulg_money;
    MachineHook<PiggyBankStage> piggy;
    float time_pig = 0;
    bool need_bomb_pig = false;
    bool is_end_coin_fly = false;
};
