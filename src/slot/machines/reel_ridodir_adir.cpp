/*
 * Runs the jewels of a respin reel: which of the two jewel keys a cell shows, what value it
 * carries, and how cells behave while jewels are held. SetSymbolKey gives a jewel a drawn value,
 * and SetBucksSymbolPacketData overrides it with the server's, switching the drawing off
 * meanwhile. In a respin CoSpinRevealResult brings the cells in itself and notes those that land
 * under held jewels; OnSpinStopped then turns these into jewels. The view shows a value by
 * switching on one display in each box and writing the money on the labels.
 */
#include "slot/machines/reel_ridodir_adir.h"

#include "flow/content/content_pack_manager.h"
#include "framework/utils/money.h"
#include "framework/utils/sorting.h"
#include "platform/core/random.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/ridodir_adir_hold_data.h"
#include "slot/machines/slot_ridodir_adir.h"
#include "slot/room/slot_controller.h"

REGISTER_COMPONENT(SymbolViewRidodirAdir);

namespace {

using namespace RidodirAdirRules;
using namespace SYMBOL_ANIMATION_TYPE;

// The four boxes of a jewel, in the order of its labels.
constexpr std::string_view kBoxes[] = {"default/box/cb_font_box", "paybox/ScatterBucks_box/box/cb_font_box",
                                       "appear/box/cb_font_box", "hold/box/cb_font_box"};
// Child k of a box is filed under the k-th key here, so this order has to match the order of the
// children in the jewel blueprints.
constexpr int kDisplayKeys[] = {0, 10, 25, 50};

}  // namespace

void SymbolViewRidodirAdir::SetSymbolView(uint8_t gameId, int startSortingOrder) {
    SymbolView::SetSymbolView(gameId, startSortingOrder);
    // Views of other symbols leave with no labels, which is what isBucks() tests. Clearing before
    // the loop keeps a second call from doubling the entries.
    if (node()->name != kBucksRed && node()->name != kBucksGold) return;
    txt_Bucks_Money_Labels.clear();
    dic_Buck_Pay_Display.clear();
    for (const std::string_view path : kBoxes) {
        const Handle<Node> box = node()->Get(path);
        txt_Bucks_Money_Labels.push_back(box->Get<UxLabel>("Label"));
        for (int k = 0; k < std::ssize(kDisplayKeys); ++k)
            dic_Buck_Pay_Display[kDisplayKeys[k]].push_back(box->Child(k));
    }
}

void SymbolViewRidodirAdir::SetBuckPay(int32_t multiplier) {
    if (!isBucks()) return;
    bucks_multi = multiplier;
    for (const auto& [key, nodes] : dic_Buck_Pay_Display) {
        for (const Handle<Node>& display : nodes) display->SetActive(false);
    }
    // DisplayKeyOf has to give one of the four keys, since at() throws on any other. The loop
    // above has switched the displays off, so one face is left on in each box.
    for (const Handle<Node>& display : dic_Buck_Pay_Display.at(DisplayKeyOf(multiplier)))
        display->SetActive(true);
    SetBucksLabel();
}

void SymbolViewRidodirAdir::SetBucksLabel() {
    // The bet is read at the call, so the text keeps its amount until the next one. A bet of 200
    // and a value of 8 give 1600.
    const BigInteger amount = SlotController::instance()->_betMoney * bucks_multi;
    for (const Handle<UxLabel>& label : txt_Bucks_Money_Labels)
        label->set_text(Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_SHORT));
}

void ReelRidodirAdir::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                           Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
    isRandomBucks = true;
}

Handle<SymbolView> ReelRidodirAdir::AttachView(Handle<Node> instance) {
    return instance->GetOrAddComponent<SymbolViewRidodirAdir>();
}

// Every cell has a view of the gold jewel besides those of its keys: a red one that the server values below 8
// bets turns gold.
void ReelRidodirAdir::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    const std::string pack = ContentPackNames::Blueprint(static_cast<SLOT_GAME_ID>(gameId));
    const Ref<Blueprint> gold =
        ContentPackManager::LoadAsset<Blueprint>(pack, SymbolViewRidodirAdir::kBucksGold);
    const auto add = [&](const Ref<SymbolBase>& cell, uint8_t key, const Ref<Blueprint>& blueprint) {
        const Handle<SymbolView> view = MakeView(gameId, blueprint, root);
        if (!view) return;
        cell->AddView(key, view, uiPanel->depth(), uiPanel->sortingLayerName());
        if (Utils::IsExceptionSortingOrder(gameId)) view->ResetExceptionSortingOrderComponent(uiPanel, 0);
    };
    for (const Ref<SymbolBase>& cell : symbols) {
        for (const uint8_t key : usingSybmolKeys) {
            if (const Ref<Blueprint> blueprint = blueprints.GetOr(key)) add(cell, key, blueprint);
        }
        if (gold) add(cell, KEY_BUCKS2, gold);
    }
}

bool ReelRidodirAdir::InitSymbolKeys(SymbolKeys keys) {
    if (keys.empty()) {
        Log(LogTypeEx::Error, "symbolKeysForSkipAndStop is null!!");
        return false;
    }
    symbolKeysForSkipAndStop = keys;
    for (int i = 0; i < symbolCount() && i < std::ssize(keys); ++i) {
        SetSymbolKey(symbols[i], keys[i]);
        // This tests the key asked for, not the one shown, because SetSymbolKey may already have
        // turned the cell gold. Cells outside the payline rows keep their drawn value.
        if (keys[i] == KEY_BUCKS1 && i < symbolCountForPayline)
            SetBucksSymbolPacketData(symbols[i], i, DEFAULT);
    }
    return true;
}

