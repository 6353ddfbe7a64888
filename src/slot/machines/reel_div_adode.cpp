/*
 * Runs a reel whose vehicles and wilds span several cells, each cell showing the slice given by
 * its expandingIndex, with 0 at the bottom. Cells that wrap to the top build a symbol upwards,
 * with expandingChangeCount and m_changeSymbolKey carrying the unfinished one from wrap to wrap;
 * cells that wrap to the bottom take their slice from the neighbour above. m_oldTopIndex remembers
 * the cell with a wild's bottom slice, so that PlayNudgeWildEffect can switch its animation. The
 * free light is set again whenever a key or an animation is set for the cells, following
 * isFreeSpin.
 */
#include "slot/machines/reel_div_adode.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "model/tables/machine_records.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/tweens.h"

using SYMBOL_ANIMATION_TYPE::DEFAULT;
using SYMBOL_ANIMATION_TYPE::PAYLINE;

REGISTER_COMPONENT(SymbolViewDivAdode);

namespace {

// In seconds.
constexpr float kNudgeBaseSeconds = 0.5f;
constexpr float kNudgeSecondsPerRow = 0.25f;
constexpr float kAfterNudge = 0.5f;
// Cells wrap only once they are strictly outside, so the slide ends this much lower than its rows.
constexpr float kNudgeOvershoot = 0.1f;

// The place of the free light among a view's frames, by the name of the view.
struct FreeLightPlace {
    std::string_view view;
    bool isLong;
    // Counted over all frames of the view, so it depends on the name lists in FurtherFrames and
    // FurtherPartFrames. With three frames ahead of those, the heavy truck has "effect" at 3 and
    // "freelight" at 4; a name put in before "freelight" moves the index here.
    size_t index;
};
constexpr FreeLightPlace kFreeLights[] = {{"DivAdode_HeavyTruck", true, 4}, {"DivAdode_SchoolBus", true, 4},
                                          {"DivAdode_Wild", true, 5},       {"DivAdode_Limousine", true, 3},
                                          {"DivAdode_SUV", true, 3},        {"DivAdode_Scatter", false, 5}};
constexpr size_t kOtherFreeLight = 3;

std::string_view NameOf(ReelDivAdode::ExpandingAinName name) {
    return name == ReelDivAdode::ExpandingAinName::cv_wild_ani ? "cv_wild_ani" : "cv_wild_nudge_ani";
}

}  // namespace

// A stop without keys is told under this reel's name.
bool ReelDivAdode::SpinStop(int count, SymbolKeys keys, bool isWin) {
    if (keys.empty()) {
        Log(LogTypeEx::Error, "ReelDivAdode symbolKeysForSkipAndStop.Count is 0!!");
        return false;
    }
    return ReelBase::SpinStop(count, std::move(keys), isWin);
}

void ReelDivAdode::PushNextSymbolKeyWhenSpinning(int leftCount) {
    const uint8_t last = symbolKeyBuffer.Last();
    // On a reel with a blank key, a blank follows each key that is not blank itself.
    if (EMPTY() != 0 && last != EMPTY()) {
        symbolKeyBuffer.Put(EMPTY());
    } else if (IsLongSymbol(last) && expandingChangeCount > 0 && expandingChangeCount < SizeOf(last)) {
        // While a long symbol is only partly laid out, its key is repeated: with a size of 3, this
        // holds at counts 1 and 2.
        symbolKeyBuffer.Put(last);
    } else {
        symbolKeyBuffer.Put(GenerateRandomSymbolKeyWhileSpinning(leftCount));
    }
}

