/*
 * Builds a reel with a tall wild and decides when its result lands off by a nudge. Init registers
 * the wild as a long symbol, MakeAllSymbolsView picks its blueprint by reel, and
 * PushSymbolKeysForSkipAndStop draws the nudge if the result holds it. A nudge count other than
 * zero also makes GenerateRandomSymbolKeyWhileSpinning keep a fixed list of keys out of the
 * fillers.
 */
#include "slot/machines/reel_rio_carnival.h"

#include "flow/content/content_pack_manager.h"
#include "model/tables/machine_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/symbol_view.h"

namespace {

constexpr int kExceptionOrderPerCell = 10;

}  // namespace

ReelRioCarnival::ReelRioCarnival() : arrAddtionalIgnoreList{1, 2, 10, 11} {}

void ReelRioCarnival::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                           Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    // This has to come before the base call, which takes the config by move and leaves the
    // parameter unusable.
    if (symbolConfig->EXWILD != 0 && symbolInfos.contains(symbolConfig->EXWILD))
        AddLongSymbols(symbolConfig->EXWILD);
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
}

void ReelRioCarnival::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    const std::string pack = ContentPackNames::Blueprint(gameId);
    m_ExpendingWildSymbol_Blue = ContentPackManager::LoadAsset<Blueprint>(pack, kBlueWild);
    m_ExpendingWildSymbol_Green = ContentPackManager::LoadAsset<Blueprint>(pack, kGreenWild);
    for (int n = 0; n < symbolCount(); ++n) {
        const Ref<SymbolBase>& cell = symbols[n];
        for (const uint8_t key : usingSybmolKeys) {
            Ref<Blueprint> blueprint = blueprints.GetOr(key);
            // Reels 0 and 3 take the blue wild and reels 1 and 4 the green one, while reel 2 keeps
            // the blueprint from the table. A key left without a blueprint gets no view.
            if (key == kWildKey && (index == 0 || index == 3)) blueprint = m_ExpendingWildSymbol_Blue;
            if (key == kWildKey && (index == 1 || index == 4)) blueprint = m_ExpendingWildSymbol_Green;
            if (!blueprint) continue;
            const Handle<SymbolView> view = MakeView(gameId, blueprint, root);
            if (!view) continue;
            cell->AddView(key, view, uiPanel->depth(), uiPanel->sortingLayerName());
            // The offset grows with the cell, so cell 2 gets 20 and these two keys sort apart from
            // their neighbours.
            if (key == 1 || key == 2) view->AddExceptionSortingOrderComponent(kExceptionOrderPerCell * n);
            view->ResetExceptionSortingOrderComponent(root, 0);
        }
    }
}

// Unlike the other reels, nothing around the wild is cleared, and no blanks are laid.
void ReelRioCarnival::PushSymbolKeysForSkipAndStop() {
    const uint8_t wild = symbolConfig->EXWILD;
    if (wild != 0 && symbolInfos.contains(wild) && std::ranges::count(symbolKeysForSkipAndStop, wild) > 0)
        nudgeCount = DrawNudge(shouldSkip);
    PushNudgedResult();
}

uint8_t ReelRioCarnival::GenerateRandomSymbolKeyWhileSpinning(int leftCount) {
    // With a long symbol size of 3, a leftCount of 1 or 2 is near the result; 0, the default, is
    // not.
    const bool isNearResult = leftCount != 0 && !longSymbols.empty() && leftCount < LONG_SYMBOL_SIZE;
    const bool keepsOut = isNearResult || nudgeCount != 0;
    return GenerateRandomSymbolKey(symbolKeyToReplaceWhenFreeSpin(), symbolReplacingProbability,
                                   keepsOut ? arrAddtionalIgnoreList : SymbolKeys{});
}

void ReelRioCarnival::DestroySceneNode() {
    m_ExpendingWildSymbol_Blue = nullptr;
    m_ExpendingWildSymbol_Green = nullptr;
    ReelBase::DestroySceneNode();
}
