/*
 * Spreads one decided result over several stops of the reels. ResultPreWorkBeforeSpinStop chooses
 * the keys to stop on, StateSpinStop waits for the reels and decides whether to go on, and Respin
 * moves new jewels to the hold board and sends the state machine back to SPIN_START, until
 * EndRespin makes it ready for the next spin. Three lists carry the series: copySymbolKeyList has
 * the server's keys, bucksIndexList the places of jewels still to be revealed, and
 * currentRespinSymbolKeyList the keys of the present stop.
 */
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/sorting.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/free_spin_picks/window_ridodir_adir_freespin.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/reel_ridodir_adir.h"
#include "slot/machines/ridodir_adir_hold_data.h"
#include "slot/machines/slot_ridodir_adir.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace RidodirAdirRules;
using namespace SYMBOL_ANIMATION_TYPE;

// In seconds.
constexpr float kAfterJewelsLand = 0.7f;
constexpr float kRespinBannerShown = 3;
// Added only when a spin was held back by is_Delay_Spin.
constexpr float kAfterDelayedSpin = 1;
constexpr float kBeforeHold = 0.5f;
// How long the reels turn in a respin before they are told to stop.
constexpr float kBeforeRespinStop = 1;

constexpr Color kRespinTint = Color::Bytes(0x5E, 0x5C, 0xA9);

}  // namespace

// The hold and respin: the jewels held through a series, and its counter.

Routine SlotRidodirAdir::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    if (isSlotRespin_) {
        // Made-up keys are used while respins or hidden jewels remain. Once both have run out, the
        // reels stop on the server's own keys, so the final window is the real result. With three
        // respins allowed, that is the third one, if no jewel is left by then.
        keys = isCurrentRespinCount < isMaxRespinCount || !bucksIndexList.empty()
                   ? SetRespinBucksSymbol(false)
                   : copySymbolKeyList;
    } else if (CheckRespin(keys)) {
        keys = InitRespin(keys);
    }
    // Must follow the choice of keys, since it counts the jewels that this stop will show and not
    // those of the whole result.
    showBucksSymbolCount += CountBucks(keys);
    StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
    co_return;
}

// A series in free spins starts its counter as one outside them, but without the banner: the respin game's
// first series is already counting, and any other has none left from the last.
SymbolKeys SlotRidodirAdir::InitRespin(const SymbolKeys& keys) {
    isSlotRespin_ = true;
    if (RestartsCounter(isFreeSpin(), isCurrentRespinCount, isMaxRespinCount)) {
        isCurrentRespinCount = 0;
        isMaxRespinCount = kRespinsAllowed;
        SetNumber(kRespinsAllowed);
        // The banner shows the counter outside free spins.
        if (isFreeSpin())
            objRespinCount->SetActive(true);
        else
            isRespinEff_ = true;
    }
    holdData->HoldListClear();
    copySymbolKeyList.clear();
    bucksIndexList.clear();
    // Keys such as {3, jewel, 5, jewel} leave the places 1 and 3 in bucksIndexList.
    for (int place = 0; place < std::ssize(keys); ++place) {
        copySymbolKeyList.push_back(keys[place]);
        if (keys[place] == KEY_BUCKS1) bucksIndexList.push_back(place);
    }
    // The shuffle decides only the order in which the jewels appear; their places and values stay
    // as the result has them.
    for (int i = 0; i < std::ssize(bucksIndexList); ++i)
        std::swap(bucksIndexList[i], bucksIndexList[Random::Range(0, std::ssize(bucksIndexList))]);

    currentRespinSymbolKeyList.assign(keys.size(), 0);
    for (uint8_t& key : currentRespinSymbolKeyList) key = static_cast<uint8_t>(Random::Range(1, KEY_WILD));
    // The number revealed at once is drawn from the range but never exceeds the jewels there are.
    // With six jewels and a draw of four, the first four shuffled places go into this stop, and
    // two stay in the list for the respins.
    const RevealRange range = FirstReveal(std::ssize(bucksIndexList), isFreeSpin());
    const int count = std::min<int>(Random::Range(range.low, range.bound), std::ssize(bucksIndexList));
    for (int i = 0; i < count; ++i) currentRespinSymbolKeyList.at(bucksIndexList[i]) = KEY_BUCKS1;
    bucksIndexList.erase(bucksIndexList.begin(), bucksIndexList.begin() + count);
    return SetRespinBucksSymbol(true);
}

