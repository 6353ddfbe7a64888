/*
 * Builds the views that a reel's cells draw with, and keeps their depth and sorting order. Views
 * are made inactive and up front, one for each cell and used key, and are later looked up by key.
 * Two kinds of overlay go with them: one cell above the top of the reel, and a list of cells on a
 * panel that the caller names. SetOverlaySymbol has to run before MakeAllSymbolsView, which fills
 * the upper cell only if its root has been found.
 */
#include <algorithm>

#include "framework/utils/sorting.h"
#include "model/tables/slot_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"

namespace {

constexpr int kSortingOrdersPerDepth = 50;

}  // namespace

Handle<SymbolView> ReelBase::AttachView(Handle<Node> instance) {
    return instance->GetOrAddComponent<SymbolView>();
}

Handle<SymbolView> ReelBase::MakeView(uint8_t gameId, Ref<Blueprint> blueprint, Handle<Node> parent) {
    if (!blueprint) {
        Log(LogTypeEx::Error, "Instantiate failed!!");
        return nullptr;
    }
    // Kept inactive while the view is attached and told its game. Turning it on is left to others,
    // as MakeOverlaySymbolView does.
    const Handle<Node> instance = blueprint->InstantiateInactive(parent);
    instance->name = blueprint->name;
    instance->set_localPosition({});
    instance->set_localRotation({});
    const Handle<SymbolView> view = AttachView(instance);
    view->SetSymbolView(gameId);
    return view;
}

void ReelBase::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    for (const Ref<SymbolBase>& cell : symbols) {
        // With 5 cells and 10 keys this makes 50 views. A key without a blueprint gets none, so
        // later lookups by key must allow for null.
        for (const uint8_t key : usingSybmolKeys) {
            const Ref<Blueprint> blueprint = blueprints.GetOr(key);
            if (!blueprint) continue;
            const Handle<SymbolView> view = MakeView(gameId, blueprint, root);
            cell->AddView(key, view, uiPanel->depth(), uiPanel->sortingLayerName());
            if (Utils::IsExceptionSortingOrder(gameId)) view->ResetExceptionSortingOrderComponent(uiPanel);
        }
    }
    MakeOverlaySymbolView(gameId, blueprints);
}

void ReelBase::SetOverlaySymbol() {
    if (overlaySymbolKey == 0) return;
    overlayRoot = root->FindChild("Symbol_Overlay");
    if (!overlayRoot) return;
    // Starts from a real cell, not from 0, since all the heights may be negative. With cells at
    // 200, 0 and -200 and a spacing of 200, the overlay goes to 400.
    float highest = GetSymbol(0)->root->localPosition().y;
    for (const Ref<SymbolBase>& cell : symbols) highest = std::max(highest, cell->root->localPosition().y);
    highestPosition = {0, highest + symbolSpacing};
    overlayRoot->set_localPosition(highestPosition);
    overlaySymbol = New<SymbolBase>(overlayRoot);
}

void ReelBase::MakeOverlaySymbolView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    const Ref<Blueprint> blueprint = blueprints.GetOr(overlaySymbolKey);
    // The blueprint is checked first because MakeView returns null without one, and its result is
    // used at once.
    if (overlayRoot && blueprint) MakeView(gameId, blueprint, overlayRoot)->node()->SetActive(true);
}

void ReelBase::MakeOverlaySymbolsView(uint8_t gameId, Handle<UxPanel> overlayPanel, uint8_t symbolKey,
                                      Ref<Blueprint> blueprint, int count) {
    for (int n = 0; n < count; ++n) {
        // Cells are kept from call to call, so a second key adds its views to the same cells. With
        // 3 cells made and a count of 5, only cells 3 and 4 are new, and each needs a reel symbol
        // of the same index.
        if (n == std::ssize(overlaySymbols)) {
            const Handle<Node> node =
                Node::Create(Format("OverlaySymbol{0}-{1}", index, n), overlayPanel->node());
            // The node hangs under the overlay panel and not under the reel, so the symbol's
            // position is copied over once, when the cell is made.
            node->set_position(symbols.at(n)->GetPosition());
            overlaySymbols.push_back(New<SymbolBase>(node));
        }
        const Ref<SymbolBase> cell = overlaySymbols[n];
        if (const Handle<SymbolView> view = MakeView(gameId, blueprint, cell->root)) {
            cell->AddView(symbolKey, view, uiPanel->depth(), uiPanel->sortingLayerName());
        }
    }
}

void ReelBase::ShowOverlaySymbol(int symbolIndex, uint8_t symbolKey, std::string_view animationType) {
    const Ref<SymbolBase> cell = overlaySymbols.at(symbolIndex);
    cell->root->SetActive(true);
    cell->SetViewByKey(symbolKey, animationType);
}

void ReelBase::HideOverlaySymbols() {
    for (const Ref<SymbolBase>& cell : overlaySymbols) cell->root->SetActive(false);
}

void ReelBase::SetSpinStopDepth() {
    if (!SlotRoomRules::Of(game_).landingDepths) return;
    for (int row = 0; row < symbolCount(); ++row) {
        if (const Handle<SymbolView> view = GetSymbol(row)->currentView()) view->SetSpinStopDepth(row);
    }
}

void ReelBase::SetSpriteDepth(uint8_t key, int depth) {
    if (!IsUsingSybmolKey(key)) return;
    for (const Ref<SymbolBase>& cell : symbols) {
        const Handle<SymbolView> view = cell->GetSymbolView(key);
        if (!view) continue;
        view->spriteDepth = depth;
        view->SetSpinStopDepth(0);
        // Depth 2 adds 100 sorting orders. Views that have entries in their own sort list are left
        // out, here and in ResetExceptionSortingOrder.
        if (view->lst_sort.empty()) view->ExceptionSortingOrderAddDepth(depth * kSortingOrdersPerDepth);
    }
}

void ReelBase::ResetExceptionSortingOrder() {
    for (const Ref<SymbolBase>& cell : symbols) {
        for (const uint8_t key : usingSybmolKeys) {
            const Handle<SymbolView> view = cell->GetSymbolView(key);
            if (view && view->lst_sort.empty()) view->ResetExceptionSortingOrderComponent(uiPanel);
        }
    }
}

void ReelBase::SetSymbolSortingLayerName(std::string_view layerName) {
    for (const Ref<SymbolBase>& cell : symbols) cell->SetAllSymbolSortingLayerName(layerName);
}
