/*
 * Grows all-wild reels into tall wilds during free spins and flies copies of them to the other
 * mini machines. The main machine first turns the first mini machine's result into a list of
 * flights. Once every mini machine has stopped, each grows its own wild reels and has the main
 * machine launch the flights that start from it. The flights run as jobs on the main machine,
 * which holds the shared list, the flyer nodes and the sound flags. Completion flags carry the end
 * of the flights back, and a mini machine sets finishedExEffect only when they are all true.
 */
#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/sorting.h"
#include "model/db.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/reel_god_of_thunder.h"
#include "slot/machines/slot_god_of_thunder.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// In seconds.
constexpr float kAppear = 0.6f;
constexpr float kSourcePlays = 1.5f;
constexpr float kFlight = 0.6f;
constexpr float kLanding = 0.2f;
constexpr float kTargetPlays = 1.5f;

// One flyer for each mini machine other than the source, which makes 15 nodes for five reels.
constexpr int kClonesPerReel = 3;

// Start and End name the same clip but have separate flags, so that clip can be heard twice in a
// spin.
const std::pair<std::string_view, std::string_view> kOncePerSpin[] = {
    {"Appear", "E_Slot_GodOfThunder_ExWildOpen"},
    {"Start", "E_Slot_GodOfThunder_CloneWild"},
    {"Move", "E_Slot_GodOfThunder_ExWild"},
    {"End", "E_Slot_GodOfThunder_CloneWild"},
};

}  // namespace

// The tall wilds of the free spins, and their flights to the other mini machines.

void SlotGodOfThunder::ResetCloneWildSFX() {
    for (const auto& [key, sound] : kOncePerSpin) playSoundOnce[std::string(key)] = false;
}

// Works on the main machine. The keys are read reel after reel, so with three rows reel 2 owns
// keys 6 to 8. Empty results leave the list cleared, and no flight of the previous spin stays
// behind.
void SlotGodOfThunder::CheckHappenCloneWild(const std::vector<Ref<RESULT_SLOT_REEL>>& results) {
    cloneWildList.clear();
    makingCloneWildCount = 0;
    if (results.empty() || !results.front()) return;
    const SymbolKeys& keys = results.front()->m_SymbolList;
    const int rows = PaylineSymbolCount;
    // The second condition keeps a short key list from being read past its end: with three rows
    // and 14 keys, reel 4 would need 15 and is left out.
    for (int reel = 0; reel < std::ssize(reels) && (reel + 1) * rows <= std::ssize(keys); ++reel) {
        const auto first = keys.begin() + reel * rows;
        if (!std::all_of(first, first + rows, [this](uint8_t key) { return key == WILD(); })) continue;
        CloneWildSet record{.sourceIndexSet = {Random::Range(0, static_cast<int>(miniSlots.size())), reel}};
        for (int slot = 0; slot < std::ssize(miniSlots); ++slot) {
            // Every target has the source's reel, and both keep the default row kExWildRow, so a
            // flight goes from cell to matching cell.
            if (slot != record.sourceIndexSet.slotIndex) record.targetIndexSets.push_back({slot, reel});
        }
        cloneWildList.push_back(std::move(record));
    }
}

// Puts the tall wild on every reel whatever it shows, without the count that ChangeExWild makes
// first.
void SlotGodOfThunder::FillAllReelsWithExwild() {
    for (const Ref<ReelBase>& reel : reels)
        reel->GetSymbol(kExWildRow)->CoercionSetViewByKey(EXWILD(), DEFAULT);
}

// Uses the same test as PlayExpandingWildEffect but goes straight to the DEFAULT view, with no
// appearing animation, sound or flight. The result is true even when no reel qualified.
bool SlotGodOfThunder::ChangeExWild() {
    for (const Ref<ReelBase>& reel : reels) {
        if (reel->GetPayLineSymbolCount(kExWildRow, WILD()) >= slotInfo->column)
            reel->GetSymbol(kExWildRow)->CoercionSetViewByKey(EXWILD(), DEFAULT);
    }
    return true;
}

// An unknown key is ignored, and so is every key until ResetCloneWildSFX has filled the map. The
// flag is set before playing, so three flights that leave together make one sound.
void SlotGodOfThunder::PlayCloneWildSFX(const std::string& key) {
    const auto found = playSoundOnce.find(key);
    if (found == playSoundOnce.end() || found->second) return;
    found->second = true;
    for (const auto& [name, sound] : kOncePerSpin) {
        if (name == key) SoundController::instance()->PlaySFX(sound);
    }
}

