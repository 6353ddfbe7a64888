/*
 * Carries a series of free spins from its trigger to the payout of its sum. ScatterStart picks a
 * routine, which clears the stage, lets the player choose or announces the count, enters the mode
 * and starts the first spin. _freeSpinCountTemp has to be set before that first spin. A social
 * room's gift comes in through a broadcast, and a bought mega spin through UpdateCounts.
 * ClearStageForFreeSpins locks touch and EnterFreeSpins unlocks it, so a path that uses the first
 * must reach the second.
 */
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "hud/missions/quest_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/game_config.h"
#include "model/tables/slot_records.h"
#include "net/connections/game_server.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/records/slot_codes.h"
#include "shop/store/window_mega_spin.h"
#include "slot/engine/slot_base.h"
#include "slot/room/room_rules.h"
#include "slot/room/slot_controller.h"
#include "slot/room/slot_room_presence.h"
#include "slot/room/window_slot_ui.h"
#include "slot/room/window_social_free_spin.h"
#include "ui/gui_controller.h"

namespace {

using SpinButton = WINDOW_Slot_UI::SPIN_BUTTON_TYPE;
using WinTitle = WINDOW_Slot_UI::WIN_TYPE;

constexpr std::string_view kNoFreeSpins = "ScatterAnimationStart : _freeSpinCountTemp == 0";

// In seconds.
constexpr float kScattersShown = 2.3f;
constexpr float kScattersShownBeforeChoice = 0.3f;
constexpr float kUntilCountLands = 2.8f;
constexpr float kChipsFly = 0.9f;
constexpr float kBeforeEmoticons = 0.5f;
constexpr float kGiverShown = 3;

}  // namespace

bool SlotController::ScatterStart() {
    // Either this spin holds enough scatters or the machine's own accumulation is complete. If
    // both are true, the count decides and ScatterAnimationStart runs.
    const bool byCount =
        _resultSlotReel->m_byScatterSymbolCount >= RoomRules::ScattersForFreeSpins(_slotGameId);
    if (!byCount && !_slot->CheckScatterAccumulate()) return false;

    if (_slot->SocialFreeSpinSlot) {
        // The whole room gets them, by a broadcast, and the winner has to stay for that.
        CancelReservedExit();
        StartWaitSlotGameResultNT();
    } else {
        jobs_.Make(byCount ? ScatterAnimationStart(0) : ScatterAccumulateStart());
    }
    return true;
}

void SlotController::ClearStageForFreeSpins() {
    SoundController::instance()->StopBGM();
    GUIController::instance()->CloseWindowAll();
    MainScene::instance()->SetTouchState(false);
    // Counted once for each trigger, so spins won within a running series count again.
    QuestManager::instance()->AddQuestCount(QuestManager::QUESTSORT::FREESPIN, 1);
}

// Free spins won within a series are added to it without a new choice.
bool SlotController::offersFreeSpinChoice() const {
    return _slot->freespinSelectSlot() && !isFreeSpinResult();
}

// The argument matters only in a social room. A player's own scatters pass 0, and the count then
// comes from the spin result.
Routine SlotController::ScatterAnimationStart(int socialFreeSpinCount) {
    ClearStageForFreeSpins();
    if (!IsMegaSpin) _slot->PlayScatterAnimation();
    // In rooms with this rule, symbol multipliers in the entry ack shorten the wait from 2.3 to
    // 0.3 seconds.
    const bool resumesChoice = SlotRoomRules::Of(_slotGameId).choiceInMultipliers &&
                               !_enterSlotRoomAck->m_ResultSlotReel.m_SymbolMultiplyList.empty();
    co_yield Seconds(resumesChoice ? kScattersShownBeforeChoice : kScattersShown);

    if (offersFreeSpinChoice()) {
        co_yield PickFreeSpins();
    } else {
        const int count = _slot->SocialFreeSpinSlot ? socialFreeSpinCount : _resultSlotReel->m_sFreeSpinCount;
        co_yield AnnounceFreeSpins(count, true);
    }
}

