#pragma once

#include "platform/core/action.h"
#include "platform/core/ref.h"

class Parameter;

// The special offer over a card table: when a notice brings one, and when the player is left below the
// room's minimum bet with the all-in reward already taken.
namespace TableSpecialOffer {

// Opens the special offer window with the offer in `parameter`, or, without one, with the offer the window
// kept from the last notice; does nothing while it is open. When neither holds an offer, the window would
// show prices that buy nothing: `openStore` runs instead, as the store is where a declined offer leads.
void Show(Ref<Parameter> parameter, Action<bool> endCallBack, const Action<>& openStore);

// The balance is below the minimum bet of the room entered, counting the chips that the mascot is still to
// hand over: while she tells of a reward, the player is not short.
bool IsShortOfTheMinimum();

}  // namespace TableSpecialOffer
