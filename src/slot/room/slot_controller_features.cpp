/*
 * Runs the features that a spin result can hold, mostly as a request to the server and a handler
 * for its ack. A starter such as JackpotStart returns false when the result lacks its feature, so
 * callers chain starters and fall through to the next. The jackpot and bonus handlers copy the
 * ack's result into a member, from which the closing steps take the win. A refused ack goes no
 * further here. UpdateCounts is the common end, where the spin is counted and what follows is
 * chosen.
 */
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "model/db/game.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "net/game/slot_features.h"
#include "net/records/slot_codes.h"
#include "slot/engine/slot_base.h"
#include "slot/features/jackpot/jackpot_manager.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/room_rules.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

// A closed spin leads to its jackpot, then to its bonus game, and then to free spins or a respin.

namespace {

constexpr int kBonusSymbols = 3;

// In seconds.
constexpr float kUsualBonusOpening = 2;
constexpr float kPauseBeforeBonus = 0.3f;
constexpr float kFeaturesMachineFade = 0.5f;

}  // namespace

void SlotController::OnHideAllMatchedPayline() {
    // The bonus game is tried here only without a jackpot. After one, OnSlotJackpotEndAck tries
    // it.
    if (JackpotStart() || BonusGameStart()) {
        _slot->SetPayBlackOff();
    } else {
        UpdateCounts();
    }
}

void SlotController::UpdateCounts() {
    // Read once, before the counts move and another spin begins, since both halves below depend on
    // the spin just closed.
    const bool wasFreeSpin = isFreeSpinResult();
    if (wasFreeSpin) {
        --_freeSpinCountTemp;
    } else if (_autoSpinCountTemp < kEndlessSpins && --_autoSpinCountTemp == 0) {
        // Reached when a count of 1 falls to 0. A count of kEndlessSpins is not lowered, and a
        // free spin uses up no auto spin.
        DB::Game().isSlotAutoSpin.set_value(false);
    }

    // Each call starts its feature, and || stops at the first that does. New scatters therefore go
    // before the free spins still left, and those before a respin.
    if (ScatterStart() || FreeSpinStart(0) || RespinStart()) {
        _slot->SetPayBlackOff();
    } else if (wasFreeSpin) {
        // The series has no spin left and nothing else follows, so its sum is paid out now.
        _slot->SetPayBlackOff();
        jobs_.Make(FreeWinMoneyChargeStart());
    } else if (!ExtendBonusFreeSpinStart()) {
        StartWaitSlotGameResultNT();
    }
}

bool SlotController::JackpotStart() {
    if (!_resultSlotReel || _resultSlotReel->m_byJackpotType == 0) return false;
    _resultSlotJackpot = nullptr;
    _spinReserved = false;
    GameServer::instance()->Send(New<SlotJackpotStartReq>());
    return true;
}

void SlotController::OnSlotJackpotStartAck(const Ref<SlotJackpotStartAck>& ack) {
    if (IsRefused(ack->m_Result)) return;
    GUIController::instance()->CloseWindowAll();
    // Copied because OnJackpotEnd and the handler of the end ack read the grade and the money
    // after this ack is done with.
    _resultSlotJackpot = New<RESULT_SLOT_JACKPOT>(ack->m_ResultSlotJackpot);
    _slot->OnJackpotStart();
    _windowSlotUi->_jpManager->JackPotBrNotice(false);
    // The flag is cleared as it is read, so the box is hidden once.
    if (std::exchange(_windowSlotUi->_isShowCoupleSlotMessage, false))
        MainScene::instance()->HideMessageBox();

    if (GameConfig::skipJackpotWindow) return OnJackpotEnd();
    _windowSlotJackpot->JackPotBonusGameStart(eJackPotGrade{_resultSlotJackpot->m_byJackpotType},
                                              {this, &SlotController::OnJackpotEnd},
                                              BigInteger::Parse(_resultSlotJackpot->m_iJackpotMoney));
}

void SlotController::OnJackpotEnd() {
    _slot->OnJackpotEnd();
    _windowSlotUi->_jpManager->JackPotBrNotice(true);
    _windowSlotUi->_jpManager->JackPotChangeMoney(eJackPotGrade{_resultSlotJackpot->m_byJackpotType});
    GameServer::instance()->Send(New<SlotJackpotEndReq>());
}

void SlotController::OnSlotJackpotEndAck(const Ref<SlotJackpotEndAck>& ack) {
    if (IsRefused(ack->m_Result)) return;
    // The win is counted only here, once the server has accepted the end of the jackpot.
    AddFeatureWin(BigInteger::Parse(_resultSlotJackpot->m_iJackpotMoney));
    if (!BonusGameStart()) UpdateCounts();
}

void SlotController::AddFeatureWin(const BigInteger& win) {
    AddWin(win);
    NoteBigWin(RoomRules::IsBigWin(win, _betMoney));
}

bool SlotController::isExtendedBonus() const {
    return _resultSlotReel->m_bonusExtendSymbolCount == kBonusSymbols;
}

