/*
 * Puts a player back into a room where the entry reply says it stood: waiting, in the middle of a
 * spin, or in a jackpot, bonus game or respin. InitState prepares and StartState sets things
 * going, and both branch on StateToRestore, so that they agree on the state. The first half copies
 * the reply's records into _resultSlotReel, _resultSlotJackpot and _resultSlotBonus, and the
 * second half works from those copies, so InitState must have ended before StartState is called. A
 * respin is the exception: StartState does all of it.
 */
#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/records/slot_codes.h"
#include "slot/engine/slot_base.h"
#include "slot/features/jackpot/jackpot_manager.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/room/room_rules.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"

// A room is restored in two halves: the look while the loading screen is up, and the play once it has gone.

namespace {

using enum SLOT_STATE;
using SpinButton = WINDOW_Slot_UI::SPIN_BUTTON_TYPE;
using WinTitle = WINDOW_Slot_UI::WIN_TYPE;

constexpr float kPauseBeforePendingResult = 1;

// Where the list holds no picks, it holds the multipliers of the result's symbols.
bool HasPicks(SLOT_GAME_ID game, const RESULT_SLOT_REEL& result) {
    return SlotRoomRules::Of(game).choiceInMultipliers && !result.m_SymbolMultiplyList.empty();
}

// Picks outweigh the count. With 8 free spins and a filled list of picks this is false and
// AwaitsChoice is true, so the player chooses before anything spins. Without picks the 8 spins
// count, and the callers ask here first, so they go ahead of m_bIsSelectFreeSpin.
bool HasFreeSpinsLeft(SLOT_GAME_ID game, const RESULT_SLOT_REEL& result) {
    return result.m_sFreeSpinCount > 0 && !HasPicks(game, result);
}

bool AwaitsChoice(SLOT_GAME_ID game, const RESULT_SLOT_REEL& result) {
    return result.m_bIsSelectFreeSpin || HasPicks(game, result);
}

// An amount that does not apply may arrive empty.
BigInteger AmountOrZero(const MoneyText& text) {
    return text.empty() ? BigInteger() : BigInteger::Parse(text);
}

}  // namespace

// Whatever cannot be taken up counts as waiting for a spin: so does a round whose spin the server no longer
// has, since every later state starts from the keys on the reels.
SLOT_STATE SlotController::StateToRestore() const {
    const bool hasSpin = !_enterSlotRoomAck->m_ResultSlotReel.m_SymbolList.empty();
    switch (const SLOT_STATE state{_enterSlotRoomAck->m_byState}) {
        case eSLOT_STATE_SPIN:
        case eSLOT_STATE_JACKPOT:
        case eSLOT_STATE_RESPIN: return hasSpin ? state : eSLOT_STATE_WAIT;
        case eSLOT_STATE_BONUSGAME: return hasSpin && hasBonusGame() ? state : eSLOT_STATE_WAIT;
        default: return eSLOT_STATE_WAIT;
    }
}

Routine SlotController::InitState() {
    const SLOT_STATE reported{_enterSlotRoomAck->m_byState};
    // Only a state that could not be kept is logged. A jackpot reported with no symbols becomes a
    // wait and logs both lines; a state that StateToRestore does not know logs just the second.
    if (StateToRestore() != reported) {
        if (reported == eSLOT_STATE_SPIN || reported == eSLOT_STATE_JACKPOT ||
            reported == eSLOT_STATE_RESPIN || reported == eSLOT_STATE_BONUSGAME)
            Log(LogTypeEx::Error, "InitStateSpin() : _enterSlotRoomAck.m_ResultSlotReel == null");
        LogFormat(LogTypeEx::Error, "Room state {0} is taken up as waiting for a spin",
                  static_cast<int>(_enterSlotRoomAck->m_byState));
    }
    switch (StateToRestore()) {
        case eSLOT_STATE_SPIN: return InitStateSpin();
        case eSLOT_STATE_BONUSGAME: return InitStateBonusGame();
        case eSLOT_STATE_JACKPOT: return InitStateJackpot();
        case eSLOT_STATE_RESPIN: return {};
        default: return InitStateWait();
    }
}

