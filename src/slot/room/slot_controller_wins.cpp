/*
 * Shows and pays a spin's result once the reels stand, then closes the spin with the server.
 * OnSlotSpinStopped starts a chain of coroutines: matched symbols, pay lines, extra pays, the
 * celebration of a big win, and the closing exchange. Money goes through AddWin, which credits the
 * balance or, in free spins, adds to a pending total. A small win is added before the pay lines
 * show, a big one when its celebration ends. The chain reads the stored result throughout, so no
 * new spin may be requested until it has finished.
 */
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "hud/missions/achievement_manager.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "model/tables/slot_records.h"
#include "net/connections/game_server.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/records/mission_codes.h"
#include "platform/core/incidents.h"
#include "slot/bonus/lampof_ginie/lampof_ginie_board.h"
#include "slot/bonus/shared/free_game_stage.h"
#include "slot/bonus/shared/machine_hook.h"
#include "slot/bonus/win_banners/window_blazing_wild_win.h"
#include "slot/bonus/win_banners/window_bucks_win.h"
#include "slot/engine/slot_base.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/room/room_rules.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"
#include "slot/room/window_slot_win.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;
using WinTitle = WINDOW_Slot_UI::WIN_TYPE;

// As a game row's count of pay lines.
constexpr int kAllWays = 250;

// In seconds.
constexpr float kLineSymbolsShown = 0.75f;
constexpr float kLinesShown = 1;
// Must stay above zero. WaitUnlessClicked looks at the press only while time is left, and it is
// that look which reserves the next spin after a skip.
constexpr float kSkippedLinesShown = 0.1f;
constexpr float kBigWinHold = 4;
constexpr float kMegaWinHold = 6;

// More than these have a fanfare of their own.
constexpr int kMostBucksWithLineSound = 4;

// The free-spin index with which the server plays a multiplier wheel's greater set.
constexpr uint8_t kMajorFreeBonus = 2;

float SymbolAnimationTime() {
    return DB::Game().slotSymbolAnimationTime.value();
}

}  // namespace

BigInteger SlotController::GetWinMoney() const {
    // Needs a stored result on a single machine. With several, the wins are added up: 200, 0 and
    // 50 give 250.
    if (_slot->multiSlotCount < 1) return BigInteger::Parse(_resultSlotReel->m_iResultSlotWinMoney);
    BigInteger sum;
    for (const Ref<RESULT_SLOT_REEL>& result : _resultSlotReelList)
        sum += BigInteger::Parse(result->m_iResultSlotWinMoney);
    return sum;
}

bool SlotController::isAllWaysMachine() const {
    return _slot->slotInfo->paylineCnt == kAllWays;
}

float SlotController::PayRectSeconds() const {
    // With an animation time of 2 seconds an all-ways machine shows its wins for 1.5 seconds, and
    // others show their lines for 1.
    return isAllWaysMachine() ? SymbolAnimationTime() - 0.5f : kLinesShown;
}

void SlotController::OnSlotSpinStopped() {
    jobs_.Make(ShowAllMatchedSymbolAnimation());
}

Routine SlotController::ShowAllMatchedSymbolAnimation() {
    // A free spin of a series whose start this room did not show, as after entering in the middle of one.
    if (const MachineHook<FreeGameStage> stage(_slot);
        isFreeSpinResult() && stage && !stage->is_free_game()) {
        stage->FreeGameStart();
        // The effect has to be over before the stage is switched and its window closed.
        co_yield WaitUntil([stage] { return stage->FreeGameEndEffect(); });
        stage->FreeGameSwitch(true);
        stage->FreeGameCloseWindow();
    }
    // A machine with a multiplier wheel in free spins shows it, and rolls it to the multiplier of the win.
    const MachineHook<LampofGinieBoard> wheel(_slot);
    if (isFreeSpinResult() && wheel) {
        // The panel may not exist yet, and the next line dereferences it. A panel already on show
        // keeps its set.
        co_yield WaitUntil([wheel] { return wheel->FreeBonusPanel(); });
        if (!wheel->FreeBonusPanel()->activeSelf())
            wheel->SetFreeBonus(_resultSlotReel->m_byFreeSpinIndex == kMajorFreeBonus ? 1 : 0);
    }
    // A press that hurried the reels may still be noted. Cleared here, it cannot also skip the
    // win.
    _isSkip = _spinClicked = false;

    if (const BigInteger win = GetWinMoney(); win > 0) {
        co_yield _slot->DelaySpinStopAnimations();
        _slot->StartAnimationForAllMatchedSymbols();
        if (isFreeSpinResult() && wheel) {
            wheel->SpinValue(_resultSlotReel->m_nWinMoney_MultiplierValue);
            // The wheel must come to rest before the score appears, or the score would give away
            // the multiplier.
            co_yield WaitUntil([wheel] { return wheel->is_end_free_bonus; });
        }
        if (!RoomRules::IsBigWin(win, _betMoney)) ShowSmallWin(win);
        // A press here ends this wait and also shortens the pay lines that follow, by way of
        // _isSkip.
        co_yield WaitUnlessClicked(MatchedSymbolsSeconds(), {this, [this] { _isSkip = true; }});
    }
    co_yield ShowAllMatchedPayLineAndWaitSLotSpinEndAck();
}

