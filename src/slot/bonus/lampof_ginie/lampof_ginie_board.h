#pragma once

#include "platform/core/big_integer.h"
#include "platform/core/handle.h"

class Node;

// What the lamp's bonus and its free-bonus choice ask of their machine, which implements this beside its
// machine class. The machine draws and plays the lamp board and the free-bonus wheel; these only drive them.
class LampofGinieBoard {
public:
    static constexpr int TYPE_BONUS_GAME_NORMAL = 0;
    static constexpr int TYPE_BONUS_GAME_MINOR = 1;
    static constexpr int TYPE_BONUS_GAME_MAJOR = 2;

    virtual ~LampofGinieBoard() = default;

    virtual void StartBonusGame() = 0;
    // Restarts the board's first scroll.
    virtual void BonusGameSpinFirst() = 0;
    // The board is back at its end.
    virtual bool IsBonusGameEnd() const = 0;
    // The multipliers of the free bonus: 1 for the major set, 0 for the other. It shows the wheel.
    virtual void SetFreeBonus(int set) = 0;
    // Rolls the wheel to the multiplier that the server applied; is_end_free_bonus tells when it has stopped.
    virtual void SpinValue(int value) = 0;
    // The wheel's panel, none before the machine has found it.
    virtual Handle<Node> FreeBonusPanel() const = 0;

    // The win is the bet times the scale; what is paid is that, times 3 for a minor bonus and 5 for a major
    // one.
    void Calc();

    bool is_setup = false;
    bool is_end_free_bonus = false;
    int type_bonus_game = TYPE_BONUS_GAME_NORMAL;
    int result_win_scale = 0;
    BigInteger money_bet;
    BigInteger money_win;
    BigInteger money_real_win;
};
