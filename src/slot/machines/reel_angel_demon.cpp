/*
 * Handles big wilds that land off their rows and slide in, and the wings that go with them. Init
 * registers the long keys, which the filler draw consults while the reel spins.
 * PushSymbolKeysForSkipAndStop may draw nudgeCount, and this one value then steers both the
 * fillers and the length of PlayNudgeWildEffect, so it has to be set before the slide.
 */
#include "slot/machines/reel_angel_demon.h"

#include <ranges>

#include "framework/utils/sorting.h"
#include "model/tables/machine_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/symbol_view.h"

namespace {

// In seconds.
constexpr float kNudgeBase = 0.2f;
constexpr float kNudgePerRow = 0.1f;

}  // namespace

ReelAngelDemon::ReelAngelDemon() : arrAddtionalIgnoreList{1, 2, ID_ANGEL_WING, ID_DEMON_WING} {}

void ReelAngelDemon::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                          Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    // EXWILD 0 means that the machine has no such key. It is read here because symbolConfig is
    // moved away in the base call below.
    if (symbolConfig->EXWILD != 0) AddLongSymbols(symbolConfig->EXWILD);
    AddLongSymbols(ID_ANGEL_EXWILD);
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
}

uint8_t ReelAngelDemon::GenerateRandomSymbolKeyWhileSpinning(int leftCount) {
    // A leftCount of 0 does not count as near the result; otherwise the ignore list applies once
    // fewer cells are left than a long symbol fills.
    const bool isNearResult = leftCount != 0 && !longSymbols.empty() && leftCount < LONG_SYMBOL_SIZE;
    const bool keepsWingsOff = isNearResult || nudgeCount != 0;
    return GenerateRandomSymbolKey(symbolKeyToReplaceWhenFreeSpin(), symbolReplacingProbability,
                                   keepsWingsOff ? arrAddtionalIgnoreList : SymbolKeys{});
}

float ReelAngelDemon::NudgeSeconds(int nudgeCount) {
    // The direction does not matter: a nudge of 2 or of -2 rows takes 2 * 0.1 + 0.2 = 0.4 seconds.
    return std::abs(nudgeCount) * kNudgePerRow + kNudgeBase;
}

void ReelAngelDemon::PushSymbolKeysForSkipAndStop() {
    const uint8_t wild = symbolConfig->EXWILD;
    // Only a result that contains the big wild draws a nudge; without one, nudgeCount stays as it
    // was. The draw comes before PushNudgedResult, which runs in both cases.
    if (wild != 0 && std::ranges::count(symbolKeysForSkipAndStop, wild) > 0)
        nudgeCount = DrawNudge(shouldSkip);
    PushNudgedResult();
}

Routine ReelAngelDemon::PlayNudgeWildEffect() {
    co_yield Nudge(NudgeSeconds(nudgeCount));
}

// No overlay views: every cell has a view for each key that the reel uses, and one of the demon's big wild
// besides, so that any reel can show it.
void ReelAngelDemon::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    // Gives null when the key has no blueprint or no view could be made, and the cell then simply
    // lacks that key.
    const auto addView = [&](const Ref<SymbolBase>& cell, uint8_t key) -> Handle<SymbolView> {
        const Ref<Blueprint> blueprint = blueprints.GetOr(key);
        if (!blueprint) return nullptr;
        const Handle<SymbolView> view = MakeView(gameId, blueprint, root);
        if (!view) return nullptr;
        cell->AddView(key, view, uiPanel->depth(), uiPanel->sortingLayerName());
        return view;
    };
    for (const Ref<SymbolBase>& cell : symbols) {
        for (const uint8_t key : usingSybmolKeys) {
            const Handle<SymbolView> view = addView(cell, key);
            if (!view) continue;
            // Wings get depth 1, set apart from the other views, which keep the depth they were
            // made with.
            if (key == ID_ANGEL_WING || key == ID_DEMON_WING) view->spriteDepth = 1;
            if (Utils::IsExceptionSortingOrder(gameId)) view->ResetExceptionSortingOrderComponent(root);
        }
        // Skipped when the reel uses this key anyway, since the loop above has then added its view
        // and a second one would be made for the same key.
        if (!IsUsingSybmolKey(ID_ANGEL_WILD)) {
            const Handle<SymbolView> view = addView(cell, ID_ANGEL_WILD);
            if (view && Utils::IsExceptionSortingOrder(gameId))
                view->ResetExceptionSortingOrderComponent(root);
        }
    }
}
