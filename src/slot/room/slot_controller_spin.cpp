/*
 * Runs a spin from the wait for input until the reels stand still. WaitInput polls TakeInput once
 * a frame, and button handlers merely leave flags or counts for it to find. SpinStart checks the
 * bet against the balance and asks the server for the spin, first reporting a changed bet and
 * waiting for the reply. From then on two paths run side by side: OnSpinReelAck stores the result
 * and charges the bet, while SpinEnd lets the reels turn and stops them once the results are in.
 * The stored result is cleared for each request, and that is how the two paths meet.
 */
#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/chip_effects.h"
#include "hud/proc_favorite.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/connections/game_server.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "slot/engine/slot_base.h"
#include "slot/features/pay_table/pay_tables.h"
#include "slot/room/room_rules.h"
#include "slot/room/room_tournament.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_game.h"
#include "slot/room/window_slot_ui.h"
#include "ui/system/system_ui_manager.h"

namespace {

using BetButton = WINDOW_Slot_UI::BET_BUTTON_TYPE;
using SpinButton = WINDOW_Slot_UI::SPIN_BUTTON_TYPE;

// The two ends bound both the clamp and the wrap-around. They must stay in ascending order, since
// std::clamp has no defined result if its lower bound is above its upper one.
constexpr int kSlowest = static_cast<int>(SLOT_SPEED_TYPE::SLOW);
constexpr int kUsualSpeed = static_cast<int>(SLOT_SPEED_TYPE::NORMAL);
constexpr int kFastest = static_cast<int>(SLOT_SPEED_TYPE::FAST);
constexpr int kSocialIdleSeconds = 30;

// For a level that the machine's table lacks.
constexpr ReelSpeedInfo kFallbackSpeed{.speedLevel = kUsualSpeed,
                                       .reelSpeed = -2500,
                                       .reelStartHeight = 40,
                                       .reelStartTime = 0.15f,
                                       .reelMiddleWaitTime = 0.8f,
                                       .reelMiddleSkipTime = 0.2f,
                                       .reelStopHeight = 40,
                                       .reelStopTime = 0.15f,
                                       .reelStopIntervalCount = 4,
                                       .tensionCount = 20,
                                       .symbolAnimationTime = 2};

// The stored number is clamped on reading, so a value outside the range still gives a level that
// can be looked up and sent to the server.
int SpeedLevel() {
    return std::clamp(StoredSettings::GetInt(SlotController::SLOT_SPEED_LEVEL, kUsualSpeed), kSlowest,
                      kFastest);
}

}  // namespace

// A press starts a spin while the room waits, hurries the reels while they stop, and reserves the next spin
// while a win is shown.
void SlotController::OnClickSpin() {
    Debug::LogError("OnClickSpin");
    if (IsMegaSpin) return;
    // Has to come before the branch below, which may set the count to zero and so hide that
    // endless spins were on.
    if (_slot->SocialFreeSpinSlot && _autoSpinCountTemp == kEndlessSpins)
        GameServer::instance()->Send(New<CLGSAutoSpinOffReq>());

    // During a paid auto spin a press ends the series and does not hurry the reels, since
    // _spinClicked stays unset on this path. Before the reply arrives there is no result, so a
    // press then takes one of the other branches.
    if (_resultSlotReel && !isFreeSpinResult() && _autoSpinCountTemp > 0) {
        OnClickAutoSpinForceStop();
        ShowPaidSpinButton();
    } else if (_slot->SocialFreeSpinSlot) {
        OnClickAutoSpinCount(kEndlessSpins);
    } else {
        // Just a flag: whichever coroutine is polling decides what the press means. WaitInput,
        // SpinEnd and ShowAllMatchedSymbolAnimation each clear it first, so that a press meant for
        // an earlier phase does not count in theirs.
        _spinClicked = true;
        SkipExperienceAnimation();
    }
}

