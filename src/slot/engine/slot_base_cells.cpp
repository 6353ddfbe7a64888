/*
 * Finds single cells by reel and row, and animates, reparents or sorts the symbol views in them.
 * CellAt is the common gate: the by-cell methods go through it and quietly do nothing when it
 * gives null. Searches by symbol key walk a window of rows, test each cell with Shows and pass the
 * matches on to the by-cell methods. The last few methods skip that gate and work on the reels
 * directly.
 */
#include "framework/utils/sorting.h"
#include "framework/utils/wait_call.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"

namespace {

// Key 0 stands for no symbol here, so asking for it never matches, even in a cell whose current
// key is 0.
bool Shows(const Ref<SymbolBase>& cell, uint8_t key) {
    return cell && key != 0 && cell->keyOfCurrentView() == key;
}

// Does its work just for games with exception sorting orders, and only when the cell has a view.
// Call it after the parent has changed, with that same parent, so the orders are counted from
// where the view now hangs.
void RebaseOrders(const Ref<SymbolBase>& cell, Handle<Node> parent, int gameNo) {
    if (Utils::IsExceptionSortingOrder(gameNo) && cell->hasCurrentView())
        cell->currentView()->ResetExceptionSortingOrderComponent(parent, 0);
}

}  // namespace

// Gives null for a reel index outside the list, a negative row or a reel without symbols. With
// five reels, reel 5 gives null and reel 4 is the last one accepted.
Ref<SymbolBase> SlotBase::CellAt(int reel, int row) const {
    if (reel < 0 || reel >= std::ssize(reels) || row < 0 || reels[reel]->symbolCount() == 0) return nullptr;
    return reels[reel]->GetSymbol(row);
}

void SlotBase::StartAnimationByIndex(int x, int y, std::string_view animationType, bool isMovePayLinePanel) {
    StartAnimationByLengthFromTop(x, y, animationType);
    // Moving the view to the payline panel goes through SetParentOfSymbol, so its exception orders
    // follow; ResetParentOfSymbol is the way back.
    if (isMovePayLinePanel) SetParentOfSymbol(x, y, paylinePanel->node());
}

void SlotBase::StartAnimationByLengthFromTop(int keyOfReel, int lengthFromTop, std::string_view animationType,
                                             bool isExpansion, bool defaultOn) {
    const Ref<SymbolBase> cell = CellAt(keyOfReel, lengthFromTop);
    if (!cell) return;
    const Ref<SymbolInfo> symbol = symbolInfos.GetOr(cell->keyOfCurrentView());
    // During an expansion wild cells keep their current animation. A key with no symbol info
    // counts as not wild and goes on.
    if (isExpansion && symbol && symbol->isWild()) return;
    // Expansion overrides defaultOn: with both true, the cell receives false.
    cell->StartAnimation(animationType, defaultOn && !isExpansion);
}

void SlotBase::StartAnimationByKeyOfSymbolLine(int keyOfReel, uint8_t keyOfSymbol, int lineIndex,
                                               std::string_view animationType, float delay) {
    const Ref<SymbolBase> cell = CellAt(keyOfReel, lineIndex);
    if (!Shows(cell, keyOfSymbol)) return;
    // The key is tested now, not again after the delay. The job holds its own reference to the
    // cell and its own copy of the type, because the text behind a string_view may be gone when
    // the wait ends.
    StartJob(Utils::CoWaitCall(
        delay, {this, [cell, type = std::string(animationType)] { cell->StartAnimation(type); }}));
}

void SlotBase::StartAnimationByKeyOfSymbol(int keyOfReel, uint8_t keyOfSymbol, int lengthFromTop,
                                           std::string_view animationType, bool isMovePayLinePanel) {
    // The window is PaylineSymbolCount rows long: starting at 1 with a count of 3, rows 1, 2 and 3
    // are searched.
    for (int row = lengthFromTop; row < lengthFromTop + PaylineSymbolCount; ++row) {
        if (Shows(CellAt(keyOfReel, row), keyOfSymbol))
            StartAnimationByIndex(keyOfReel, row, animationType, isMovePayLinePanel);
    }
}

void SlotBase::StartSymbolAnimation(uint8_t keyOfSymbol, std::string_view animationType, int lengthFromTop,
                                    bool isMovePayLinePanel) {
    for (int reel = 0; reel < std::ssize(reels); ++reel)
        StartAnimationByKeyOfSymbol(reel, keyOfSymbol, lengthFromTop, animationType, isMovePayLinePanel);
}

void SlotBase::SetParentOfSymbol(int keyOfReel, int lengthFromTop, Handle<Node> parent) {
    const Ref<SymbolBase> cell = CellAt(keyOfReel, lengthFromTop);
    if (!cell) return;
    cell->SetParentOfCurrentView(parent);
    RebaseOrders(cell, parent, gameNo());
}

// Changes the parent but leaves exception sorting orders alone, unlike SetParentOfSymbol.
void SlotBase::SetParentOfSymbol_2(int keyOfReel, int lengthFromTop, Handle<Node> parent) {
    if (const Ref<SymbolBase> cell = CellAt(keyOfReel, lengthFromTop)) cell->SetParentOfCurrentView(parent);
}

void SlotBase::ResetParentOfSymbol(int keyOfReel, int lengthFromTop) {
    const Ref<SymbolBase> cell = CellAt(keyOfReel, lengthFromTop);
    if (!cell) return;
    cell->ResetParentOfCurrentView();
    // The view is back under the cell's root, so the orders are rebased on that root rather than
    // on the panel it left.
    RebaseOrders(cell, cell->root, gameNo());
}

void SlotBase::ResetParentOfSymbol_2(int keyOfReel, int lengthFromTop) {
    if (const Ref<SymbolBase> cell = CellAt(keyOfReel, lengthFromTop)) cell->ResetParentOfCurrentView();
}

void SlotBase::ResetParentOfSymbolKey(int keyOfReel, uint8_t keyOfSymbol, int lengthFromTop) {
    for (int row = lengthFromTop; row < lengthFromTop + PaylineSymbolCount; ++row) {
        if (Shows(CellAt(keyOfReel, row), keyOfSymbol)) ResetParentOfSymbol(keyOfReel, row);
    }
}

// Goes row by row across the reels, and each view returns the index the next one starts from. With
// two reels the order is row 0 of reels 0 and 1, then row 1 of both. The row count comes from the
// first reel. The first cell without a view ends the whole pass, so later cells keep their old
// order.
void SlotBase::SortSymbol(int idx_start) {
    const int rows = reels.empty() ? 0 : reels.front()->symbolCount();
    for (int row = 0; row < rows; ++row) {
        for (const Ref<ReelBase>& reel : reels) {
            const Handle<SymbolView> view = reel->GetSymbol(row)->currentView();
            if (!view) return;
            idx_start = view->SortSymbol(idx_start);
        }
    }
}

void SlotBase::SetSymbolSortingLayerName(std::string_view layerName) {
    for (const Ref<ReelBase>& reel : reels) reel->SetSymbolSortingLayerName(layerName);
}

void SlotBase::SetSpriteDepth(uint8_t key, int depth) {
    for (const Ref<ReelBase>& reel : reels) reel->SetSpriteDepth(key, depth);
}

void SlotBase::ResetExceptionSortingOrder() {
    for (const Ref<ReelBase>& reel : reels) reel->ResetExceptionSortingOrder();
}
