/*
 * Holds the cells of one reel and changes what they show. Init collects the cells from the scene
 * and starts the state machine; after that, rows are mapped onto the list of cells through
 * `topIndex_`, so the list can stay as it is while the top moves. Methods that take a row go
 * through this mapping, while those that take a cell index address the list directly. Terminate
 * stops the state machine, and DestroySceneNode also takes down the nodes.
 */
#include "slot/engine/reel_base.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/scene_tree.h"
#include "model/db.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/core/checked.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"

using SYMBOL_ANIMATION_TYPE::DEFAULT;

namespace {

constexpr std::string_view kEffectPack = "slot/common/blueprints";
constexpr float kChangeEffectSeconds = 3;

}  // namespace

// The game number comes from the answer to entering the room, so that answer has to be stored
// before a reel is made.
ReelBase::ReelBase()
    : BaseLog("reel"), game_(static_cast<SLOT_GAME_ID>(DB::Packet().enterSlotRoomAck.value()->m_nGameNo)) {
    // The table's `column` is used as the number of rows that GetPayLineSymbolCount looks through.
    symbolCountForPayline = DB::Table().slotGames[static_cast<uint8_t>(game_)]->column;
}

void ReelBase::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                    Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    SetName(node->name);
    this->index = index;
    this->symbolInfos = symbolInfos;
    this->symbolConfig = symbolConfig;
    // The configuration has to be stored by now, since this line and EMPTY() below read it.
    if (symbolConfig->LONG_SCATTER) AddLongSymbols(symbolConfig->SCATTER);
    usingSybmolKeys = reelConfig.usingSymbols.at(index);
    ignoreSymbolsWhenFreeSpin = reelConfig.ignoreSymbolsWhenFreeSpin;
    ignoreSymbolsWhenNormalSpin = reelConfig.ignoreSymbolsWhenNormalSpin;
    // Replaces any alignment set earlier, so SetStopAlignmentType has to be called after Init.
    stopAlignmentType = EMPTY() == 0 ? REEL_STOP_ALIGNMENT_TYPE::BOTTOM : REEL_STOP_ALIGNMENT_TYPE::CENTER;

    root = node;
    uiPanel = node->GetComponent<UxPanel>();
    if (!uiPanel) uiPanel = Utils::GetComponent<UxPanel>(node->parent());
    // The number of cells found so far names the next child, so the search ends at the first
    // missing number: Symbol_0, Symbol_1 and Symbol_3 give two cells.
    while (const Handle<Node> cell = node->FindChild(Format("Symbol_{0}", symbols.size()))) {
        symbols.push_back(New<SymbolBase>(cell));
    }
    topIndex_ = 0;
    bottomIndex_ = symbolCount() - 1;

    fsm.AddState(STATE::READY_FOR_SPIN, {this, &ReelBase::StateReadyForSpin});
    fsm.AddState(STATE::SPIN_START, {this, &ReelBase::StateSpinStart});
    fsm.AddState(STATE::IN_SPINNING, {this, &ReelBase::StateInSpinning});
    fsm.AddState(STATE::SPIN_STOP, {this, &ReelBase::StateSpinStop});
    // All states are registered before the machine starts in the first of them.
    fsm.StartState(STATE::READY_FOR_SPIN);
}

void ReelBase::Terminate() {
    // The check allows a second call, such as the one from DestroySceneNode after an explicit
    // Terminate.
    if (fsm.isRunning()) fsm.Stop();
}

void ReelBase::DestroySceneNode() {
    Terminate();
    // The state machine and the tween are stopped before the nodes go, so that neither moves cells
    // that are already destroyed.
    tweenForAllSymbols.Kill();
    if (uiPanel) uiPanel->node()->Destroy();
    for (const Ref<SymbolBase>& cell : symbols) cell->DestroySceneNode();
    for (const Ref<SymbolBase>& cell : overlaySymbols) cell->DestroySceneNode();
    MarkDestroyed();
}

void ReelBase::SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE type, float y) {
    stopAlignmentType = type;
    position_center_start_y = y;
}

void ReelBase::AddLongSymbols(uint8_t key) {
    // A key is listed once, however often it is added.
    if (!IsLongSymbol(key)) longSymbols.push_back(key);
}

bool ReelBase::IsLongSymbol(uint8_t key) const {
    return std::ranges::count(longSymbols, key) > 0;
}

bool ReelBase::IsUsingSybmolKey(uint8_t key) const {
    return std::ranges::count(usingSybmolKeys, key) > 0;
}

uint8_t ReelBase::EMPTY() const {
    return symbolConfig->EMPTY;
}

void ReelBase::set_symbolSize(Vector2 size) {
    symbolSize_ = size;
    // Reaches the cells that exist now, so it has to come after Init has collected them.
    for (const Ref<SymbolBase>& cell : symbols) cell->symbolSize = size;
}

void ReelBase::set_symbolHalfSize(Vector2 size) {
    symbolHalfSize_ = size;
    for (const Ref<SymbolBase>& cell : symbols) cell->symbolHalfSize = size;
}