void SlotController::OnClickAutoSpin() {
    if (_slot->SocialFreeSpinSlot || !_slot->isReadyForSpin() || !_isWaitInput) return;
    const bool isTutorialOver =
        DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage >= Common::TUTORIAL_MAX_STAGE_SLOTS;
    if (isTutorialOver || !isAmidFreeSpins()) _windowSlotUi->ShowAutoSpinList();
}

void SlotController::OnClickAutoSpinCount(int count) {
    if (isAmidFreeSpins() || !_slot->isReadyForSpin()) return;
    _windowSlotUi->HideAutoSpinList();
    // No spin is started here. TakeInput finds the count above zero on its next poll and starts
    // it.
    _autoSpinCountTemp = count;
    DB::Game().isSlotAutoSpin.set_value(true);
}

void SlotController::OnClickAutoSpinForceStop() {
    // A spin under way is left to finish. With the count at zero, TakeInput no longer starts the
    // next one by itself.
    _autoSpinCountTemp = 0;
    DB::Game().isSlotAutoSpin.set_value(false);
}

void SlotController::OnClickPayTable() {
    PayTables::Open(PayTables::Machine::Of(_slot, _windowSlot->currDepth()), _betMoney);
}

void SlotController::OnClickSpeed() {
    // Pressed at FAST, this passes kFastest + 1, which SetSlotSpeedLevel stores as SLOW.
    SetSlotSpeedLevel(SpeedLevel() + 1);
}

// Wraps around at either end.
void SlotController::SetSlotSpeedLevel(int level) {
    StoredSettings::SetInt(SLOT_SPEED_LEVEL, level < kSlowest   ? kFastest
                                             : level > kFastest ? kSlowest
                                                                : level);
    UpdateSlotSpeedScale();
}

void SlotController::UpdateSlotSpeedScale() {
    const int level = SpeedLevel();
    Ref<ReelSpeedInfo> speed = reelSpeedInfos.GetOr(level);
    // The fallback calls itself NORMAL, but the button keeps showing the level the player chose,
    // since that comes from the setting and not from this record.
    if (!speed) {
        LogFormat(LogTypeEx::Error, "{0} has no reel speed of level {1}", _slotGameId, level);
        speed = New<ReelSpeedInfo>(kFallbackSpeed);
    }
    _windowSlotUi->SetSlotSpeed(level);
    _slot->SetReelSpeedInfo(speed);
    // The win display takes its durations from this value, so the speed level also changes how
    // long wins stay on screen.
    DB::Game().slotSymbolAnimationTime.set_value(speed->symbolAnimationTime);
}

// The spin button is left alone on purpose, because a press during the spin is what hurries the
// reels. FreeSpinStart disables it separately for social machines.
void SlotController::UILock() {
    _windowSlotUi->EnableBettingButton(BetButton::ALL, false, false);
    _windowSlotUi->EnableSpeedButton(false);
    _windowSlotUi->EnablePayTableButton(false);
    _windowSlotUi->EnableMegaSpinButton(false);
    if (!isPlayingAverageBet()) _windowSlotUi->updateMaxBet(_betMoneyIndex == topBetIndex());
}

void SlotController::UIUnlock() {
    SetBetMoney(_betMoneyIndex);
    _windowSlotUi->EnableSpeedButton(!_slot->SocialFreeSpinSlot);
    _windowSlotUi->EnablePayTableButton(true);
    _windowSlotUi->EnableMegaSpinButton(true);
}

void SlotController::ShowPaidSpinButton() {
    _windowSlotUi->ChangeSpinButton(_autoSpinCountTemp > 0 ? SpinButton::AUTOSPIN : SpinButton::NORMAL,
                                    _autoSpinCountTemp);
}

void SlotController::SkipExperienceAnimation() {
    if (_windowTopbar->ExpIncreasingState()) _windowTopbar->SkipExpIncreaseAnimation(true);
}