void SlotController::StartState() {
    // A bonus game that is taken up starts the machine's part itself.
    if (StateToRestore() == eSLOT_STATE_BONUSGAME) {
        jobs_.Make(StartStateBonusGame());
        return;
    }
    jobs_.Make(_slot->DelayInitAsync());
    switch (StateToRestore()) {
        case eSLOT_STATE_SPIN: jobs_.Make(StartStateSpin()); break;
        case eSLOT_STATE_JACKPOT: jobs_.Make(StartStateJackpot()); break;
        case eSLOT_STATE_RESPIN: InitStateRespin(); break;
        default: jobs_.Make(StartStateWait());
    }
    // Not reached for a bonus game, whose bar InitStateBonusGame has already shown or hidden.
    _windowSlotUi->ShowBottomUI(true);
}

Routine SlotController::InitStateWait() {
    const RESULT_SLOT_REEL last = _enterSlotRoomAck->m_ResultSlotReel;
    // If none of these holds, _resultSlotReel is left unset, which StartStateWait takes as a room
    // with nothing to resume.
    if (HasFreeSpinsLeft(_slotGameId, last) || AwaitsChoice(_slotGameId, last) ||
        !last.m_SymbolList.empty()) {
        UIUnlock();
        _resultSlotReel = New<RESULT_SLOT_REEL>(last);
    }

    if (HasFreeSpinsLeft(_slotGameId, last)) {
        SoundController::instance()->StopBGM();
        co_yield _slot->FreeSpinStartAsync(true, last.m_byFreeSpinIndex);
        ShowRestoredKeys();
        _windowSlotUi->ShowBottomUI(true);
        ShowFreeSpinsLeft(last.m_sFreeSpinCount);
        _windowSlotUi->SetWinUI(WinTitle::WIN, true);
        _windowSlotUi->SetLastWinScore(AmountOrZero(last.m_iResultSlotWinMoney), false, false);
    } else if (AwaitsChoice(_slotGameId, last)) {
        SoundController::instance()->StopBGM();
        _spinReserved = false;
        // Set in this half because StartStateWait goes straight to the scatter animation and then
        // leaves, counting on this handler to carry the round on.
        _slot->onSelectFreeSpinResult = {this, &SlotController::OnSelectFreeSpinResult};
    } else {
        // Keys alone, with no spins or choice left, come here too: the finished spin stays on the
        // reels, but its win is shown as 0.
        ShowNoWinYet();
    }
}

Routine SlotController::StartStateWait() {
    if (!_resultSlotReel) {
        co_yield _slot->StartAsync(eSLOT_STATE_WAIT, false);
    } else if (HasFreeSpinsLeft(_slotGameId, *_resultSlotReel)) {
        // On true the free spins have taken over and StartWaitInput is skipped; on false the
        // player gets the reels instead of a room that stands still.
        if (FreeSpinStart(0)) co_return;
        Log(LogTypeEx::Error, "StartStateWait() : FreeSpinStart() return false!!");
    } else if (!_resultSlotReel->m_SymbolList.empty()) {
        if (!_slot->InitSymbolKeys(_resultSlotReel->m_SymbolList))
            Log(LogTypeEx::Error, "StartStateWait() : _slot.InitSymbolKeys() return false!!");
        if (AwaitsChoice(_slotGameId, *_resultSlotReel)) {
            _windowSlotUi->ChangeSpinButton(SpinButton::NORMAL, 0);
            co_yield ScatterAnimationStart(0);
            co_return;
        }
    }
    StartWaitInput();
}

Routine SlotController::InitStateSpin() {
    UIUnlock();
    const RESULT_SLOT_REEL pending = _enterSlotRoomAck->m_ResultSlotReel;
    _resultSlotReel = New<RESULT_SLOT_REEL>(pending);
    _pendingMoney = AmountOrZero(_enterSlotRoomAck->m_iSavedPendingMoney);

    if (pending.m_bIsFreeSpin && pending.m_sFreeSpinCount > 0) {
        // The pending spin has yet to be counted off.
        _freeSpinCountTemp = pending.m_sFreeSpinCount + 1;
        SoundController::instance()->StopBGM();
        co_yield _slot->FreeSpinStartAsync(true, pending.m_byFreeSpinIndex);
        _windowSlotUi->SetWinUI(WinTitle::WIN, true);
        _windowSlotUi->SetLastWinScore(_pendingMoney, true, false);
        // With 4 spins left in the record the counter above holds 5 and the button says 4, since
        // it already leaves out the pending one.
        _windowSlotUi->ChangeSpinButton(SpinButton::FREESPIN, pending.m_sFreeSpinCount);
    } else {
        _windowSlotUi->SetWinUI(WinTitle::WIN, false);
        _windowSlotUi->SetLastWinScore(0, false, false);
        _windowSlotUi->ChangeSpinButton(SpinButton::NORMAL, 0);
    }
    ShowRestoredKeys();
}