SymbolKeys SlotRidodirAdir::SetRespinBucksSymbol(bool init) {
    if (init) return currentRespinSymbolKeyList;
    // Jewels of earlier stops are wiped from the keys on purpose: the hold board shows them now,
    // and the keys carry only the new ones.
    for (uint8_t& key : currentRespinSymbolKeyList) key = static_cast<uint8_t>(Random::Range(1, KEY_WILD));
    // Asked before the reset below, because the answer depends on isCurrentRespinCount.
    const int shown = GetBucksViewCount();
    // New jewels give all the respins back, unless they fill the window and end the series. With
    // 15 places, 6 held and 2 new, 8 is less than 15, so the count restarts.
    if (shown > 0 && shown + holdData->GetHoldSymbolCount() < places()) {
        isCurrentRespinCount = 0;
        isRespinCountEff = true;
    }
    for (int i = 0; i < shown; ++i) currentRespinSymbolKeyList.at(bucksIndexList[i]) = KEY_BUCKS1;
    // Revealed places leave the list, so no jewel is revealed twice. The number shown must not be
    // larger than the list.
    bucksIndexList.erase(bucksIndexList.begin(), bucksIndexList.begin() + shown);
    return currentRespinSymbolKeyList;
}

// From the respin table, for the respins left with this one.
int SlotRidodirAdir::GetBucksViewCount() const {
    if (bucksIndexList.empty()) return 0;
    // Respin has already counted the present one, hence the 1 added: with three allowed, the first
    // respin gives 3 - 1 + 1 = 3 and the last gives 1. Without a table, one hit is assumed.
    const int left = isMaxRespinCount - isCurrentRespinCount + 1;
    const Ref<SlotRespinTable> table = DB::Table().slotRespinInfo.value();
    const int hits = table ? table->GetHitSymbolCount_When_NumLeftRemainSpin(gameNo(), left) : 1;
    return JewelsToReveal(std::ssize(bucksIndexList), hits, isCurrentRespinCount >= isMaxRespinCount);
}

Routine SlotRidodirAdir::StateInSpinning() {
    if (is_Delay_Spin) {
        co_yield WaitWhile([this] { return is_Delay_Spin; });
        co_yield Seconds(kAfterDelayedSpin);
    }
    // RespinStart empties the stop list, so a respin waits here until its SpinStop call provides
    // new stops.
    co_yield WaitWhile([this] { return reelStopInfos.empty(); });
    fsm->SetNextState(STATE::SPIN_STOP);
}

Routine SlotRidodirAdir::StateSpinStop() {
    ReReelStop();
    co_yield WaitForReelsStopped(true);
    // The count is cleared only after the reels have stopped, because OnReelSpinStopped reads it.
    // Left standing, it would be added to the jewels of the next stop.
    if (showBucksSymbolCount >= 1) {
        co_yield Seconds(kAfterJewelsLand);
        showBucksSymbolCount = 0;
    }
    if (isRespinEff_) {
        co_yield ShowRespinStartEff();
        SetBlurColor(true);
        isRespinEff_ = false;
    }
    // Plain spins take the EndRespin branch as well; it is the way back to READY_FOR_SPIN for
    // every spin.
    if (HoldsAfterStop(isSlotRespin_, isCurrentRespinCount, isMaxRespinCount,
                       isSlotRespin_ && FillsTheWindow()))
        StartJob(Respin());
    else
        EndRespin();
}

// With the jewels of the stop just made.
bool SlotRidodirAdir::FillsTheWindow() const {
    // A jewel that is both held and in the keys counts once. With 15 places, 13 held and 2 new
    // ones make the window full.
    int held = holdData->GetHoldSymbolCount();
    for (int place = 0; place < std::ssize(currentRespinSymbolKeyList); ++place) {
        if (currentRespinSymbolKeyList[place] == KEY_BUCKS1 && !holdData->IsHeld(place)) ++held;
    }
    return held >= places();
}

Routine SlotRidodirAdir::ShowRespinStartEff() {
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM(slotBgm._bonusGame, true, 1);
    SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_respinpopup");
    objRespinStartEff->SetActive(true);
    // The counter outlives the banner and stays up until EndRespin hides it.
    objRespinCount->SetActive(true);
    co_yield Seconds(kRespinBannerShown);
    objRespinStartEff->SetActive(false);
}

Routine SlotRidodirAdir::ShowFreeRespinStartEff() {
    is_Delay_Spin = true;
    SetBlurColor(true);
    // Starts at 1 so that the first series of the respin game finds a counter already running. The
    // full number is shown during the banner, and FreeSpinStartAsync then lowers it.
    isCurrentRespinCount = 1;
    isMaxRespinCount = kRespinsAllowed;
    SetNumber(kRespinsAllowed);
    co_yield ShowRespinStartEff();
    is_Delay_Spin = false;
    co_yield NextFrame;
}