bool SlotController::isFreeSpinResult() const {
    // Reads the stored copy, in which TakeResult may have cleared the server's mark. It is false
    // between a request and its reply, when there is no result.
    return _resultSlotReel && _resultSlotReel->m_bIsFreeSpin;
}

void SlotController::StartWaitInput() {
    // Replaces a wait that is still running, so that two of them never poll the same flags and
    // start two spins.
    jobs_.StopAndMake(_WaitInputJob, WaitInput());
}

Routine SlotController::WaitInput() {
    co_yield NextFrame;
    _isWaitInput = true;
    // Drops a press left over from the last spin. _spinReserved is kept, so a spin reserved while
    // the win was shown starts at the first poll.
    _spinClicked = false;
    UIUnlock();
    _slot->AnimateSymbolsMatchByMatch();
    _windowSlotUi->ChangeSpinButton(SpinButton::NORMAL, 0);
    if (_slot->SocialFreeSpinSlot && _autoSpinCountTemp < 1)
        jobs_.StopAndMake(_jobCountDown, WaitInputCountDown());

    while (!TakeInput()) co_yield NextFrame;

    // Without this the countdown would go on during the spin and take the player out of the room
    // in the middle of it.
    Job::Stop(_jobCountDown);
    _slot->StopAnimateSymbolsMatchByMatch();
    _isWaitInput = false;
}

// Acts on whatever ends the wait, and says whether there was any such thing.
bool SlotController::TakeInput() {
    // Asked before the flags below, so leaving goes ahead of a reserved or automatic spin.
    if (Exit()) return true;
    // Once a tournament's time is up its result takes over, also from a tap in the frame in which the time
    // ran out: a spin begun then would outrun the end, which waits only for a spin under way.
    if (RoomTournament::IsShowingResult()) return false;
    if (_autoSpinCountTemp > 0 || _spinReserved || _spinClicked) {
        Log(LogTypeEx::Log, "===========> WaitInput");
        SpinStart();
        return true;
    }
    if (_startMegaspin) return true;
    // Comes last, so a press or an auto spin goes ahead of the popup.
    if (!hasSocialFreeSpins()) return false;
    jobs_.StopAndMake(_SocialJob, WaitSocialFreeSpinPopup());
    return true;
}

// A social room has no seat to spare for a player who does not spin.
Routine SlotController::WaitInputCountDown() {
    // Each pass from 30 down to 1 waits a second, so the room is left about 30 seconds after the
    // wait began, unless WaitInput stops this job earlier.
    for (int left = kSocialIdleSeconds; left >= 0; --left) {
        if (left == 0) {
            DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::MOVE_ROOM);
            LeaveRoom();
        }
        LogFormat(LogTypeEx::Log, "WaitInput Countdown : {0}", left);
        co_yield Seconds(1);
    }
}

void SlotController::SpinStart() {
    RoomTournament::OnSpinStart();
    // Used up here, so one reservation gives one spin.
    _spinReserved = false;
    UILock();
    // Must come before the comparison, which is meant to fail only if even the lowered bet is more
    // than the balance. In that case nothing is sent and the win totals stay as they are.
    LowerBetToBalance();
    if (_betMoney > DB::Account().balance.value()) {
        jobs_.Make(OnBettingMoneyNotEnough());
        return;
    }

    // A spin without a win leaves the older amount on display. With 300 in _winMoney and 500 in
    // _pendingMoney, _lastWinMoney becomes 800; if the next spin wins nothing, the sum is 0 and
    // 800 stays.
    if (const BigInteger won = _winMoney + _pendingMoney; won > 0) _lastWinMoney = won;
    _winMoney = _pendingMoney = 0;
    ShowLastWin(_lastWinMoney);

    // _changeBetMoney is the bet the server last accepted. A bet raised from 100 to 200 and set
    // back to 100 clears the flag but sends no update. The exchange stands first so that the flag
    // is cleared either way.
    if (std::exchange(_betMoneyWasChanged, false) && _betMoney != _changeBetMoney) {
        GameServer::instance()->Send(New<UpdateSlotBetInfoReq>(_betMoney.ToString()));
    } else {
        SendSpinReelReq(0);
    }
}