bool SlotController::BonusGameStart() {
    if (_resultSlotReel->m_byBonusSymbolCount != kBonusSymbols && !isExtendedBonus()) return false;
    // Returning false sends both callers on to UpdateCounts, so the room does not wait for a game
    // that cannot come.
    if (!hasBonusGame()) {
        LogFormat(LogTypeEx::Error, "{0} has no bonus game to start", _slotGameId);
        return false;
    }
    SoundController::instance()->StopBGM();
    if (isExtendedBonus()) SoundController::instance()->PlaySFX("E_Slot_Com_Freespinalarm");
    _spinReserved = false;
    _resultSlotBonus = nullptr;
    jobs_.Make(BonusAnimationStart());
    return true;
}

Routine SlotController::BonusAnimationStart() {
    GUIController::instance()->CloseWindowAll();
    MainScene::instance()->SetTouchState(false);
    _slot->PlayBonusAnimation(isExtendedBonus() ? 1 : 0);
    const float opening = _slot->_bonusGameOpenAniDuration;
    // A machine with a duration of 0 gets the usual 2 seconds; one with 3.5 gets 3.5.
    co_yield Seconds(opening == 0 ? kUsualBonusOpening : opening);

    if (!GameConfig::skipBonusGameWindow && !_slot->SkipBonusGameWindow()) {
        const auto isDone = New<bool>(false);
        Celebrate(WIN_ANIMATION_TYPE::BONUSGAMESTART, 0, {this, [isDone] { *isDone = true; }});
        co_yield WaitUntil([&] { return *isDone; });
    }
    co_yield Seconds(kPauseBeforeBonus);
    MainScene::instance()->SetTouchState(true);
    // Sent last, so the ack that opens the game cannot arrive during the opening animation.
    GameServer::instance()->Send(New<SlotBonusGameStartReq>());
}

void SlotController::OnSlotBonusGameStartAck(const Ref<SlotBonusGameStartAck>& ack) {
    if (IsRefused(ack->m_Result)) return;
    GUIController::instance()->CloseWindowAll();
    _resultSlotBonus = New<RESULT_SLOT_BONUS>(ack->m_ResultSlotBonus);
    jobs_.Make(BonusGameStartAsync());
}

Routine SlotController::BonusGameStartAsync() {
    co_yield _slot->OnBonusGameStartAsync();
    _slot->OnBonusGameStart();
    // Only the HIDDEN staging takes away the bottom UI and fades out the machine.
    if (SlotRoomRules::Of(_slotGameId).bonusMachine != SLOT_BONUS_STAGING::HIDDEN) co_return;
    _windowSlotUi->ShowBottomUI(false);
    co_yield _slot->Hide(kFeaturesMachineFade);
}

void SlotController::OnSlotBonusGameEndAck(const Ref<SlotBonusGameEndAck>& ack) {
    if (IsRefused(ack->m_Result)) return;
    AddFeatureWin(BonusRules::WinOf(*_resultSlotBonus));
    // What follows is chosen before BonusGameEndAsync is started as a job of its own.
    UpdateCounts();
    jobs_.Make(BonusGameEndAsync());
}

Routine SlotController::BonusGameEndAsync() {
    _windowSlotUi->ShowBottomUI(true);
    if (SlotRoomRules::Of(_slotGameId).bonusFadeIn) co_yield _slot->Show(kFeaturesMachineFade);
    _slot->OnBonusGameEnd();
}

// Whether the bonus game has awarded free spins, which its own room then starts.
bool SlotController::ExtendBonusFreeSpinStart() const {
    // The null check covers a bonus game whose ack has not brought a result.
    return _resultSlotReel->m_bonusExtendSymbolCount >= kBonusSymbols && _resultSlotBonus &&
           BonusRules::AwardsFreeSpins(_slotGameId, *_resultSlotBonus);
}

void SlotController::OnCountDownStart() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
}

void SlotController::OnCountDownEnd() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
}

bool SlotController::RespinStart() {
    if (!_resultSlotReel->m_bIsRespin) return false;
    GameServer::instance()->Send(New<CLGSRespinStartReq>());
    return true;
}

void SlotController::OnCLGSRespinStartAck(const Ref<CLGSRespinStartAck>& ack) {
    if (!IsRefused(ack->m_Result)) PlayRespin(ack->m_ResultRespin);
}

// The machine ends it as it ends a spin, so the result is shown once more, with the respin's keys and win.
void SlotController::PlayRespin(const RESULT_SLOT_RESPIN& respin) {
    _resultSlotReel->m_iResultSlotWinMoney = respin.m_iResultSlotWinMoney;
    // An empty list keeps the spin's own symbols, while the win is replaced in either case.
    if (!respin.m_SymbolList.empty()) _resultSlotReel->m_SymbolList = respin.m_SymbolList;
    // Otherwise RespinStart would ask for another respin when this same result is closed again.
    _resultSlotReel->m_bIsRespin = false;
    _slot->isRespin = true;
    _slot->randomMultipleCount = respin.m_nRandomMultiple;
    _slot->isWin = GetWinMoney() > 0;
    jobs_.Make(_slot->ResultRespin(respin.m_SymbolList));
}