void SlotController::ShowSmallWin(const BigInteger& win) {
    // Display and sound only. The balance changes later, in AddWin.
    _windowSlotUi->ActiveWinScore();
    _windowSlotUi->SetBigLabelWinScore(win);
    if (!_slot->IsNudgeWild())
        SoundController::instance()->PlaySFX(
            _slot->_slotCommonWinSound.at(RoomRules::WinSoundIndex(win, _betMoney)));
}

float SlotController::MatchedSymbolsSeconds() const {
    // With an animation time of 2 seconds, an all-ways machine starts from 1 second. Three
    // expansions at 0.5 seconds each would make it 2.5, before the machine's own extra time. A
    // machine with a spinning effect gets no time for expansions, as its effect ran in SpinEnd
    // before the reels stopped.
    float seconds = isAllWaysMachine() ? SymbolAnimationTime() / 2 : kLineSymbolsShown;
    if (_slot->isExpansion && !_slot->isSpinningEffectSlot())
        seconds +=
            static_cast<float>(_slot->expansionCount) * SlotRoomRules::Of(_slotGameId).expansionSeconds;
    return seconds + _slot->AddBigWinWaitTime();
}

Routine SlotController::ShowAllMatchedPayLineAndWaitSLotSpinEndAck() {
    co_yield WaitWhile([this] { return _slot->isWaitPayLineEft; });
    const BigInteger win = GetWinMoney();
    // A big win is left to CoBigWinAnimation, which pays it if WinTier gives a tier. The two tests
    // must agree, or a win would be paid twice or not at all. A win of zero also passes through
    // here, for the tutorial check in AddNormalWin.
    if (!RoomRules::IsBigWin(win, _betMoney)) AddWin(win);

    float seconds = 0;
    if (_slot->ShowAllMatchedPayRect()) {
        if (SlotRoomRules::Of(_slotGameId).lineHitSound)
            SoundController::instance()->PlaySFX(_slot->_slotOnePayLineHitSound);
        seconds = PayRectSeconds();
    }
    if (_isSkip) {
        seconds = kSkippedLinesShown;
        // The press that skipped the symbols is set again, so that the wait below ends on its
        // first pass and reserves the next spin.
        _spinClicked = true;
    }
    _isSlotSpinning = false;

    // Runs alongside the pay lines and extra pays. It is awaited before CloseSpin, so a big win
    // has been added by the time the spin is closed.
    const Ref<Job> celebration = jobs_.Make(CoBigWinAnimation(win));
    co_yield WaitUnlessClicked(seconds, {this, [this] { _spinReserved = true; }});
    co_yield ShowExtraPays();
    co_yield celebration->routine();
    co_yield CloseSpin();

    if (DB::Table().dic_megaspin.Find(_slot->gameNo())) ChangeSlotBetMoney();
    OnHideAllMatchedPayline();
}

Routine SlotController::ShowExtraPays() {
    const SlotRoomRules rules = SlotRoomRules::Of(_slotGameId);
    if (const int bucks = _slot->GetMatchedScatterBucksCount(); bucks >= rules.bucksToPay) {
        _slot->HideAllMatchedPayRect();
        if (bucks <= kMostBucksWithLineSound)
            SoundController::instance()->PlaySFX(_slot->_slotOnePayLineHitSound);
        const bool isLong = rules.bucksSeconds > 0 && isAllWaysMachine();
        // The machine's longer time applies if it has one and pays all ways. Otherwise the bucks
        // stay as long as the pay lines do.
        co_yield _slot->PlayScatterBucksPayAnimation(isLong ? rules.bucksSeconds : PayRectSeconds(), 0);
    }
    if (_slot->IsSymbolMultiply()) {
        _slot->HideAllMatchedPayRect();
        co_yield _slot->PlaySymbolMultiplyPayAnimation();
    }
}

