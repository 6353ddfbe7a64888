/*
 * Runs a bonus round from its start to the request that ends it. The bonus game reports back
 * through events: its end leads to the win celebration, and from there to a result popup or
 * straight to the end request, after which BonusGameEndAsync awards any free spins and restores
 * the stage. These steps run as jobs and callbacks, so _bonusGame may be gone, or isStaging_
 * cleared, by the time one of them continues. _resultSlotBonus and _betMoney carry the round's
 * data through all of them.
 */
#include "slot/room/slot_controller_with_bonus_game.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "model/tables/slot_records.h"
#include "net/connections/game_server.h"
#include "net/game/slot_features.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/slot_base.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/room_rules.h"
#include "slot/room/window_slot_bonus_result.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

// In seconds.
constexpr float kMachineLingers = 0.5f;
constexpr float kBonusGameMachineFade = 0.5f;
constexpr float kPauseBeforeEnd = 0.3f;
// How long the result popup waits before it closes itself.
constexpr float kPopupShown = 10;

void ShowTournament(bool isShown) {
    if (const auto overlay = GUIController::instance()->GetWindow(WINDOW_KEY::slot_tournament))
        overlay->WindObjActive(isShown);
}

// The drinks and emoticons at the seats, which go and come back with them.
void ShowSeatGestures(bool isShown) {
    if (const auto stage = GUIController::instance()->GetWindow(WINDOW_KEY::dummy))
        stage->WindObjActive(isShown);
}

// None when the table has no row for the game.
int FreeSpinsOfBonus(SLOT_GAME_ID game) {
    for (const Ref<SlotFreeSpinCnt>& row : DB::Table().slotFreeSpinCntInfo.items()) {
        // The first row for the game decides; later rows for the same game are not looked at.
        if (SLOT_GAME_ID{row->gameID} == game) return row->freespinCnt1;
    }
    return 0;
}

}  // namespace

Routine SlotControllerWithBonusGame::InitAsync(Ref<EnterSlotRoomAck> ack) {
    using Self = SlotControllerWithBonusGame;
    // Read before the base is awaited: a second call made in the meantime finds IN_INITING and
    // does not subscribe the handlers twice.
    const bool isFirst = _state == STATE::NONE;
    if (isFirst) _state = STATE::IN_INITING;
    // The base logs a second call and a missing reply.
    co_yield SlotController::InitAsync(ack);
    if (!isFirst || !ack || !_bonusGame) co_return;

    // The handlers go in before the game's own InitAsync, so that an event raised during its setup
    // is not missed.
    _bonusGame->onInited.Add(this, &Self::OnBonusGameInited);
    _bonusGame->onBonusGameEnd.Add(this, &Self::OnBonusGameEnd);
    _bonusGame->onCountDownStart.Add(this, &Self::OnCountDownStart);
    _bonusGame->onCountDownEnd.Add(this, &Self::OnCountDownEnd);
    co_yield _bonusGame->InitAsync();
    _state = STATE::INITED;
}

void SlotControllerWithBonusGame::TerminateBonusGame() {
    // The field is emptied before the teardown begins, so a repeated call returns at once and a
    // late celebration callback finds no game.
    const Ref<BonusGameBase> game = std::exchange(_bonusGame, nullptr);
    if (!game) return;
    game->Terminate();
    game->DestroyWindow();
}

Routine SlotControllerWithBonusGame::InitStateBonusGame() {
    // This is no coroutine: the music stops at the call itself, and the base's routine is handed
    // on to be awaited.
    SoundController::instance()->StopBGM();
    return SlotController::InitStateBonusGame();
}

Routine SlotControllerWithBonusGame::StartRun(bool isSkip) {
    SoundController::instance()->StopBGM();
    _bonusGame->BonusGame_Type = isExtendedBonus() ? 1 : 0;
    co_yield SlotController::BonusGameStartAsync();
    // Set before the game starts, because its end event clears the flag and may arrive while
    // StartAsync is still being awaited.
    isStaging_ = true;
    co_yield _bonusGame->StartAsync(_resultSlotBonus, _betMoney, isSkip);
}

Routine SlotControllerWithBonusGame::BonusGameStartAsync() {
    co_yield StartRun(false);
    // StartStateBonusGame goes straight to StartRun, so a bonus started that way skips the hiding
    // below.
    const SLOT_BONUS_STAGING staging = SlotRoomRules::Of(slotGameId()).bonusMachine;
    if (staging == SLOT_BONUS_STAGING::LATE) {
        co_yield Seconds(kMachineLingers);
        // A run that ended at once may have brought the machine back already.
        if (!isStaging_) co_return;
        // The fade is a job of its own; this routine ends without waiting the half second it
        // takes.
        jobs_.Make(_slot->Hide(kBonusGameMachineFade));
        _windowSlotUi->ShowBottomUI(false);
    } else if (staging == SLOT_BONUS_STAGING::ALONE) {
        // Here the machine goes without lingering, together with the whole HUD, the seat gestures
        // and the tournament overlay. BonusGameEndAsync brings the last two back.
        jobs_.Make(_slot->Hide(kBonusGameMachineFade));
        _windowSlotUi->WindObjActive(false);
        ShowSeatGestures(false);
        ShowTournament(false);
    }
}

