#pragma once

#include "net/game/slot.h"
#include "standin/slot/round.h"
#include "standin/slot/wishes.h"

namespace standin {

// A player at a machine, for the length of one handler.
struct SlotSeat {
    // None for a player who is in no slot room.
    static std::optional<SlotSeat> Of(Session& session);

    Session& session;
    Account& account;
    Room& room;
    const Machine& machine;
    Round& round;
};

// Raised before the bet is taken. A listener may refuse the spin, or say what it shows.
struct SpinRequested {
    const SlotSeat& seat;
    SpinReelAck::QZMMPacketResultType& refusal;
    std::optional<SpinWish>& wish;    // holds what was queued
    uint8_t selectFreeSpinIndex = 0;  // the free spins that the player picked, from 1
};

// Raised before the reply. A listener that sets the round's jackpot gives the spin a jackpot stage, which it
// ends with FinishStage.
struct SpinDrawn {
    const SlotSeat& seat;
};

// Raised once the spin's reply has gone, for a machine that sends more after it.
struct SpinAnswered {
    const SlotSeat& seat;
};

// Raised when chips reach the account: for free spins once, after the last.
struct SlotWinPaid {
    const SlotSeat& seat;
    BigInteger amount;
};

// Raised when a spin, its jackpot or its bonus game has been shown and booked.
struct StageFinished {
    const SlotSeat& seat;
};

// Raised after the result notice. Free spins that are added to the round between cycles make a cycle of their
// own.
struct CycleEnded {
    const SlotSeat& seat;
    int sharedFreeSpins;  // won for the whole room, and given to nobody yet
};

// Draws the round's next spin at its bet, as the wish has it when the machine can show it.
void DrawSpin(const SlotSeat& seat, const std::optional<SpinWish>& wish);

// Books what the stage has won, once its end has been answered, and goes on to the next or ends the cycle.
void FinishStage(const SlotSeat& seat);

}  // namespace standin