void ReelRidodirAdir::SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType) {
    int32_t drawn = 0;
    if (key == KEY_BUCKS1 && isRandomBucks) {
        // With 8 as the first red value, a drawn 5 changes the key to gold and a drawn 10 leaves
        // it red. The value waits in `drawn` until the base call has put the matching view in
        // place.
        drawn = bucks_multi.at(Random::Range(0, kRandomValues));
        if (drawn < kFirstRedValue) key = KEY_BUCKS2;
    }
    if (slot && slot->isSlotRespin()) {
        // In a respin a scatter gives way to a random symbol, and a jewel asked to dim stays in
        // its default state.
        if (!IsBucks(key) && key == KEY_SCATTER) key = static_cast<uint8_t>(Random::Range(1, KEY_WILD));
        if (IsBucks(key) && animationType == DISABLED) animationType = DEFAULT;
    }
    ReelBase::SetSymbolKey(cell, key, animationType);
    if (drawn == 0) return;
    if (const auto view = cell->currentView().As<SymbolViewRidodirAdir>()) view->SetBuckPay(drawn);
}

void ReelRidodirAdir::SetBucksSymbolPacketData(Ref<SymbolBase> cell, int row,
                                               std::string_view animationType) {
    const int32_t multiplier = slot->GetMultiBucks(index, row);
    // Below 1 there is no server value for this place, and the cell keeps what it shows. Leaving
    // here also keeps the flag below untouched.
    if (multiplier < 1) return;
    // With drawing still on, a switch to KEY_BUCKS1 would draw a new value, and a low one would
    // turn the cell straight back to gold.
    isRandomBucks = false;
    if (multiplier >= kFirstRedValue && cell->keyOfCurrentView() == KEY_BUCKS2)
        SetSymbolKey(cell, KEY_BUCKS1, animationType);
    else if (multiplier < kFirstRedValue && cell->keyOfCurrentView() == KEY_BUCKS1)
        SetSymbolKey(cell, KEY_BUCKS2, animationType);
    if (const auto view = cell->currentView().As<SymbolViewRidodirAdir>()) view->SetBuckPay(multiplier);
    isRandomBucks = true;
}

// While jewels are held, the symbols that land dim under the board, and each jewel takes its value as it
// comes into view. The last respin of a series lands the server's own jewels where they are held: those come
// in as ordinary symbols, as under any held jewel, lest each be seen beside its held copy until it rests.
Routine ReelRidodirAdir::CoSpinRevealResult() {
    jewelsUnderHeld_.clear();
    if (!slot->isSlotRespin()) {
        co_yield ReelBase::CoSpinRevealResult();
        co_return;
    }
    const std::string type(slot->isRespinEff() ? DEFAULT : DISABLED);
    const HoldGrid& grid = slot->holdBoard()->grid();
    const int remain = std::max(nudgeCount, 0);
    int placed = 0;
    while (!IsArrivedAtTheEndOfBuffer(remain)) {
        MoveAllSymbols();
        // One frame's movement can carry several cells past the bottom, so they are wrapped until
        // none is left outside. The end is tested again each time, lest the reel run on past the
        // result.
        while (!IsArrivedAtTheEndOfBuffer(remain) && HasOutsideOfBottom()) {
            MoveBottomToTop(type);
            if (placed < symbolCountForPayline) {
                const Ref<SymbolBase> top = symbols.at(topIndex());
                // Cells enter at the top, so the lowest row comes first: with 3 payline rows,
                // placed values of 0, 1 and 2 give rows 2, 1 and 0.
                const int row = symbolCountForPayline - 1 - placed;
                if (IsBucks(top->keyOfCurrentView()) && slot->holdBoard()->IsHeld(grid.Place(index, row))) {
                    SetSymbolKey(top, static_cast<uint8_t>(Random::Range(1, KEY_WILD)), type);
                    jewelsUnderHeld_.emplace_back(top, row);
                } else if (IsBucks(top->keyOfCurrentView())) {
                    SetBucksSymbolPacketData(top, row, type);
                }
            }
            ++placed;
        }
        co_yield NextFrame;
    }
    StartAnimationAllSymbols(type);
}

void ReelRidodirAdir::OnSpinStopped() {
    // The exchange empties the list before the cells are changed. For each cell the first call may
    // draw a value, which the second replaces with the server's. The base handler runs last, when
    // the jewels are already in place.
    for (const auto& [cell, row] : std::exchange(jewelsUnderHeld_, {})) {
        SetSymbolKey(cell, KEY_BUCKS1, DEFAULT);
        SetBucksSymbolPacketData(cell, row, DEFAULT);
    }
    ReelBase::OnSpinStopped();
}

void ReelRidodirAdir::StartAnimationAllSymbols(std::string_view type) {
    if (type.empty()) return;
    if (!slot->isSlotRespin()) return ReelBase::StartAnimationAllSymbols(type);
    for (const Ref<SymbolBase>& cell : symbols) {
        // Jewels keep their default state while the symbols around them dim.
        cell->StartAnimation(IsBucks(cell->keyOfCurrentView()) && type == DISABLED ? DEFAULT : type);
    }
}