Routine SlotController::CloseSpin() {
    // Read now, since the reply to a respin clears it.
    const bool isRespin = _slot->isRespin;
    // Where several machines spin at once, the server closes the spin unasked.
    if (_slot->multiSlotCount < 1) {
        GameServer::instance()->Send(isRespin ? Ref<QZPacketBase>(New<CLGSRespinEndReq>())
                                              : New<SLotSpinEndReq>());
    }
    _slot->EndSpin();
    co_yield WaitUntil([this] { return _slot->isEndSpin; });
    _slot->HideAllMatchedPayRect();
    // The reply may come while the machine is still ending its spin, so the handler leaves a flag
    // instead of resuming this directly. Reading it also clears it, or the next spin would take
    // this reply for its own.
    co_yield WaitUntil([&] { return std::exchange(isRespin ? hasRespinEndAck_ : hasSpinEndAck_, false); });
}

void SlotController::OnSLotSpinEndAck(const Ref<SLotSpinEndAck>& ack) {
    if (!IsRefused(ack->m_Result)) hasSpinEndAck_ = true;
}

void SlotController::OnCLGSRespinEndAck(const Ref<CLGSRespinEndAck>& ack) {
    if (IsRefused(ack->m_Result)) return;
    hasRespinEndAck_ = true;
    _slot->isRespin = false;
    // The result is read again after a respin, and its jackpot has been played.
    _resultSlotReel->m_byJackpotType = 0;
}

// The end of the spin waits for this.
Routine SlotController::CoBigWinAnimation(BigInteger win) {
    const std::optional<WIN_ANIMATION_TYPE> tier = RoomRules::WinTier(win, _betMoney);
    const JACKPOT_WIN_ANIMATION_TYPE jackpot = _slot->GetJackpotWin();
    const bool isJackpotWin = jackpot != JACKPOT_WIN_ANIMATION_TYPE::NONE;
    const int bucks = _slot->GetMatchedScatterBucksCount();
    const bool hasOwnBanner =
        RoomRules::HasOwnBanner(SlotRoomRules::Of(_slotGameId).banner, bucks, isJackpotWin);

    // Runs when the window is done or the hold is over, whichever comes first. A small win is credited
    // already.
    const auto isOwed = New<bool>(tier.has_value());
    // May be called twice, by the window and by the last line of this coroutine. If the window
    // ends after 3 seconds of a 4-second hold, the win is added at 3 and the later call does
    // nothing. isOwed is shared by reference because copies of the action have to see the same
    // flag.
    const Action<> finish{this, [this, win, isOwed, isJackpotBanner = isJackpotWin && !hasOwnBanner] {
                              if (!std::exchange(*isOwed, false)) return;
                              isJackpotBanner ? _slot->OnJackpotWinEnd() : _slot->OnBigWinEnd();
                              AddWin(win);
                          }};
    // A big win is still added, at once and without a window.
    if (GameConfig::skipBigWin) co_return finish();

    if (tier) ClearStageForBigWin();
    // The order matters, as a win can fit several cases: the machine's own banner goes first, then
    // the jackpot window, then the tier.
    if (hasOwnBanner) {
        _slot->OnMatchedScatterBucksWinStart(bucks);
        co_yield PlayOwnBanner(bucks, win, finish);
    } else if (isJackpotWin) {
        _slot->OnJackpotWinStart(jackpot);
        _windowSlotJackpotWin->Play(jackpot, win, static_cast<uint8_t>(_slotGameId), finish);
        co_yield WaitUntil([this] { return !_windowSlotJackpotWin->isPlaying; });
    } else if (tier) {
        _slot->OnBigWinStart(*tier);
        Celebrate(*tier, win, finish);
        // This tier has no fixed hold. It waits for the window to raise its flag.
        if (tier == WIN_ANIMATION_TYPE::VORINWIN) {
            co_yield WaitUntil([this] { return _windowSlotWin->IsShowVorinWinEffect; });
        } else {
            co_yield Seconds(tier == WIN_ANIMATION_TYPE::MEGAWIN ? kMegaWinHold : kBigWinHold);
        }
    }
    finish();
}