void SlotController::OnUpdateSlotBetInfoAck(const Ref<UpdateSlotBetInfoAck>& ack) {
    if (IsRefused(ack->m_Result)) return;
    _changeBetMoney = _betMoney;
    // The spin request carries no bet, so it has to wait until the server has accepted the new
    // one.
    SendSpinReelReq(0);
}

bool SlotController::FreeSpinStart(int selectFreeSpinIndex) {
    // Free spins bypass SpinStart, so there is no balance check and the win totals are not reset.
    // That lets _pendingMoney grow over the whole series.
    if (_freeSpinCountTemp <= 0) return false;
    UILock();
    if (_slot->SocialFreeSpinSlot) _windowSlotUi->EnableSpinButton(false);
    SendSpinReelReq(selectFreeSpinIndex);
    return true;
}

void SlotController::SendSpinReelReq(int selectFreeSpinIndex) {
    if (_isSlotSpinning) Log(LogTypeEx::Error, "SendSpinReelReq() : the last spin has not been shown");
    SkipExperienceAnimation();
    // The machine is asked first, so that no bet is placed on a spin that would never be shown.
    if (!_slot->SpinStart())
        return Log(LogTypeEx::Error, "SendSpinReelReq() : _slot.SpinStart() return false!!");

    // Both must be emptied before SpinEnd starts, or hasAllResults would be true at once and the
    // reels would stop on the last spin's symbols.
    _resultSlotReel = nullptr;
    _resultSlotReelList.clear();
    // Keeps the price as it was at the request, since ChargeSpin takes it off when the reply
    // arrives and _betMoney may differ by then.
    _finalBetMoney = _betMoney;
    _isSlotSpinning = true;
    GameServer::instance()->Send(New<SpinReelReq>(SpeedLevel(), selectFreeSpinIndex));
    jobs_.Make(SpinEnd());
}

void SlotController::OnSpinReelAck(const Ref<SpinReelAck>& ack) {
    _slotGameResultNT = nullptr;
    _clgsUserLevelUpNt = nullptr;
    // Tested ahead of the general refusal check, so that a tournament being calculated is handled
    // by the tournament and not as a failed spin.
    if (ack->m_Result == SpinReelAck::QZMMPacketResultType::RET_SPIN_REEL_ACK_ERR_TOURNAMENT_CALC &&
        _windowSlotTournament) {
        MainScene::instance()->HideMessageBox();
        return RoomTournament::OnCalculating();
    }
    if (IsRefused(ack->m_Result)) return;

    DB::Packet().spin_reel_ack.set_value(New<SpinReelAck>(*ack));
    // Must run before the free-spin test below, which reads the copy stored and possibly changed
    // here.
    TakeResult(ack->m_ResultSlotReel);
    if (!isFreeSpinResult()) {
        ChargeSpin();
    } else if (_freeSpinCountTemp > 0) {
        _windowSlotUi->ChangeSpinButton(SpinButton::FREESPIN, _freeSpinCountTemp);
    }
    // Several machines bring a reply each. Counting just the one whose m_igage is 0 notes the spin
    // once.
    if (_slot->multiSlotCount == 0 || _resultSlotReel->m_igage == 0)
        ProcFavorite::Spin(static_cast<uint8_t>(_slot->GAME_ID));
}

