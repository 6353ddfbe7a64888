/*
 * Builds the views of a reel with knights of four cells and scatters that have their own panels.
 * Init takes the machine from the room and registers the long keys before the base sets up the
 * reel. MakeAllSymbolsView then fills the cells, and it and the overlay both pass through
 * AddUIPanel, which draws depths from a counter shared by the reels.
 */
#include "slot/machines/reel_derevu_rereru.h"

#include "flow/content/content_pack_manager.h"
#include "framework/utils/sorting.h"
#include "model/tables/machine_records.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/room/slot_controller.h"

namespace {

// The guide lines' panel of the machine, whose order the scatters keep below.
constexpr std::string_view kGuideLinePanel = "Anchor/Root/GuidelinePanel";
constexpr int kBelowGuideLines = 99;

}  // namespace

void ReelDerevuRereru::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                            Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    slot = SlotController::instance()->_slot;
    for (const uint8_t key : symbolConfig->NUDGE_LIST) {
        // A nudge key that symbolInfos does not know is not registered as long.
        if (symbolInfos.contains(key)) AddLongSymbols(key);
    }
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
    // Set after the base Init, so four cells hold whatever the base leaves here.
    longSymbolSize = kKnightSize;
}

void ReelDerevuRereru::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    // The silver knight has one blueprint per reel: the reel with index 0 loads
    // Derevurereru_Knight_1, the next Derevurereru_Knight_2. If it does not load, the cells get no
    // silver knight, as the shared blueprints are not tried for this key.
    const Ref<Blueprint> silverKnight = ContentPackManager::LoadAsset<Blueprint>(
        ContentPackNames::Blueprint(gameId), Format("Derevurereru_Knight_{0}", index + 1));
    for (const Ref<SymbolBase>& cell : symbols) {
        for (const uint8_t key : usingSybmolKeys) {
            const Ref<Blueprint> blueprint = key == ID_SILVER_KNIGHT ? silverKnight : blueprints.GetOr(key);
            if (!blueprint) continue;
            const Handle<SymbolView> view = MakeView(gameId, blueprint, root);
            if (!view) continue;
            cell->AddView(key, view, uiPanel->depth(), uiPanel->sortingLayerName());
            if (key == ID_GOLD_KNIGHT || key == ID_SILVER_KNIGHT) view->spriteDepth = 1;
            if (key == ID_SCATTER) AddUIPanel(view->node());
            if (Utils::IsExceptionSortingOrder(gameId)) view->ResetExceptionSortingOrderComponent(root);
        }
    }
    MakeOverlaySymbolView(gameId, blueprints);
}

void ReelDerevuRereru::MakeOverlaySymbolView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    // An overlaySymbolKey of 0 means that the reel has no overlay symbol.
    const Ref<Blueprint> blueprint = overlaySymbolKey != 0 ? blueprints.GetOr(overlaySymbolKey) : nullptr;
    if (!overlayRoot || !blueprint) return;
    if (const Handle<SymbolView> view = MakeView(gameId, blueprint, overlayRoot)) {
        view->node()->set_localPosition({0, 0, 0});
        AddUIPanel(view->node());
    }
}

void ReelDerevuRereru::AddUIPanel(Handle<Node> symbol) {
    // A panel already on the node is reused, so a blueprint may bring its own.
    Handle<UxPanel> panel = symbol->GetComponent<UxPanel>();
    if (!panel) panel = symbol->AddComponent<UxPanel>();
    panel->set_sortingLayerName("GAME");
    // The counter is static, so scatters on different reels get different depths too: 0, 1, 2 and
    // so on after ResetScattersDepth.
    panel->set_depth(scatter_depth++);
    const Handle<UxPanel> guideLines = slot ? slot->node()->Get<UxPanel>(kGuideLinePanel) : nullptr;
    // With the guide lines at order 120 the scatter gets 21; without a machine or its panel the
    // base is 0 and the scatter gets -99.
    panel->set_sortingOrder((guideLines ? guideLines->sortingOrder() : 0) - kBelowGuideLines);
}