bool SlotGodOfThunder::CheckAllSpinStop() const {
    // Without a main machine there is nobody to wait for. A mini machine whose handle is gone
    // counts as stopped, or the others would wait for it forever.
    if (!mainSlot) return true;
    return std::ranges::all_of(mainSlot->miniSlots,
                               [](const Handle<SlotGodOfThunder>& mini) { return !mini || mini->spinStop; });
}

Routine SlotGodOfThunder::SpinStopAnimation() {
    // This must come before the wait below: if each mini machine set its flag only afterwards, all
    // of them would wait for each other without end.
    spinStop = true;
    if (std::ranges::any_of(reels, [](const Ref<ReelBase>& reel) { return reel->NeedToPlayNudgeEffect(); }))
        co_yield PlayNudgeWildEffect();
    // Tall wilds belong to free spins, so a paid spin reports the effect as finished at once.
    if (!isFreeSpin()) {
        finishedExEffect = true;
        co_return;
    }
    // A flight writes to another machine's reel, so no mini machine goes on before all have
    // reported their stop.
    if (!isMainSlot) co_yield WaitUntil([this] { return CheckAllSpinStop(); });
    if (EXWILD() != 0) co_yield PlayExpandingWildEffect();
    if (const uint8_t key = GetAllWinSymbolNo()) co_yield PlayAllWinEffect(key);
}

Routine SlotGodOfThunder::PlayExpandingWildEffect() {
    isExpansion = false;
    finishedExEffect = false;
    reelHaveExwild.fill(false);
    makeCloneWildFinished.clear();
    bool any = false;
    // The flags have room for five reels, so the smaller of the two sizes bounds the loop.
    for (int reel = 0; reel < std::min<int>(std::ssize(reels), std::ssize(reelHaveExwild)); ++reel) {
        reelHaveExwild[reel] = reels[reel]->GetPayLineSymbolCount(kExWildRow, WILD()) >= slotInfo->column;
        any = any || reelHaveExwild[reel];
    }
    if (!any) {
        finishedExEffect = true;
        co_return;
    }
    for (int reel = 0; reel < std::ssize(reelHaveExwild); ++reel) {
        if (!reelHaveExwild[reel]) continue;
        const Ref<SymbolBase> cell = reels[reel]->GetSymbol(kExWildRow);
        cell->CoercionSetViewByKey(EXWILD(), APPEAR);
        exwildSymbols.push_back(cell);
        if (mainSlot) mainSlot->PlayCloneWildSFX("Appear");
    }
    co_yield Seconds(kAppear);
    for (const Ref<SymbolBase>& cell : exwildSymbols) cell->StartAnimation(DEFAULT);

    if (!isMainSlot && mainSlot) {
        // The list is shared by all mini machines, and each one launches just the records that
        // name it as the source.
        for (int record = 0; record < std::ssize(mainSlot->cloneWildList); ++record) {
            if (mainSlot->cloneWildList[record].sourceIndexSet.slotIndex != miniSlotIndex) continue;
            const size_t entry = makeCloneWildFinished.size();
            makeCloneWildFinished.push_back(false);
            // The job runs on the main machine because the list, the flyers and the flight flags
            // live there. The callback keeps an index, since the flag list can still grow, and the
            // bounds check covers a list cleared in the meantime.
            mainSlot->StartJob(mainSlot->MakeCloneWilds(record, {this, [this, entry] {
                                                                     if (entry < makeCloneWildFinished.size())
                                                                         makeCloneWildFinished[entry] = true;
                                                                 }}));
        }
    }
    // An empty list counts as all done, so a machine with a tall wild but no flight of its own
    // passes straight through.
    co_yield WaitUntil([this] { return std::ranges::all_of(makeCloneWildFinished, std::identity()); });
    finishedExEffect = true;
}

Routine SlotGodOfThunder::MakeCloneWilds(int record, Action<> onFinished) {
    moveCloneWildFinished.clear();
    for (const Handle<SlotGodOfThunder>& mini : miniSlots) {
        if (mini) mini->isExpansion = true;
    }
    // A copy, because the routine pauses below and CheckHappenCloneWild may clear the list before
    // it resumes.
    const CloneWildSet clone = cloneWildList.at(record);
    const Ref<SymbolBase> source = GetSymbolByIndexSet(clone.sourceIndexSet);
    const Handle<SlotGodOfThunder> sourceSlot = MiniSlot(clone.sourceIndexSet.slotIndex);
    if (source && sourceSlot) source->SetParentOfCurrentView(sourceSlot->paylinePanel->node());
    PlayCloneWildSFX("Start");
    if (source) source->StartAnimation(PAYLINE);
    co_yield Seconds(kSourcePlays);
    if (source) source->StartAnimation(DEFAULT);
    for (const IndexSet& target : clone.targetIndexSets) {
        const size_t entry = moveCloneWildFinished.size();
        moveCloneWildFinished.push_back(false);
        // The counter runs on across records, so each flight gets its own flyer: the first record
        // takes 0, 1 and 2, the next 3, 4 and 5.
        StartJob(MoveCloneWild(makingCloneWildCount++, clone.sourceIndexSet, target),
                 {this, [this, entry] {
                      if (entry < moveCloneWildFinished.size()) moveCloneWildFinished[entry] = true;
                  }});
    }
    // The flags are common to all records, so this also waits for flights of other records listed
    // there.
    co_yield WaitUntil([this] { return std::ranges::all_of(moveCloneWildFinished, std::identity()); });
    onFinished();
}