uint8_t ReelDivAdode::GenerateRandomSymbolKeyWhileSpinning(int leftCount) {
    const uint8_t replacement = symbolKeyToReplaceWhenFreeSpin();
    // No vehicle starts that the result would cut.
    if (leftCount != 0 && leftCount < SizeOf(symbolKeyBuffer.Last()) && !longSymbols.empty())
        return GenerateRandomSymbolKey(replacement, symbolReplacingProbability, longSymbols);
    // With a nudge pending, the wild, the scatter and the nudge wild are kept out of the fillers.
    if (nudgeCount != 0) {
        const SlotSymbolConfig& config = *symbolConfig;
        return GenerateRandomSymbolKey(replacement, symbolReplacingProbability,
                                       {config.WILD, config.SCATTER, config.NUDGE_WILD});
    }
    return GenerateRandomSymbolKey(replacement, symbolReplacingProbability);
}

// Takes the top cell and sets it one spacing under the bottom one, then returns its new key. Both
// cells are fetched before the indexes change, and bottomIndex takes the old topIndex before that
// moves on.
uint8_t ReelDivAdode::WrapTopCell(std::string_view animationType) {
    const Ref<SymbolBase> cell = symbols.at(topIndex());
    const Ref<SymbolBase> above = symbols.at(bottomIndex());
    cell->SetLocalPositionY(above->localPosition().y - symbolSpacing);
    set_bottomIndex(topIndex());
    set_topIndex(CalcSymbolIndex(1));
    const uint8_t key = symbolKeyBuffer.GetAt(endIndexOfSymbolKeyBuffer - symbolCount());
    CoercionSetSymbolKey(cell, key, animationType);
    symbolKeyBuffer.RefBackward(endIndexOfSymbolKeyBuffer);
    if (IsLongSymbol(key)) {
        // A neighbour above with slices left hands down the next lower one; otherwise a new symbol
        // starts with its top slice. For a size of 3 the cells get 2, 1, 0, and a further cell of
        // the same key starts again at 2.
        const bool continuesAbove = above->keyOfCurrentView() == key && above->expandingIndex > 0;
        cell->expandingIndex = continuesAbove ? above->expandingIndex - 1 : SizeOf(key) - 1;
    }
    return key;
}

void ReelDivAdode::ContinueLongSymbol(const Ref<SymbolBase>& cell, uint8_t key,
                                      std::string_view animationType) {
    // Key 0 stands for no symbol in progress, in which case this cell's key is taken on.
    if (m_changeSymbolKey == 0) m_changeSymbolKey = key;
    // The symbol in progress wins over the key from the buffer, so it is not cut off halfway.
    if (key != m_changeSymbolKey) CoercionSetSymbolKey(cell, m_changeSymbolKey, animationType);
    cell->expandingIndex = expandingChangeCount;
    cell->StartAnimation(animationType);
    // With a size of 3, the calls at counts 1 and 2 lay slices 1 and 2; the count then reaches 3
    // and both fields are cleared for the next symbol.
    if (++expandingChangeCount >= SizeOf(m_changeSymbolKey)) {
        m_changeSymbolKey = 0;
        expandingChangeCount = 0;
    }
}

void ReelDivAdode::MoveBottomToTop(std::string_view animationType) {
    const uint8_t key = WrapBottomCell(animationType, true);
    const Ref<SymbolBase> cell = symbols.at(topIndex());
    // Only a cell that continues nothing may start a new symbol below, as slice 0.
    if (expandingChangeCount >= 1) return ContinueLongSymbol(cell, key, animationType);
    if (!IsLongSymbol(key)) return;
    m_changeSymbolKey = key;
    // Kept for the nudge, which starts later and has to find this cell again.
    if (cell->keyOfCurrentView() == Wild) m_oldTopIndex = topIndex();
    cell->expandingIndex = 0;
    cell->StartAnimation(animationType);
    expandingChangeCount = 1;
}

void ReelDivAdode::MoveTopToBottom(std::string_view animationType) {
    const uint8_t key = WrapTopCell(animationType);
    // Started only now, because WrapTopCell sets expandingIndex after the key, and the animation
    // should meet the right slice.
    if (IsLongSymbol(key)) symbols.at(bottomIndex())->StartAnimation(DEFAULT);
}

