/*
 * Turns the slot machine's events into mission and quest counts. A spin counts as a paid spin or
 * as part of a free-spin series, and a win counts by its amount. The series flag is kept in the
 * account between events, from the first free spin until the cycle ends.
 */
#include "standin/missions/book.h"
#include "standin/missions/quests.h"
#include "standin/slot/play.h"

// What play at the machines counts for.
namespace standin {
namespace {

using enum ACHIEVEMENT_MISSION_FIRST_TYPE;
using enum MISSION_SLOT_FOURTH_TYPE;

struct FreeSpinSeries {
    static constexpr std::string_view kName = "freeSpinSeries";
    bool isCounted = false;
    JSON_FIELDS(isCounted)
};

// The third type is 0, so a mission that asks for a particular third type is not advanced from
// here.
void CountInRoom(const SlotSeat& seat, MISSION_SLOT_FOURTH_TYPE what) {
    CountMission(seat.account, {MISSION_FIRST_TYPE_SLOT, seat.room.kind.grade, 0, static_cast<int>(what)});
}

void CountSpin(const SpinDrawn& event) {
    const SlotSeat& seat = event.seat;
    // A bonus counts besides the spin itself, so it is checked before the return for paid spins.
    if (seat.round.hasBonus()) CountInRoom(seat, MISSION_SLOT_FOURTH_TYPE_BONUSGAME_START);
    if (!seat.round.isFree) return CountInRoom(seat, MISSION_SLOT_FOURTH_TYPE_SPIN);
    // The exchange sets the flag and returns its old value. In a series of ten free spins the
    // first one counts as the start and the other nine return here.
    if (std::exchange(seat.account.State<FreeSpinSeries>().isCounted, true)) return;
    CountInRoom(seat, MISSION_SLOT_FOURTH_TYPE_FREESPIN_START);
    CountQuest(seat.account, QuestSort::FreeSpins);
}

void EndSeries(const CycleEnded& event) {
    event.seat.account.State<FreeSpinSeries>().isCounted = false;
}

// The count grows by the amount won: a win of 5,000 adds 5,000, not 1.
void CountWin(const SlotWinPaid& event) {
    CountMission(event.seat.account,
                 {MISSION_FIRST_TYPE_MONEY,
                  static_cast<int>(MISSION_MONEY_SECOND_TYPE::MISSION_MONEY_SECOND_TYPE_INGAME), 0,
                  static_cast<int>(MISSION_MONEY_FOURTH_TYPE::MISSION_MONEY_FOURTH_TYPE_GET_MONEY)},
                 event.amount);
}

const Handlers kPlayHandlers{When<SpinDrawn>(CountSpin), When<CycleEnded>(EndSeries),
                             When<SlotWinPaid>(CountWin)};

}  // namespace

}  // namespace standin