Routine SlotController::StartStateSpin() {
    // The pending result was played at the entry bet, and is measured against it.
    UILock();
    co_yield StartMachine(eSLOT_STATE_SPIN);
    co_yield Seconds(kPauseBeforePendingResult);
    // The same handler the machine calls when its reels stop, so the pending result is played out
    // like that of a spin made in the room.
    OnSlotSpinStopped();
}

Routine SlotController::InitStateJackpot() {
    // Sets the reels, the pending money and the free-spin counter first; the jackpot's own record
    // comes on top.
    co_yield InitStateSpin();
    _resultSlotJackpot = New<RESULT_SLOT_JACKPOT>(_enterSlotRoomAck->m_ResultSlotJackpot);
    // The pick then ends at once, and the round goes on without it.
    if (_resultSlotJackpot->m_byJackpotType == 0)
        Log(LogTypeEx::Error, "InitStateJackpot() : _enterSlotRoomAck.m_ResultSlotJackpot == null");
}

Routine SlotController::StartStateJackpot() {
    co_yield StartMachine(eSLOT_STATE_JACKPOT);
    _windowSlotUi->_jpManager->JackPotBrNotice(false);
    // The window picks up at the recorded grade and sum, an empty sum counting as 0, and
    // OnJackpotEnd carries the round on.
    _windowSlotJackpot->AbnormalTerminationConnect(eJackPotGrade{_resultSlotJackpot->m_byJackpotType},
                                                   {this, &SlotController::OnJackpotEnd},
                                                   AmountOrZero(_resultSlotJackpot->m_iJackpotMoney));
}

Routine SlotController::InitStateBonusGame() {
    co_yield InitStateSpin();
    const SLOT_BONUS_STAGING staging = SlotRoomRules::Of(_slotGameId).bonusMachine;
    // SHOWN leaves the machine in sight with its bar. Every other staging hides the machine, and
    // ALONE also switches off the whole HUD, where the rest lose just the bottom bar.
    if (staging == SLOT_BONUS_STAGING::SHOWN) {
        _windowSlotUi->ShowBottomUI(true);
    } else {
        jobs_.Make(_slot->Hide(0));
        if (staging == SLOT_BONUS_STAGING::ALONE) {
            _windowSlotUi->node()->SetActive(false);
        } else {
            _windowSlotUi->ShowBottomUI(false);
        }
    }
    _resultSlotBonus = New<RESULT_SLOT_BONUS>(_enterSlotRoomAck->m_ResultSlotBonus);
    // The bonus game then ends at once, and pays what the record says.
    if (_resultSlotBonus->m_BonusResultList.empty())
        Log(LogTypeEx::Error, "InitStateBonusGame() : _enterSlotRoomAck.m_ResultSlotBonus == null");
}

Routine SlotController::StartStateBonusGame() {
    return StartMachine(eSLOT_STATE_BONUSGAME);
}

// Order matters here: ShowRestoredKeys reads _resultSlotReel, and PlayRespin comes last so that it
// starts from the keys on the reels.
void SlotController::InitStateRespin() {
    UILock();
    _resultSlotReel = New<RESULT_SLOT_REEL>(_enterSlotRoomAck->m_ResultSlotReel);
    ShowNoWinYet();
    _windowSlotUi->ChangeSpinButton(SpinButton::NORMAL, 0);
    ShowRestoredKeys();
    PlayRespin(_enterSlotRoomAck->m_ResultSlotRespin);
}

// Gives the machine a frame's start, and does not wait for it.
Routine SlotController::StartMachine(SLOT_STATE state) {
    jobs_.Make(_slot->StartAsync(state, isFreeSpinResult()));
    co_yield NextFrame;
}

void SlotController::ShowRestoredKeys() {
    // _resultSlotReel must be set by now, as it is read unchecked. Keys the machine refuses are
    // logged, and the restoring goes on.
    if (!_slot->InitSymbolKeys(_resultSlotReel->m_SymbolList))
        Log(LogTypeEx::Error, "_slot.InitSymbolKeys() return false!!");
}

void SlotController::ShowNoWinYet() {
    _windowSlotUi->ShowBottomUI(true);
    _windowSlotUi->SetWinUI(WinTitle::LASTWIN, false);
    _windowSlotUi->SetLastWinScore(0, false, false);
}