// Wraps as MoveBottomToTop does, but a bottom slice starts with PAYLINE, and the remembered wild
// is put back on its nudge animation after each wrap.
void ReelDivAdode::NudgeWildMoveBottomToTop() {
    const uint8_t key = WrapBottomCell(DEFAULT, true);
    const Ref<SymbolBase> cell = symbols.at(topIndex());
    if (expandingChangeCount >= 1) {
        ContinueLongSymbol(cell, key, DEFAULT);
    } else if (IsLongSymbol(key)) {
        if (cell->keyOfCurrentView() == Wild) m_oldTopIndex = topIndex();
        cell->expandingIndex = 0;
        cell->StartAnimation(PAYLINE);
        expandingChangeCount = 1;
    }
    if (m_oldTopIndex >= 0) ChangeWildSymbolAni(m_oldTopIndex, ExpandingAinName::cv_wild_nudge_ani);
}

void ReelDivAdode::NudgeWildMoveTopToBottom() {
    const uint8_t key = WrapTopCell(DEFAULT);
    if (IsLongSymbol(key)) {
        const Ref<SymbolBase> cell = symbols.at(bottomIndex());
        // Only the bottom slice, index 0, plays PAYLINE; the slices above it stay on DEFAULT.
        cell->StartAnimation(cell->expandingIndex != 0 ? DEFAULT : PAYLINE);
    }
    if (m_oldTopIndex >= 0) ChangeWildSymbolAni(m_oldTopIndex, ExpandingAinName::cv_wild_nudge_ani);
}

Routine ReelDivAdode::PlayNudgeWildEffect() {
    if (nudgeCount == 0) co_return;
    // A nudge of 2 rows takes 2 * 0.25 + 0.5 = 1 second, in either direction.
    const float nudgeTime = std::abs(nudgeCount) * kNudgeSecondsPerRow + kNudgeBaseSeconds;
    SetVisibleNudgeWildBg(true, false);
    const auto wrap = [this] {
        // Both ends are checked, so the same callback serves a slide down and a slide up.
        if (HasOutsideOfBottom()) NudgeWildMoveBottomToTop();
        if (HasOutsideOfTop()) NudgeWildMoveTopToBottom();
    };
    // A positive nudgeCount slides down: 2 rows at a spacing of 100 move the cells by -200.1.
    co_yield MoveAllSymbolsByTween(-kNudgeOvershoot - symbolSpacing * nudgeCount, nudgeTime, Ease::OutQuad,
                                   {this, wrap});
    ChangeWildSymbolAni(m_oldTopIndex, ExpandingAinName::cv_wild_ani);
    // Forgotten once the wild is back on its normal animation, so that a later nudge does not
    // touch this cell; -1 is turned away by ChangeWildSymbolAni.
    m_oldTopIndex = -1;
    co_yield Seconds(nudgeTime + kAfterNudge);
    // From here on the filler draw admits wilds and scatters again, and another call of this
    // routine would end at once.
    nudgeCount = 0;
    ReplaceAllSymbolsLocalPositionFromBottomToTop();
    StartAnimationAllSymbols(DEFAULT);
    SetVisibleNudgeWildBg(true, true);
}

void ReelDivAdode::ChangeWildSymbolAni(int cellIndex, ExpandingAinName name) {
    if (cellIndex < 0 || cellIndex >= symbolCount()) return;
    const Ref<SymbolBase> cell = symbols.at(cellIndex);
    // The remembered cell may have taken another key or slice since, so only one that still shows
    // a wild's bottom slice is changed.
    if (cell->keyOfCurrentView() != Wild || cell->expandingIndex != 0) return;
    const Handle<SymbolView> view = cell->currentView();
    if (!view || view->expandingObject.empty()) return;
    const SymbolFrames& frames = view->expandingObject.front();
    const Handle<Node> payBox = SymbolFrame::At(frames, SymbolFrame::kPayBox);
    if (!payBox) return;
    // The pay box has to be the one frame showing, so the other frames of the slice are switched
    // off first; empty places are skipped.
    for (const Handle<Node>& frame : frames) {
        if (frame && frame != payBox) frame->SetActive(false);
    }
    payBox->SetActive(true);
    const Handle<Node> box = payBox->FindDescendant("cv_wild_box");
    if (const Handle<Animator> animator = box ? box->GetComponent<Animator>() : nullptr) {
        box->SetActive(true);
        animator->Play(NameOf(name));
    }
}