Routine SlotController::ScatterAccumulateStart() {
    ClearStageForFreeSpins();
    co_yield _slot->PlayAccumulateScatterAnimation();

    if (offersFreeSpinChoice()) {
        co_yield PickFreeSpins();
    } else if (_slot->SkipFreeGameWindow()) {
        // Follows AnnounceFreeSpins without its window: the count is set first, and the win is
        // cleared unless these spins join a running series.
        _freeSpinCountTemp = _resultSlotReel->m_sFreeSpinCount;
        if (!isFreeSpinResult()) ResetFreeWin();
        co_yield EnterFreeSpins();
        PlayFirstFreeSpin(0, true);
    } else {
        co_yield AnnounceFreeSpins(_resultSlotReel->m_sFreeSpinCount, false);
    }
}

Routine SlotController::AnnounceFreeSpins(int count, bool playsStartEffect) {
    // After a series of its own, a social room's last result is a free spin too.
    const bool isRetrigger = isFreeSpinResult() && _slot->isFreeSpin();
    // Starts as true when the window is skipped, so the wait for it further down passes at once.
    const auto isDone = New<bool>(GameConfig::skipFreeSpinWindow);
    if (!*isDone) {
        const Action<> markDone{this, [isDone] { *isDone = true; }};
        if (isRetrigger) {
            // The count is the new total, not the addition, so the difference must be taken before
            // _freeSpinCountTemp is overwritten. With 7 spins left and a count of 17, the
            // celebration gets 10 and the button 18.
            Celebrate(WIN_ANIMATION_TYPE::FREESPIN_ADD, count - _freeSpinCountTemp, markDone);
        } else {
            if (playsStartEffect) co_yield _slot->PlayFreeSpinStartEffect();
            Celebrate(WIN_ANIMATION_TYPE::FREESPIN, count, markDone);
        }
        co_yield Seconds(kUntilCountLands);
    }

    _freeSpinCountTemp = count;
    // The button counts the spin on the reels among those left.
    _windowSlotUi->ChangeSpinButton(SpinButton::FREESPIN, isRetrigger ? count + 1 : count);
    if (!isRetrigger) ResetFreeWin();
    co_yield WaitUntil([&] { return *isDone; });
    co_yield EnterFreeSpins();
    PlayFirstFreeSpin(0, !_slot->SocialFreeSpinSlot);
}

// The machine shows its choices as it enters the mode.
Routine SlotController::PickFreeSpins() {
    // Has to be set before the mode is entered, because the answer writes the index and the count
    // that the lines after EnterFreeSpins read.
    _slot->onSelectFreeSpinResult = {this, &SlotController::OnSelectFreeSpinResult};
    co_yield EnterFreeSpins();
    ResetFreeWin();
    ShowFreeSpinsLeft(_resultSlotReel->m_sFreeSpinCount);
    PlayFirstFreeSpin(_selectFreespinIndex, false);
}

void SlotController::OnSelectFreeSpinResult(int index, int count) {
    _selectFreespinIndex = index;
    // The count is cut to 16 bits, so it must not exceed 32767.
    _resultSlotReel->m_sFreeSpinCount = static_cast<int16_t>(count);
}

Routine SlotController::EnterFreeSpins() {
    MainScene::instance()->SetTouchState(true);
    _spinReserved = false;
    // A social room's gift may come before the player's first spin.
    co_yield _slot->FreeSpinStartAsync(false, _resultSlotReel ? _resultSlotReel->m_byFreeSpinIndex : 0);
}

// A failed start goes to ShowFailure or, with leavesOnFailure false, to a plain message box.
// PickFreeSpins and social rooms pass false.
void SlotController::PlayFirstFreeSpin(int selectFreeSpinIndex, bool leavesOnFailure) {
    if (FreeSpinStart(selectFreeSpinIndex)) return;
    Log(LogTypeEx::Error, kNoFreeSpins);
    if (leavesOnFailure) return ShowFailure(kNoFreeSpins);
    MainScene::instance()->ShowMessageBox(kNoFreeSpins);
}