void SlotController::TakeResult(const RESULT_SLOT_REEL& result) {
    // The list and _resultSlotReel get separate copies, so clearing the free-spin mark below does
    // not touch the one in the list.
    if (_slot->multiSlotCount > 0) _resultSlotReelList.push_back(New<RESULT_SLOT_REEL>(result));
    _resultSlotReel = New<RESULT_SLOT_REEL>(result);

    // With several machines this is the sum of the replies so far, so the values derived from it
    // are final after the last reply.
    const BigInteger win = GetWinMoney();
    const SlotRoomRules rules = SlotRoomRules::Of(_slotGameId);
    _slot->randomMultipleCount = result.m_nWinMoney_MultiplierValue;
    _slot->BettingMultipleCount = result.m_nBettingMoney_MultiplierValue;
    _slot->preAnimationSpinning = RoomRules::ChooseTeaser(rules.teaser, result, win, _betMoney);
    _slot->isWin = win > 0;

    // On such a machine the server marks a paid spin with gold wilds as a free one.
    if (rules.goldWild && result.m_bIsFreeSpin && _freeSpinCountTemp < 1) {
        _resultSlotReel->m_bIsFreeSpin = false;
        _slot->isGoldWild = true;
    }
}

void SlotController::ChargeSpin() {
    if (!IsMegaSpin) {
        auto& balance = DB::Account().balance;
        balance.set_value(balance.value() - _finalBetMoney);
        _windowTopbar->UpdateChip(balance.value());
    }
    if (_freeSpinCountTemp > 0)
        LogFormat(LogTypeEx::Error, "m_bIsFreeSpin : false\n_freeSpinCountTemp : {0}", _freeSpinCountTemp);
    ShowPaidSpinButton();
}

Routine SlotController::SpinEnd() {
    const Ref<ReelSpeedInfo> speed = _slot->reelSpeedInfo();
    co_yield Seconds(speed->reelMiddleWaitTime);
    // Presses made during the first wait are dropped, so the reels turn for at least
    // reelMiddleWaitTime. A press after that cuts the second wait short. With the fallback speed
    // that is 0.8 seconds, plus up to 0.2 more.
    _spinClicked = false;
    co_yield WaitUnlessClicked(speed->reelMiddleSkipTime);
    co_yield WaitUntil([this] { return hasAllResults(); });

    SystemUIManager::instance()->GooglePlayReviewView().SetBetMoneyView(_betMoney, GetWinMoney());
    if (_slot->isSpinningEffectSlot()) co_yield _slot->SpinningEffect(_resultSlotReel->m_SymbolList);

    const bool isMulti = _slot->multiSlotCount > 0;
    co_yield isMulti ? _slot->PreSpinStop(_resultSlotReelList, _betMoney)
                     : _slot->PreSpinStop(_resultSlotReel, _betMoney);
    if (!(isMulti ? _slot->SpinStop(_resultSlotReelList) : _slot->SpinStop(_resultSlotReel->m_SymbolList))) {
        Log(LogTypeEx::Error, "SpinEnd() : _slot.SpinStop() return false!!");
        // The server has played the spin, so it is paid out all the same, on cells that match nothing.
        if (!_slot->SpinStop(SymbolKeys{0})) {
            ShowFailure("SpinEnd() : _slot.SpinStop() return false!!");
            co_return;
        }
    }

    while (!_slot->isReadyForSpin()) {
        // shouldSkip is tested first, so a press is used up only if it can still cause a skip.
        if (!_slot->shouldSkip && std::exchange(_spinClicked, false)) _slot->SpinSkip();
        co_yield NextFrame;
    }
}

bool SlotController::hasAllResults() const {
    // A single machine has a multiSlotCount of 0 and an empty list, so its one result is enough.
    // With three machines this turns true on the third reply.
    return _resultSlotReel && std::ssize(_resultSlotReelList) == _slot->multiSlotCount;
}

// `onClick` is called if a press of the spin button cuts the wait short.
Routine SlotController::WaitUnlessClicked(float seconds, Action<> onClick) {
    // A wait of zero seconds or less ends at once without looking at the flag, so `onClick` is not
    // called. The flag is not cleared here either: a press already noted ends the wait on the
    // first pass.
    for (float left = seconds; left > 0; left -= Clock::deltaTime()) {
        if (_spinClicked) {
            onClick();
            co_return;
        }
        co_yield NextFrame;
    }
}
