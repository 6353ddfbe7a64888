/*
 * Translates moments of the spin cycle into static flags of the tournament overlay and its result
 * window. Only OnCalculating needs the overlay itself.
 */
#include "slot/room/room_tournament.h"

#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tresult.h"

using Overlay = WINDOW_Slot_Tournament;

// The flags are static and so outlive a room; left alone, they would carry one tournament's state
// into the next room.
void RoomTournament::Reset() {
    Overlay::s_Tournament_State = TOURNAMENT_STATE::NONE;
    Overlay::s_TournamentGameStart = Overlay::s_TournamentFeverTimeStart = false;
    Overlay::s_TournamentGameEnd = Overlay::s_TournamentGameRecieveResult = false;
    Overlay::s_TournamentGameClear = Overlay::s_ShowTournamentGameResult = false;
    WINDOW_Slot_TResult::s_IS_NEXT_SLOT = false;
}

void RoomTournament::OnSpinStart() {
    Overlay::s_TournamentGameSpinStart = true;
}

void RoomTournament::OnSpinEnd() {
    Overlay::s_TournamentGameSpinStart = false;
    Overlay::s_TournamentGameSpinEnd = true;
}

void RoomTournament::OnResultBooked() {
    Overlay::s_TournamentRankingEffectStart = true;
}

void RoomTournament::OnLeave() {
    Overlay::s_Is_Tournament_Exit = true;
}

void RoomTournament::OnCalculating() {
    const auto overlay = Overlay::Find();
    if (!overlay) return;
    // Set before the callback, so that the callback already sees it. Without an overlay neither
    // happens.
    WINDOW_Slot_TResult::s_IS_NEXT_SLOT = true;
    overlay->ResultWindowCloseCallback();
}

bool RoomTournament::IsShowingResult() {
    return Overlay::s_ShowTournamentGameResult;
}