void ReelBase::set_topIndex(int listIndex) {
    // An index outside the list is ignored without notice, and the old one stays.
    if (listIndex >= 0 && listIndex < symbolCount()) topIndex_ = listIndex;
}

void ReelBase::set_bottomIndex(int listIndex) {
    if (listIndex >= 0 && listIndex < symbolCount()) bottomIndex_ = listIndex;
}

int ReelBase::CalcSymbolIndex(int row) const {
    // Rows wrap around the end of the list: with 6 cells and the top at 4, row 3 is cell (3 + 4)
    // mod 6 = 1.
    return CheckedModulo(row + topIndex_, symbolCount());
}

int ReelBase::GetPayLineSymbolCount(int row, uint8_t key) const {
    int count = 0;
    // `row` is the first row looked at. With 3 paying rows and `row` 2, rows 2, 3 and 4 are
    // counted.
    for (int i = 0; i < symbolCountForPayline; ++i) count += GetPayLineSymbolIndexCount(row + i, key);
    return count;
}

int ReelBase::GetPayLineSymbolIndexCount(int row, uint8_t key) const {
    return GetSymbol(row)->keyOfCurrentView() == key ? 1 : 0;
}

std::vector<Vector3> ReelBase::GetSymbolPositions(int row, uint8_t key) const {
    std::vector<Vector3> positions;
    // Goes on to the reel's last row, beyond the rows that GetPayLineSymbolCount covers.
    for (; row < symbolCount(); ++row) {
        const Ref<SymbolBase> cell = GetSymbol(row);
        if (cell->keyOfCurrentView() == key) positions.push_back(cell->GetPosition());
    }
    return positions;
}

void ReelBase::SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType) {
    cell->SetViewByKey(key, animationType);
}

void ReelBase::CoercionSetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType) {
    cell->CoercionSetViewByKey(key, animationType);
}

void ReelBase::SetReelByKey(uint8_t key) {
    // Covers the whole list, whichever cells are in the result, and starts the default animation
    // on each.
    for (const Ref<SymbolBase>& cell : symbols) {
        cell->SetViewByKey(key);
        cell->StartAnimation(DEFAULT);
    }
}

void ReelBase::CoercionSetViewByKey(uint8_t key) {
    for (int cellIndex = 0; cellIndex < symbolCount(); ++cellIndex) CoercionSetViewByKey(key, cellIndex);
}

void ReelBase::CoercionSetViewByKey(uint8_t key, int cellIndex, std::string_view animationType) {
    // `cellIndex` is a place in the list and not a row: with the top at 4, index 0 is not the
    // first row. An index outside the list throws.
    const Ref<SymbolBase> cell = symbols.at(cellIndex);
    cell->CoercionSetViewByKey(key);
    cell->StartAnimation(animationType);
}

bool ReelBase::ChangeToSymbol(uint8_t currentSymbolKey, uint8_t changeSymbolKey, int lengthFromTop,
                              std::string_view effectName, std::string_view soundName) {
    bool hasChanged = false;
    for (int row = lengthFromTop; row < symbolCount(); ++row) {
        if (GetSymbol(row)->keyOfCurrentView() != currentSymbolKey) continue;
        // Played at the first cell that changes, so several changes on one reel sound once, and a
        // reel without the symbol stays silent.
        if (!hasChanged && !soundName.empty()) SoundController::instance()->PlaySFX(soundName);
        hasChanged = true;
        ChangeSymbolAtIndex(row, changeSymbolKey, effectName);
    }
    return hasChanged;
}

void ReelBase::ChangeSymbolAtIndex(int row, uint8_t changeSymbolKey, std::string_view effectName) {
    const Ref<SymbolBase> cell = GetSymbol(row);
    // If the blueprint cannot be loaded, just the effect is missing; the symbol still changes
    // below.
    if (const auto blueprint = ContentPackManager::LoadAsset<Blueprint>(kEffectPack, effectName)) {
        const Handle<Node> effect = blueprint->Instantiate(cell->root);
        // The effect hangs under the cell's root, so a zero position and a scale of one fit it to
        // the cell.
        effect->set_localPosition({});
        effect->set_localScale({1, 1, 1});
        // The effect removes itself after 3 seconds, while the symbol underneath changes at once.
        effect->DestroyAfter(kChangeEffectSeconds);
    }
    SetSymbolKey(cell, changeSymbolKey, DEFAULT);
}

void ReelBase::StartAnimationAllSymbols(std::string_view type) {
    // Runs over `symbols` alone; the cells in `overlaySymbols` are left as they are, as in the two
    // methods below.
    for (const Ref<SymbolBase>& cell : symbols) cell->StartAnimation(type);
}

void ReelBase::StopAllAnimation() {
    for (const Ref<SymbolBase>& cell : symbols) cell->StopAllAnimation();
}

void ReelBase::SetVisibleNudgeWildBg(bool visible, bool play) {
    for (const Ref<SymbolBase>& cell : symbols) cell->SetVisibleNudgeWildBg(visible, play);
}
