#pragma once

struct CLGSUserLevelUpNt;

// A card table's level-up notice can come once its room has ended: the server settles the stakes of a player
// who has left and tells the game session. Both tables keep their handler on the connection for it.
namespace LevelUpAway {

// Shows the player's level-up where the player is now: in the level-up window over the top bar when there is
// one, and only in the balance otherwise. Pays only levels above the player's own, so a notice already shown
// pays nothing again. Another player's notice is ignored.
void Show(const CLGSUserLevelUpNt& notice);

}  // namespace LevelUpAway
