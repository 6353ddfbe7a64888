#pragma once

#include "platform/core/action.h"
#include "platform/core/big_integer.h"
#include "platform/core/handle.h"

class Node;
class UxLabel;

namespace Utils {

// Flies chips and counts `label` up. The balance is credited as they set off, unless the player has sat down
// to blackjack by then; `onLanded` follows at the end.
void ChipEffect(Handle<Node> from, Handle<Node> to, Handle<UxLabel> label, BigInteger amount,
                Action<> onLanded = nullptr);

// Credits the balance without telling its observers, and counts the top bar up.
void ChipLabelEffect(BigInteger amount);

// Shows the balance in the top bar, if that is open.
void SetBalaceText();

}  // namespace Utils
