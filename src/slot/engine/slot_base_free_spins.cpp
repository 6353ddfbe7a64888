/*
 * Moves a machine between ordinary and free play. The free spin flag is kept on the machine and
 * copied to its reels, while the music and the free spin backgrounds follow either the state
 * announced to StartAsync or the start and end routines. A player's choice goes from
 * OnSelectFreeSpinResult into two fields, and CloseFreeSpinPicker then hands these to the
 * listener, so the choice must be stored before the picker closes. Background fades run as jobs of
 * their own, and nothing here waits for them.
 */
#include <algorithm>
#include <array>

#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_codes.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

// Turns the duration argument of a fade into alpha per frame, so a larger argument makes a quicker
// fade: 14 gives a step of 0.014 and about 72 frames.
constexpr float kAlphaPerUnit = 0.001f;

void PlayMusic(const std::string& name) {
    if (!name.empty()) SoundController::instance()->PlayBGM(name);
}

}  // namespace

// The reels hold their own copy of the flag, so setting _isFreeSpin directly would leave them in
// the old mode.
void SlotBase::set_isFreeSpin(bool isFreeSpin) {
    _isFreeSpin = isFreeSpin;
    for (const Ref<ReelBase>& reel : reels) reel->isFreeSpin = isFreeSpin;
}

Routine SlotBase::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    using enum SLOT_STATE;
    const auto setBackgrounds = [this](float alpha) {
        for (const Handle<UxRect>& background : FreeSpinBackgrounds()) background->set_alpha(alpha);
    };
    // The next branch also takes eSLOT_STATE_SPIN, so the free case has to be tested first.
    // Waiting hides the backgrounds even if isFreeSpin is true, and the bonus game leaves them as
    // they were.
    if (slotState == eSLOT_STATE_SPIN && isFreeSpin) {
        setBackgrounds(1);
        PlayMusic(slotBgm._freeSpin);
    } else if (slotState == eSLOT_STATE_WAIT || slotState == eSLOT_STATE_SPIN) {
        setBackgrounds(0);
        PlayBGM(true);
    } else if (slotState == eSLOT_STATE_BONUSGAME) {
        PlayMusic(slotBgm._bonusGame);
    } else if (slotState == eSLOT_STATE_JACKPOT) {
        setBackgrounds(0);
        if (slotBgm._playJackpotBgm) SoundController::instance()->PlayBGM("E_Slot_Com_Jackpotstart", false);
    }
    co_return;
}

Routine SlotBase::PlayFreeSpinStartEffect() {
    co_yield NextFrame;
}

Routine SlotBase::FreeSpinStartAsync(bool /*isSkip*/, uint8_t /*changeSymbolNo*/) {
    set_isFreeSpin(true);
    if (const auto room = SlotController::instance(); room && MachineRules::ShowsAverageBet(GAME_ID))
        room->_windowSlotUi->updateAverageBet(room->GetBettingMoney());
    co_return;
}

// Ends the series without waiting for the fade: the jobs started last go on after this routine has
// returned.
Routine SlotBase::FreeSpinEndAsync() {
    if (const auto room = SlotController::instance()) room->IsMegaSpin = false;
    set_isFreeSpin(false);
    PlayBGM(true);
    TweenFreeSpinBackgroundAlpha(true);
    co_return;
}

void SlotBase::OpenFreeSpinPicker(WINDOW_KEY key) {
    const Handle<GUIController> gui = GUIController::instance();
    gui->CloseWindowAll();
    gui->OpenWindow(key);
}

void SlotBase::CloseFreeSpinPicker(WINDOW_KEY key) {
    GUIController::instance()->CloseWindow(key);
    // Passes on what OnSelectFreeSpinResult stored last. If the player has chosen nothing this
    // time, the listener gets the earlier values.
    if (onSelectFreeSpinResult) onSelectFreeSpinResult(_changeSymbolNo, _selectFreeSpinCount);
}

// The symbol number is also the 1-based place in the row of counts: 3 selects freespinCnt3. With 0
// or a number above 5, or without a row for this machine, the symbol is stored but the count stays
// as it was.
void SlotBase::OnSelectFreeSpinResult(uint8_t selectSymbolNo) {
    _changeSymbolNo = selectSymbolNo;
    if (!_slotFreeSpinCnt) return;
    const SlotFreeSpinCnt& row = *_slotFreeSpinCnt;
    const std::array counts{row.freespinCnt1, row.freespinCnt2, row.freespinCnt3, row.freespinCnt4,
                            row.freespinCnt5};
    if (selectSymbolNo >= 1 && selectSymbolNo <= counts.size())
        _selectFreeSpinCount = counts[selectSymbolNo - 1];
}

// 0 means that the table has no main symbol for this free spin.
uint8_t SlotBase::GetFreeSpinMainSymbolID(uint8_t freeSpinIndex) const {
    const Ref<SlotMainSymbol> row = _freeSpinMainSymbolMap.GetOr(freeSpinIndex);
    return row ? row->mainSymbolID : 0;
}

void SlotBase::SetSelectedFreeSpinSymbolKey(uint8_t key) {
    for (const Ref<ReelBase>& reel : reels) reel->set_symbolKeyToReplaceWhenFreeSpin(key);
}

void SlotBase::SetFreeSpinIgnoreSymbolKeys(const SymbolKeys& keys) {
    for (const Ref<ReelBase>& reel : reels) reel->ignoreSymbolsWhenFreeSpin = keys;
}

// A machine may lack some of the three backgrounds. Dropping the nulls here lets the callers use
// each entry unchecked.
std::vector<Handle<UxRect>> SlotBase::FreeSpinBackgrounds() const {
    std::vector<Handle<UxRect>> backgrounds{_backgroundFree, _reel_backgroundFree,
                                            _reel_backgroundFree_panel};
    std::erase(backgrounds, nullptr);
    return backgrounds;
}

void SlotBase::TweenFreeSpinBackgroundAlpha(bool isDown) {
    for (const Handle<UxRect>& background : FreeSpinBackgrounds())
        StartJob(isDown ? BackgroundAlphaDown(background, nullptr) : BackgroundAlphaUp(background, nullptr));
}

Routine SlotBase::BackgroundAlphaDown(Handle<UxRect> target, Action<> callback, float duration) {
    return StepAlpha(target, 1, 0, duration * kAlphaPerUnit, std::move(callback));
}

Routine SlotBase::BackgroundAlphaUp(Handle<UxRect> target, Action<> callback, float duration) {
    return StepAlpha(target, 0, 1, duration * kAlphaPerUnit, std::move(callback));
}

// The step must be above zero, or the loop would last as long as the target does. The target is
// tested again after each frame because it can disappear during the wait, and the callback runs
// even then.
Routine SlotBase::StepAlpha(Handle<UxRect> target, float from, float to, float step, Action<> callback) {
    for (float progress = step; progress < 1 && target; progress += step) {
        target->set_alpha(std::lerp(from, to, progress));
        co_yield NextFrame;
    }
    // The loop stops short of 1, so the exact end value is set here: with a step of 0.4 it shows
    // 0.4 and 0.8, then this line completes the fade.
    if (target) target->set_alpha(to);
    co_yield NextFrame;
    callback();
}

// The running music stops in either case, so false leaves silence, as does a machine with no main
// track.
void SlotBase::PlayBGM(bool isOn) {
    SoundController::instance()->StopBGM();
    if (isOn) PlayMusic(slotBgm._main);
}

void SlotBase::ResumeMusic() {
    if (isFreeSpin()) {
        PlayMusic(slotBgm._freeSpin);
    } else {
        PlayBGM(true);
    }
}