// With a flyer it lasts about 2.9 seconds: 0.6 in flight, 0.2 to land, 1.5 for the target's
// animation, and before these the 1.5 of the source only in MakeCloneWilds.
Routine SlotGodOfThunder::MoveCloneWild(int clone, IndexSet source, IndexSet target) {
    const Handle<SlotGodOfThunder> targetSlot = MiniSlot(target.slotIndex);
    const Ref<SymbolBase> cell = GetSymbolByIndexSet(target);
    if (!targetSlot || !cell) co_return;
    // Without a flyer for this number the flight is left out, but the target reel still turns
    // wild.
    const Handle<Node> flyer = clone < std::ssize(cloneWilds) ? cloneWilds[clone] : nullptr;
    if (flyer) {
        SetActiveCloneWilds(clone, true);
        flyer->set_position(GetWorldPositionByIndexSet(source));
        Tweens::Move(flyer, GetWorldPositionByIndexSet(target), kFlight).SetEase(Ease::OutQuad);
        PlayCloneWildSFX("Move");
        co_yield Seconds(kFlight);
        // Puts the flyer exactly on the target even if the tween has not made its last step when
        // the wait ends.
        flyer->set_position(GetWorldPositionByIndexSet(target));
    }
    targetSlot->reels.at(target.reelIndex)->SetReelByKey(WILD());
    cell->CoercionSetViewByKey(EXWILD(), DEFAULT);
    co_yield Seconds(kLanding);
    cell->StartAnimation(PAYLINE);
    PlayCloneWildSFX("End");
    co_yield Seconds(kTargetPlays);
    cell->StartAnimation(DEFAULT);
    targetSlot->exwildSymbols.push_back(cell);
    cell->SetParentOfCurrentView(targetSlot->paylinePanel->node());
    if (flyer) SetActiveCloneWilds(clone, false);
}

// A flight for each reel and each other mini machine.
void SlotGodOfThunder::InitCloneWilds() {
    // If the blueprint, the parent or the mini machines are absent, no flyers are made. The scale
    // comes from the first mini machine and serves for all of them.
    const Handle<Node> parent = root->Find("FreePanel/CloneWilds");
    if (!cloneWildBlueprint || !parent || miniSlots.empty()) return;
    const Vector3 scale = miniSlots.front()->node()->localScale();
    for (int index = 0; index < std::ssize(reels) * kClonesPerReel; ++index) {
        const Handle<Node> clone = cloneWildBlueprint->Instantiate(parent);
        clone->set_localScale(scale);
        clone->GetOrAddComponent<SymbolView>()->SetSymbolView(gameNo());
        clone->SetActive(false);
        cloneWilds.push_back(clone);
    }
}

void SlotGodOfThunder::SetActiveCloneWilds(int index, bool on) {
    if (index < 0 || index >= std::ssize(cloneWilds)) return;
    cloneWilds[index]->SetActive(on);
    // The child has an active flag of its own, so it is switched together with its parent.
    if (const Handle<Node> part = cloneWilds[index]->Find("expanding_0")) part->SetActive(on);
}

Handle<SlotGodOfThunder> SlotGodOfThunder::MiniSlot(int index) const {
    return index >= 0 && index < std::ssize(miniSlots) ? miniSlots[index] : nullptr;
}

Ref<SymbolBase> SlotGodOfThunder::GetSymbolByIndexSet(const IndexSet& cell) const {
    const Handle<SlotGodOfThunder> slot = MiniSlot(cell.slotIndex);
    if (!slot || cell.reelIndex < 0 || cell.reelIndex >= std::ssize(slot->reels)) return nullptr;
    return slot->reels[cell.reelIndex]->GetSymbol(cell.symbolIndex);
}

// Falls back to a default vector when the cell can't be found.
Vector3 SlotGodOfThunder::GetWorldPositionByIndexSet(const IndexSet& cell) const {
    const Ref<SymbolBase> symbol = GetSymbolByIndexSet(cell);
    return symbol ? symbol->root->position() : Vector3();
}