void SlotControllerWithBonusGame::OnBonusGameEnd() {
    // Cleared first, so that a start routine still lingering does not hide the machine after the
    // run is over.
    isStaging_ = false;
    BigBonusAnimationStart();
}

void SlotControllerWithBonusGame::BigBonusAnimationStart() {
    const BigInteger win = BonusRules::WinOf(*_resultSlotBonus);
    const std::optional<WIN_ANIMATION_TYPE> tier = BonusRules::Tier(win, _betMoney);
    // A win with a tier closes the open windows even if its celebration is then skipped; a win
    // without one leaves them alone.
    if (tier) GUIController::instance()->CloseWindowAll();
    if (!tier || GameConfig::skipBonusGameWindow || _slot->SkipBonusGameBigWinAnimation())
        return OnBigBonusAnimationEnd();

    _slot->OnBigWinStart(*tier);
    Celebrate(*tier, win, {this, &SlotControllerWithBonusGame::OnBigBonusAnimationEnd});
}

void SlotControllerWithBonusGame::OnBigBonusAnimationEnd() {
    // The celebration may outlast the room's bonus game, and the popup below dereferences it.
    if (!_bonusGame) return;
    if (!BonusRules::HasResultWindow(slotGameId())) {
        // The request leaves after a pause, so OnBonusBigWinEnd runs before it is sent.
        SendSlotBonusGameEndReq();
        _slot->OnBonusBigWinEnd();
    } else if (BonusRules::AwardsFreeSpins(slotGameId(), *_resultSlotBonus)) {
        SendSlotBonusGameEndReq();
    } else {
        ShowBonusGamePopup();
    }
}

void SlotControllerWithBonusGame::ShowBonusGamePopup() {
    CheckSlotTutorial(false, true);
    const auto gui = GUIController::instance();
    const auto window = gui->RegistWindow<WINDOW_Slot_BonusResult>(
        "ui/windows/window_bonusresult", "WINDOW_BonusResult", WINDOW_KEY::slot_bonusResult);
    if (!window) return;
    gui->OpenWindow(WINDOW_KEY::slot_bonusResult);
    window->onClose.AddOnce(this, &SlotControllerWithBonusGame::OnBonusGamePopupClosed);

    const bool isTension = SlotRoomRules::Of(slotGameId()).bonusResult == SLOT_BONUS_RESULT::TENSION;
    if (isTension) window->node()->GetComponent<UxPanel>()->set_sortingLayerName("SYSTEM");
    // Must precede Init, which asks this game for the prize of a line.
    window->bonusGame = _bonusGame;
    window->Init(_resultSlotBonus, _bonusGame->ResultBet(*_resultSlotBonus, _betMoney),
                 isTension ? 1 : _slot->payLineInfosCount(), static_cast<int>(slotGameId()), isTension);
    // Running out of time takes the same path as the OK button, so onClose is raised and the end
    // request follows either way.
    jobs_.StopAndMake(popupTimer_,
                      Utils::CoWaitCall(kPopupShown, {window.get(), &WINDOW_Slot_BonusResult::OnClickClose}));
}

void SlotControllerWithBonusGame::OnBonusGamePopupClosed() {
    Job::Stop(popupTimer_);
    SendSlotBonusGameEndReq();
}

void SlotControllerWithBonusGame::SendSlotBonusGameEndReq() {
    jobs_.Make(Utils::CoWaitCall(kPauseBeforeEnd,
                                 {this, [] { GameServer::instance()->Send(New<SlotBonusGameEndReq>()); }}));
}

Routine SlotControllerWithBonusGame::BonusGameEndAsync() {
    if (BonusRules::AwardsFreeSpins(slotGameId(), *_resultSlotBonus)) {
        // Written into the reel result because FreeSpinAnimationStart reads the count from there.
        // A game without a table row announces 0.
        _resultSlotReel->m_sFreeSpinCount = static_cast<int16_t>(FreeSpinsOfBonus(slotGameId()));
        _resultSlotReel->m_bIsFreeSpin = false;
        co_yield FreeSpinAnimationStart();
    }
    _bonusGame->Reset();
    _bonusGame->Terminate();
    co_yield SlotController::BonusGameEndAsync();
    // Shown whatever the staging was; for a machine that never hid them this changes nothing.
    ShowSeatGestures(true);
    ShowTournament(true);
    // The room's chat panel, hidden for the bonus, comes back with the machine, its handle at the edge.
    if (const auto chat = GUIController::instance()->GetWindow(WINDOW_KEY::chatwindow))
        chat->WindObjActive(true);
}

Routine SlotControllerWithBonusGame::FreeSpinAnimationStart() {
    Debug::Log("확장 프리스핀 시작");
    ClearStageForFreeSpins();
    return AnnounceFreeSpins(_resultSlotReel->m_sFreeSpinCount, false);
}
