#include "slot/room/room_tournament.h"

#include "platform/core/incidents.h"
#include "ui/gui_controller.h"

void RoomTournament::Reset() {
    NotBuilt("WINDOW_Slot_Tournament, WINDOW_Slot_TResult: reset their static flags");
}

void RoomTournament::OnSpinStart() {
    NotBuilt("WINDOW_Slot_Tournament::s_TournamentGameSpinStart = true");
}

void RoomTournament::OnSpinEnd() {
    NotBuilt("WINDOW_Slot_Tournament::s_TournamentGameSpinStart = false, s_TournamentGameSpinEnd = true");
}

void RoomTournament::OnResultBooked() {
    NotBuilt("WINDOW_Slot_Tournament::s_TournamentRankingEffectStart = true");
}

void RoomTournament::OnLeave() {
    NotBuilt("WINDOW_Slot_Tournament::s_Is_Tournament_Exit = true");
}

void RoomTournament::OnCalculating() {
    if (!GUIController::instance()->CheckRegistWindow(WINDOW_KEY::slot_tournament)) return;
    NotBuilt("WINDOW_Slot_TResult::s_IS_NEXT_SLOT = true, WINDOW_Slot_Tournament::ResultWindowCloseCallback");
}

bool RoomTournament::IsShowingResult() {
    NotBuilt("WINDOW_Slot_Tournament::s_ShowTournamentGameResult");
    return false;
}
