#pragma once

#include "standin/core/casino.h"

namespace standin {

// From now on the bots in slot rooms play, pull faces, like, stand drinks and say thanks. Until then, and so
// in a test that does not ask, they only sit there.
void WakeBots(Casino& casino);
// Bots of the card rooms gesture only once woken, too.
bool AreBotsAwake(Casino& casino);

}  // namespace standin
