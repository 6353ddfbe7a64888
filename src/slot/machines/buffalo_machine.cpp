/*
 * Holds a spin start back behind two flags that WaitForWilds polls in turn, before the base class
 * takes over.
 */
#include "slot/machines/buffalo_machine.h"

Routine BuffaloMachine::StateSpinStart() {
    co_yield WaitForWilds();
    co_yield SlotBase::StateSpinStart();
}

Routine BuffaloMachine::WaitForWilds() {
    co_yield WaitWhile([this] { return m_checkBuffaloEft; });
    co_yield WaitWhile([this] { return m_checkStartAnimationForAllMatchedSymbols; });
}

Routine BuffaloMachine::HighlightMatched(float seconds) {
    // No suspension lies between these two assignments, so a waiter released by the first flag
    // finds the second already raised.
    m_checkBuffaloEft = false;
    m_checkStartAnimationForAllMatchedSymbols = true;
    co_yield HighlightFor({matchedSymbolPositions.begin(), matchedSymbolPositions.end()}, seconds);
    m_checkStartAnimationForAllMatchedSymbols = false;
}