SymbolFrame::Names SymbolViewDivAdode::FurtherFrames(const SlotRoomRules& /*rules*/) const {
    // Views are told apart by node name here and in FreeLightOf, so a renamed instance falls
    // through to the default frames and the default light.
    if (node()->name == "DivAdode_Scatter") return {"appear", "effect", "freelight"};
    return {"freelight"};
}

SymbolFrame::Names SymbolViewDivAdode::FurtherPartFrames(const SlotRoomRules& /*rules*/) const {
    const std::string& vehicle = node()->name;
    if (vehicle == "DivAdode_HeavyTruck" || vehicle == "DivAdode_SchoolBus") return {"effect", "freelight"};
    if (vehicle == "DivAdode_Limousine" || vehicle == "DivAdode_SUV") return {"freelight"};
    return {"appear", "effect", "freelight"};
}

Handle<SymbolView> ReelDivAdode::AttachView(Handle<Node> instance) {
    return instance->GetOrAddComponent<SymbolViewDivAdode>();
}

Handle<Node> ReelDivAdode::FreeLightOf(const SymbolView& view) {
    for (const FreeLightPlace& place : kFreeLights) {
        if (view.node()->name != place.view) continue;
        if (!place.isLong) return SymbolFrame::At(view.aniObject, place.index);
        // For a long symbol the light is looked up in the first part alone, the one that
        // ChangeWildSymbolAni uses for slice 0.
        return view.expandingObject.empty() ? nullptr
                                            : SymbolFrame::At(view.expandingObject.front(), place.index);
    }
    return SymbolFrame::At(view.aniObject, kOtherFreeLight);
}

// A given view takes precedence and cellIndex is then ignored. Without one the index must lie in
// the reel, or the call only logs. A view that has no light is passed over silently.
void ReelDivAdode::SymbolFreeLightActive(bool on, int cellIndex, Handle<SymbolView> view) {
    if (!view && cellIndex >= 0 && cellIndex < symbolCount()) view = symbols.at(cellIndex)->currentView();
    if (!view) return Debug::LogError("_____ !!!!! Null symbolInfo");
    if (const Handle<Node> light = FreeLightOf(*view)) light->SetActive(on);
}

void ReelDivAdode::SymbolFreeLightAllActive(bool on) {
    for (int cell = 0; cell < symbolCount(); ++cell) SymbolFreeLightActive(on, cell);
}

int ReelDivAdode::IndexOf(const Ref<SymbolBase>& cell) const {
    // A cell that is not in the reel gives the size of symbols, one past the last index.
    return static_cast<int>(std::ranges::find(symbols, cell) - symbols.begin());
}

void ReelDivAdode::SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType) {
    ReelBase::SetSymbolKey(cell, key, animationType);
    // After the base call, since the light belongs to the view of the new key and not to the one
    // shown before.
    SymbolFreeLightActive(isFreeSpin, IndexOf(cell));
}

void ReelDivAdode::CoercionSetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType) {
    ReelBase::CoercionSetSymbolKey(cell, key, animationType);
    SymbolFreeLightActive(isFreeSpin, IndexOf(cell));
}

void ReelDivAdode::StartAnimationAllSymbols(std::string_view type) {
    for (int cell = 0; cell < symbolCount(); ++cell) {
        symbols[cell]->StartAnimation(type);
        // The light is one of the view's frames, so it is set again after the animation has
        // started.
        SymbolFreeLightActive(isFreeSpin, cell);
    }
}