// A window that the last respin fills is held all the same, with its banners, before the series ends on it.
Routine SlotRidodirAdir::Respin() {
    ++isCurrentRespinCount;
    // Taking the flag and clearing it in one step plays the restart effect once. The counter shows
    // the full number here, and RespinStart lowers it when the reels move.
    if (std::exchange(isRespinCountEff, false)) {
        SetNumber(isMaxRespinCount);
        objRespinCountEff->SetActive(true);
    }
    StartJob(holdData->ShowHoldSymbol(currentRespinSymbolKeyList));
    // Gives the hold animation time to begin. Without it, the jackpot flag could be tested before
    // it is raised, and the wait would pass at once.
    co_yield Seconds(kBeforeHold);
    co_yield WaitWhile([this] { return holdData->Is_Jackpot_Win_Playing; });
    objRespinCountEff->SetActive(false);
    // A full board needs no further spin: the series ends, and the cells under the board are
    // turned into jewels to match it.
    if (holdData->GetHoldSymbolCount() >= places()) {
        EndRespin();
        SetEndRespinBucksSymbol();
        co_return;
    }
    RespinStart();
    co_yield Seconds(kBeforeRespinStop);
    // These are the final keys, but ResultPreWorkBeforeSpinStop replaces them as long as the
    // series has more to reveal.
    SpinStop(copySymbolKeyList);
}

void SlotRidodirAdir::RespinStart() {
    SetVisibleNudgeWildBg(false);
    PlaySpinStartSound();
    SetNumber(isMaxRespinCount - isCurrentRespinCount);
    shouldSkip = false;
    // Old stops have to go before the state changes, or StateInSpinning would find them and stop
    // the reels at once.
    reelStopInfos.clear();
    fsm->SetNextState(STATE::SPIN_START);
}

void SlotRidodirAdir::EndRespin() {
    // Uses up the counter, so the next series does not carry on from this one.
    isCurrentRespinCount = isMaxRespinCount;
    if (isSlotRespin_) objRespinCount->SetActive(false);
    fsm->SetNextState(STATE::READY_FOR_SPIN);
}

void SlotRidodirAdir::SetEndRespinBucksSymbol() {
    for (const Ref<ReelBase>& each : reels) {
        auto* reel = dynamic_cast<ReelRidodirAdir*>(each.get());
        if (!reel) continue;
        for (int row = 1; row < reel->symbolCount(); ++row) {
            const Ref<SymbolBase> cell = reel->GetSymbol(row);
            reel->SetSymbolKey(cell, KEY_BUCKS1, DEFAULT);
            // Cell rows count from 1 in view and packet rows from 0, so cell 1 takes the value of
            // row 0.
            reel->SetBucksSymbolPacketData(cell, row - 1, DEFAULT);
        }
    }
}

Routine SlotRidodirAdir::SpinStopAnimation() {
    if (isSlotRespin_) {
        co_yield holdData->ShowRespinResultAnimation();
        co_return;
    }
    co_yield NextFrame;
}

void SlotRidodirAdir::SetNumber(int count) {
    // All digits go dark first; a count outside 0 to 3 leaves them dark.
    for (const Handle<Node>& digit : obj_Respin_Count_Objects) digit->SetActive(false);
    if (count >= 0 && count < std::ssize(obj_Respin_Count_Objects))
        obj_Respin_Count_Objects[count]->SetActive(true);
}

void SlotRidodirAdir::SetBlurColor(bool isRespin) {
    const Color color = isRespin ? kRespinTint : Color::White();
    for (const Ref<ReelBase>& reel : reels) {
        for (const Ref<SymbolBase>& cell : reel->symbols) {
            // Goes through every symbol that a cell can show, not just the present one, so that
            // symbols scrolling in during the spin have the tint too. Jewels keep their own
            // colour.
            for (const uint8_t key : reel->usingSybmolKeys) {
                if (IsBucks(key)) continue;
                const Handle<SymbolView> view = cell->GetSymbolView(key);
                const Handle<Node> blur =
                    view ? SymbolFrame::At(view->aniObject, SymbolFrame::kBlur) : nullptr;
                if (const Handle<Ux2DSprite> sprite = blur ? blur->GetComponent<Ux2DSprite>() : nullptr)
                    sprite->set_color(color);
            }
            if (!isRespin) cell->StartAnimation(DEFAULT);
        }
    }
}