void SlotController::ShowFreeSpinsLeft(int count) {
    _freeSpinCountTemp = count;
    _windowSlotUi->ChangeSpinButton(SpinButton::FREESPIN, count);
}

void SlotController::ResetFreeWin() {
    _windowTopbar->UpdateChip(DB::Account().balance.value());
    _windowSlotUi->SetWinUI(WinTitle::WIN, true);
    _windowSlotUi->SetLastWinScore(0, false, false);
}

Routine SlotController::FreeWinMoneyChargeStart() {
    _spinReserved = false;
    // Only _pendingMoney is credited here, while the last win shown takes in _winMoney too. With
    // 300 in _winMoney and 200 pending, 200 is credited and 500 shown.
    if (const BigInteger won = _winMoney + _pendingMoney; won > 0) {
        // The top bar learns of it from the flying chips.
        Credit(_pendingMoney, false);
        ShowPaidSpinButton();
        CheckSlotTutorial(false, false);
        co_yield _slot->FreeSpinEndAsync();

        // _pendingMoney is still needed after Credit, for the chips and the win counter, so
        // nothing may clear it before this point.
        _windowSlotUi->PlayChipsEffect(_pendingMoney);
        _windowSlotUi->AddFreeWinMoney(_pendingMoney);
        MainScene::instance()->SetTouchState(false);
        co_yield Seconds(kChipsFly);
        ShowLastWin(won);
        MainScene::instance()->SetTouchState(true);
    } else {
        _windowSlotUi->SetWinUI(WinTitle::WIN, false);
        _windowSlotUi->SetLastWinScore(0, false, false);
        co_yield _slot->FreeSpinEndAsync();
    }
    if (_slot->SocialFreeSpinSlot) _windowSlotUi->EnableSpinButton(true);
    StartWaitSlotGameResultNT();
}

void SlotController::OnSocialSlotStateBr(const Ref<CLGSSocialSlotStateBR>& broadcast) {
    _socialSlotStateBr = broadcast;
    // A state beyond START is logged as an error, but the broadcast is kept all the same.
    const bool isKnown = socialState() <= SOCIAL_FREE_SPIN_STATE::eSOCIAL_FREE_SPIN_STATE_START;
    LogFormat(isKnown ? LogTypeEx::Log : LogTypeEx::Error, "OnSocialSlotStateBr : {0} , {1}", socialState(),
              broadcast->m_nFreeSpinCount);
}

// Needs a stored broadcast, as it does not check for null itself.
SOCIAL_FREE_SPIN_STATE SlotController::socialState() const {
    return SOCIAL_FREE_SPIN_STATE{_socialSlotStateBr->m_bySocialSlotState};
}

bool SlotController::hasSocialFreeSpins() const {
    return _slot->SocialFreeSpinSlot && _socialSlotStateBr && _socialSlotStateBr->m_nFreeSpinCount != 0;
}

Routine SlotController::WaitSocialFreeSpinPopup() {
    // A copy, because later broadcasts replace the stored one while this routine waits, and the
    // giver and the count must stay those of this gift.
    const auto gift = New<CLGSSocialSlotStateBR>(*_socialSlotStateBr);
    // Only a paid spin clears the last series' sum, and there may have been none since.
    _pendingMoney = 0;
    UILock();
    presence_->ShowMiniEffect(gift->m_USN, MINI_EFFECT_TYPE::MINI_SOCIAL_FREE);
    _windowSocialFreeSpin->SetUserInfo(gift->m_szNickName, gift->m_CharInfo, [] {
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_socialFreespin);
    });
    co_yield Seconds(kBeforeEmoticons);
    presence_->OnClickEmoticon();

    // Reads the member and not the copy, so that a later broadcast with the START state ends the
    // wait.
    co_yield WaitUntil(
        [this] { return socialState() == SOCIAL_FREE_SPIN_STATE::eSOCIAL_FREE_SPIN_STATE_START; });
    co_yield Seconds(kGiverShown);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_socialFreespin);
    // Cleared before the free spins start, so that hasSocialFreeSpins no longer reports a gift
    // already taken.
    _socialSlotStateBr = nullptr;
    jobs_.Make(ScatterAnimationStart(gift->m_nFreeSpinCount));
}

