/*
 * Feeds a reel's symbol buffer so that in free spins a wild among the fillers grows into a run as
 * long as the payline rows. Init picks the key and length of that run, MoveBottomToTop counts the
 * cells from its first wild on, and PushNextSymbolKeyWhenSpinning reads the count to repeat the
 * wild or draw afresh. At a stop, the result keys are rewritten if a flight targets this reel,
 * then loaded into the buffer. Without a main machine the runs and the rewriting stay off.
 */
#include "slot/machines/reel_god_of_thunder.h"

#include <ranges>

#include "model/tables/machine_records.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/slot_god_of_thunder.h"
#include "slot/room/slot_controller.h"

namespace {

// Under the guide lines of the main machine.
constexpr int kBelowGuideLines = 99;

}  // namespace

void ReelGodOfThunder::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                            Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    // The base call takes the config by move, so from here on only the member may be read, not the
    // parameter.
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
    if (const auto room = SlotController::instance()) mainSlot = room->_slot.As<SlotGodOfThunder>();
    const SlotSymbolConfig& config = *this->symbolConfig;
    if (mainSlot && config.EXWILD != 0 && this->symbolInfos.contains(config.WILD)) {
        bundleKey = config.WILD;
        bundleSize = mainSlot->PaylineSymbolCount;
    }
}

void ReelGodOfThunder::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    ReelBase::MakeAllSymbolsView(gameId, blueprints);
    const uint8_t scatter = symbolConfig->SCATTER;
    if (scatter == 0) return;
    for (const Ref<SymbolBase>& cell : symbols) {
        if (const Handle<SymbolView> view = cell->GetSymbolView(scatter)) AddUIPanel(view->node());
    }
}

void ReelGodOfThunder::AddUIPanel(Handle<Node> node) {
    if (!node) return;
    const Handle<UxPanel> panel = node->GetOrAddComponent<UxPanel>();
    panel->set_sortingLayerName("GAME");
    // The counter is static, so the depths go on rising from one reel to the next.
    panel->set_depth(scatter_depth++);
    if (mainSlot && mainSlot->guideLinePanel)
        panel->set_sortingOrder(mainSlot->guideLinePanel->sortingOrder() - kBelowGuideLines);
}

void ReelGodOfThunder::InitCloneWildPoints() {
    if (!mainSlot || symbolConfig->EXWILD == 0) return;
    for (const SlotGodOfThunder::CloneWildSet& record : mainSlot->cloneWildList) {
        for (const SlotGodOfThunder::IndexSet& target : record.targetIndexSets) {
            if (target.slotIndex != thisMiniSlotIndex || target.reelIndex != index) continue;
            const SymbolKeys excluded{symbolConfig->EXWILD, symbolConfig->WILD};
            // Both wild keys are excluded, so the flight finds ordinary symbols to turn. One
            // matching target is enough, hence the return after the first redraw.
            for (uint8_t& key : symbolKeysForSkipAndStop)
                key = GenerateRandomSymbolKey(symbolKeyToReplaceWhenFreeSpin(), symbolReplacingProbability,
                                              excluded);
            return;
        }
    }
}

void ReelGodOfThunder::PushSymbolKeysForSkipAndStop() {
    InitCloneWildPoints();
    // The keys go in back to front, followed by one filler. The list is cleared last because this
    // loop still reads it.
    for (const uint8_t key : symbolKeysForSkipAndStop | std::views::reverse) symbolKeyBuffer.Put(key);
    PushNextSymbolKeyWhenSpinning(1);
    symbolKeysForSkipAndStop.clear();
}

uint8_t ReelGodOfThunder::GenerateRandomSymbolKeyWhileSpinning(int /*leftCount*/) {
    return GenerateRandomSymbolKey(symbolKeyToReplaceWhenFreeSpin(), symbolReplacingProbability,
                                   {symbolConfig->EXWILD});
}

void ReelGodOfThunder::PushNextSymbolKeyWhenSpinning(int leftCount) {
    const uint8_t last = symbolKeyBuffer.Last();
    const bool isFree = mainSlot && mainSlot->isFreeSpin();
    // With a bundle of 3, the last key is repeated while the count is 1 or 2; the third cell sets
    // it back to 0 and drawing resumes.
    if (isFree && bundleKey != 0 && last == bundleKey && expandingChangeCount >= 1 &&
        expandingChangeCount < bundleSize) {
        symbolKeyBuffer.Put(last);
    } else {
        symbolKeyBuffer.Put(GenerateRandomSymbolKeyWhileSpinning(leftCount));
    }
}

void ReelGodOfThunder::MoveBottomToTop(std::string_view animationType) {
    const uint8_t key = WrapBottomCell(animationType);
    // A wild that passes as a filler is followed by a reel's height of them.
    if (expandingChangeCount == 0) {
        if (bundleKey != 0 && key == bundleKey) expandingChangeCount = 1;
    } else if (++expandingChangeCount >= bundleSize) {
        expandingChangeCount = 0;
    }
}