void SlotController::InitOwnBanner() {
    if (SlotRoomRules::Of(_slotGameId).banner == SLOT_OWN_BANNER::NONE) return;
    _windowOwnBanner = _slot->RegistOwnBanner();
    if (!_windowOwnBanner) Debug::LogError("the machine has no window for its own banner");
}

Routine SlotController::PlayOwnBanner(int bucks, BigInteger win, Action<> onComplete) {
    // If the window is of neither kind, this returns at once, and the closing finish() in
    // CoBigWinAnimation still adds the win.
    if (const auto jackpot = _windowOwnBanner.As<WINDOW_BlazingWild_Win>()) {
        co_yield jackpot->Play(win, onComplete);
    } else if (const auto banner = _windowOwnBanner.As<BucksWinWindow>()) {
        co_yield banner->Play(bucks, win, !_slot->CheckSocialSlot, onComplete);
    }
}

void SlotController::ClearStageForBigWin() {
    GUIController::instance()->CloseWindowAll();
    // Which of the win sounds is playing is not recorded, so all are stopped.
    for (const std::string& sound : _slot->_slotCommonWinSound) SoundController::instance()->Stop(sound);
    SoundController::instance()->Stop(_slot->_slotOnePayLineHitSound);
    NoteBigWin(true);
    // In free spins the display holds the running total of the series, which must not be erased.
    if (isFreeSpinResult()) return;
    _windowSlotUi->SetWinUI(WinTitle::WIN, false);
    _windowSlotUi->SetEraseWinScore();
}

void SlotController::Celebrate(WIN_ANIMATION_TYPE type, const BigInteger& value, Action<> onComplete) {
    _windowSlotWin->Play(type, value, _slot->gameNo(), !_slot->CheckSocialSlot, std::move(onComplete));
}

void SlotController::NoteBigWin(bool isBig) {
    // In the tutorial and at level 0 the flag keeps its earlier value.
    if (!DB::Game().isTutorialEnter.value() && DB::Account().level.value() != 0) _bBigwin = isBig;
}

void SlotController::AddWin(const BigInteger& win) {
    // A gold-wild spin counts as paid here, since TakeResult cleared its mark. The stored result
    // must still be that of the spin being paid.
    isFreeSpinResult() && hasAllResults() ? AddFreeWin(win) : AddNormalWin(win);
}

void SlotController::AddFreeWin(const BigInteger& win) {
    if (win <= 0) return;
    // The balance is not touched. Free spins that win 100, 0 and 250 show 100 and then 350.
    _pendingMoney += win;
    _windowSlotUi->SetWinUI(WinTitle::WIN, true);
    _windowSlotUi->SetLastWinScore(_pendingMoney, true, false);
}

void SlotController::AddNormalWin(const BigInteger& win) {
    if (win > 0) {
        Credit(win, true);
        // Added and not replaced, so that wins paid between two calls of SpinStart show as one
        // sum.
        _winMoney += win;
        _windowSlotUi->SetWinUI(WinTitle::WIN, false);
        _windowSlotUi->SetLastWinScore(_winMoney, false, false);
    }
    CheckSlotTutorial(false, true);
}

void SlotController::Credit(const BigInteger& win, bool isNotify) {
    LogFormat(LogTypeEx::Log, "Add Money : {0}", win);
    auto& balance = DB::Account().balance;
    balance.Set(balance.value() + win, isNotify);
    // Each credit also counts towards the chip mission, so paying a win twice would falsify both
    // the balance and the mission.
    AchievementManager::instance()->AddCount(
        MISSION_TYPE_1::CHIP, MISSION_MONEY_SECOND_TYPE::MISSION_MONEY_SECOND_TYPE_INGAME, 0,
        MISSION_MONEY_FOURTH_TYPE::MISSION_MONEY_FOURTH_TYPE_GET_MONEY, win, false);
}

void SlotController::ShowLastWin(const BigInteger& win) {
    _windowSlotUi->SetLastWinScore(win, false, true);
    _windowSlotUi->SetWinUI(WinTitle::LASTWIN, false);
}
