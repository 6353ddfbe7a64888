#pragma once

// What changing rooms and scenes asks of the top bar. Each does nothing, and gives false, while it is not
// open.
namespace TopBarLink {

// Closes the mascot's purchase bubble.
void CloseBuyNalia();
// Carries out an invitation that the player accepted in a room, if there is one.
bool RunAcceptedInvitation();
// Starts leaving the room, which may have to finish its round first.
bool Exit();
// As if the player had tapped the tournament's notice.
void ClickTournamentGame();

}  // namespace TopBarLink