void SlotController::InitMegaSpinWindows() {
    // Both windows get the same three handlers, so a purchase runs the same course from either.
    const auto simple = WINDOW_BuyMegaSpin::Register();
    simple->proc_MegaSpin_Buy.Add(this, &SlotController::BuyMegaSpin);
    simple->proc_MegaSpin_Fail.Add(this, &SlotController::MegaSpinFail);
    simple->proc_MegaSpin_Success.Add(this, &SlotController::MegaSpinSuccessReelAck);
    simple->proc_Find_Near_BetMoney = {this, [](Handle<UxLabel> label, BigInteger amount) {
                                           WINDOW_MegaSpin::FindNearBetMoney(label, amount);
                                       }};
    const auto seller = WINDOW_MegaSpin::Register();
    seller->proc_MegaSpin_Buy.Add(this, &SlotController::BuyMegaSpin);
    seller->proc_MegaSpin_Fail.Add(this, &SlotController::MegaSpinFail);
    seller->proc_MegaSpin_Success.Add(this, &SlotController::MegaSpinSuccessReelAck);
    seller->InitProductsPopup(static_cast<uint8_t>(_slot->gameNo()));
}

void SlotController::OnClickMegaSpin() {
    if (IsMegaSpin) return;
    WINDOW_MegaSpin::Register()->SetPopupState(WINDOW_MegaSpin::POPUP_STATE::SHOW_PRODUCTS);
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_mega_spins2);
}

void SlotController::MegaSpinSuccessReelAck() {
    // The bought spin starts a run of its own, as a paid spin does: the last spin's win is no part of its
    // sum.
    if (const BigInteger won = _winMoney + _pendingMoney; won > 0) _lastWinMoney = won;
    // A sum of 0 leaves _lastWinMoney as it was, while 400 pending and nothing in _winMoney make
    // it 400.
    _winMoney = _pendingMoney = 0;
    UILock();
    jobs_.Make(coMegaSpinReelAck());
}

// The server has played the bought spin already, at a bet of its choosing. It is closed unseen.
Routine SlotController::coMegaSpinReelAck() {
    co_yield EndOfFrame;
    MainScene::instance()->SetActiveLoadingCircle(true);
    // Both the bet notice and the reel result are needed, and the wait does not depend on which
    // comes first.
    co_yield WaitUntil(
        [] { return DB::Packet().changeSlotBetMoney.value() && DB::Packet().spin_reel_ack.value(); });

    _startMegaspin = true;
    // Reset before the request goes out, so that an ack from an earlier spin cannot end the wait
    // below.
    hasSpinEndAck_ = false;
    GameServer::instance()->Send(New<SLotSpinEndReq>());
    co_yield WaitUntil([this] { return std::exchange(hasSpinEndAck_, false); });
    _startMegaspin = false;

    _slot->StartMegaSpin();
    // The notice is read but not cleared, and _betMoneyIndex keeps its place in the list.
    _betMoney = BigInteger::Parse(DB::Packet().changeSlotBetMoney.value()->m_iTotalBet);
    _windowSlotUi->updateBet(_betMoney);
    _resultSlotReel = New<RESULT_SLOT_REEL>(DB::Packet().spin_reel_ack.value()->m_ResultSlotReel);
    // Before the free spins lock touch, which hiding the circle would undo.
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_mega_spins);
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Treats the bought result as a spin just closed, so its scatters start the free spins in the
    // usual way.
    UpdateCounts();
}
