#pragma once

#include "slot/engine/slot_base.h"

// A machine whose dividend wilds play before its wins are shown: the next spin, and the wins one by one,
// wait until the wilds have played and every matched cell has had its highlight.
class BuffaloMachine : public SlotBase {
public:
    bool m_checkBuffaloEft = false;                          // the wilds are playing
    bool m_checkStartAnimationForAllMatchedSymbols = false;  // the matched cells are highlighted

protected:
    Routine StateSpinStart() override;
    // Until the wilds have played and the highlight is over.
    Routine WaitForWilds();
    // Once the wilds have played: every matched cell is highlighted for `seconds`.
    Routine HighlightMatched(float seconds);
};
