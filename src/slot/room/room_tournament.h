#pragma once

// What the spin cycle tells the tournament's overlay, and asks of it. All are harmless in an ordinary room.
namespace RoomTournament {

// Forgets what an earlier room has left.
void Reset();
void OnSpinStart();
void OnSpinEnd();
void OnResultBooked();
void OnLeave();
// The server has refused a spin, because the tournament is being settled.
void OnCalculating();
// Its result window has taken over from the spin cycle.
bool IsShowingResult();

}  // namespace RoomTournament
