#include "standin/slot/angel_demon.h"

#include <algorithm>

#include "net/game/slot.h"
#include "standin/rooms/entry.h"
#include "standin/slot/play.h"

namespace standin::angel_demon {
namespace {

// Shared by both sides, so a key that keeps the spin's pay while it stands in for a wing.
constexpr uint8_t kSharedKeys[] = {11, 12, 13, 14};

struct SpinWishes {
    bool forbidsFeature = false;  // the spin was asked to start nothing
};

void NoteWish(const SpinRequested& request) {
    using enum SpinWish::Kind;
    const bool isGiven = request.wish && request.wish->kind == Keys;
    request.seat.session.State<SpinWishes>().forbidsFeature = request.wish && !isGiven;
}

void TellBet(const SlotSeat& seat) {
    CLGSChangeSlotBetMoney notice;
    notice.m_iTotalBet = seat.round.bet.ToString();
    seat.session.Send(notice);
}

// A spin that was asked to start nothing keeps the last ball dark: the wing there gives way to a shared key
// that pays what it did.
bool HoldBackTheLastBall(const SlotSeat& seat, Gauge before) {
    Round& round = seat.round;
    const int rows = std::ssize(round.keys) / kReels;
    const int64_t pay = seat.machine.Judge(round.keys).pay();
    for (int reel = 0; reel < kReels; ++reel) {
        if (before.lit[reel]) continue;
        Keys keys = round.keys;
        std::replace(keys.begin() + reel * rows, keys.begin() + (reel + 1) * rows, kDemonWing, uint8_t{0});
        for (const uint8_t shared : kSharedKeys) {
            Keys tried = keys;
            std::ranges::replace(tried, uint8_t{0}, shared);
            if (seat.machine.Judge(tried).pay() != pay) continue;
            round.keys = std::move(tried);
            return true;
        }
    }
    return false;
}

void DrawGauge(const SpinDrawn& spin) {
    const SlotSeat& seat = spin.seat;
    if (seat.room.kind.machine != kGame) return;
    Round& round = seat.round;
    const Gauge before = Gauge::Of(round.gauge);
    Step step = Advance(before, round.keys, round.isFree, round.isFree && round.freeSpinsLeft == 0);
    if (step.startsFreeSpins && seat.session.State<SpinWishes>().forbidsFeature &&
        HoldBackTheLastBall(seat, before))
        step = Advance(before, round.keys, false, false);

    round.gauge = step.gauge.bits();
    if (step.startsFreeSpins) round.freeSpinsLeft += kFreeSpins;
    // The client waits for the bet at both ends of its free spins, and keeps only one notice.
    if (step.startsFreeSpins || step.endsFreeSpins) TellBet(seat);
}

// The client starts free spins from a trigger that it shows, but not from one that it finds on entering; one
// that is left unshown is booked, so that the free spins are taken up on return.
void SettleTrigger(const LeavingRoom& leaving) {
    if (leaving.room.kind.machine != kGame) return;
    const std::optional<SlotSeat> seat = SlotSeat::Of(leaving.session);
    if (!seat) return;
    const Round& round = seat->round;
    if (round.stage == SLOT_STATE::eSLOT_STATE_SPIN && !round.isFree && round.freeSpinsLeft > 0)
        FinishStage(*seat);
}

const Handlers kAngelDemonHandlers{
    When<SpinRequested>(NoteWish),
    When<SpinDrawn>(DrawGauge),
    When<LeavingRoom>(SettleTrigger),
};

}  // namespace

Gauge Gauge::Of(int bits) {
    Gauge gauge;
    gauge.isAngel = (bits & 1) != 0;
    for (int reel = 0; reel < kReels; ++reel) gauge.lit[reel] = (bits >> (reel + 1) & 1) != 0;
    return gauge;
}

int Gauge::bits() const {
    int bits = isAngel ? 1 : 0;
    for (int reel = 0; reel < kReels; ++reel) bits |= lit[reel] ? 1 << (reel + 1) : 0;
    return bits;
}

bool Gauge::isFull() const {
    return std::ranges::all_of(lit, std::identity());
}

Step Advance(Gauge gauge, const Keys& keys, bool isFree, bool isLastFree) {
    const int rows = std::ssize(keys) / kReels;
    const uint8_t wing = isFree ? kAngelWing : kDemonWing;
    for (int reel = 0; reel < kReels && rows > 0; ++reel) {
        const auto slice = keys.begin() + reel * rows;
        gauge.lit[reel] = gauge.lit[reel] || std::find(slice, slice + rows, wing) != slice + rows;
    }
    if (isLastFree) return {.gauge = {}, .endsFreeSpins = true};
    if (!isFree && gauge.isFull()) return {.gauge = {.isAngel = true}, .startsFreeSpins = true};
    gauge.isAngel = isFree;
    return {.gauge = gauge};
}

}  // namespace standin::angel_demon
