/*
 * Holds what every bonus game shares: the five-state machine, the result being staged and the
 * signals that its room listens to. The constructor registers the states but starts none of them.
 * A run begins when Set accepts a result, and finishes with the signal that RaiseBonusGameComplete
 * sends. DestroyWindow takes all of it apart.
 */
#include "slot/engine/bonus_game_base.h"

#include "net/records/slot_records.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

// Bound through pointers to virtual methods, so a state runs the derived game's override although
// it is registered here.
BonusGameBase::BonusGameBase() : BaseLog("BonusGame") {
    fsm->AddState(STATE_GAME_INIT, {this, &BonusGameBase::BonusGameInit});
    fsm->AddState(STATE_GAME_START, {this, &BonusGameBase::BonusGameStart});
    fsm->AddState(STATE_GAME_PLAYING, {this, &BonusGameBase::BonusGamePlaying});
    fsm->AddState(STATE_GAME_RESULT, {this, &BonusGameBase::BonusGameResult});
    fsm->AddState(STATE_GAME_OVER, {this, &BonusGameBase::BonusGameOver});
}

Routine BonusGameBase::InitAsync() {
    // A missing node is only logged. The signal still goes out, so a listener is not left waiting.
    if (!GetBonusSceneNode()) Log(LogTypeEx::Error, "go is null!!");
    onInited.Raise();
    co_return;
}

Routine BonusGameBase::StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger /*betMoney*/, bool /*isSkip*/) {
    if (!Set(result)) co_return;
    if (const auto chat = GUIController::instance()->GetWindow(WINDOW_KEY::chatwindow))
        chat->WindObjActive(false);
}

void BonusGameBase::DestroyWindow() {
    // Listeners go first, so nothing that stopping the machine sets off can reach them. `fsm` is
    // already null while Stop runs, and a second call skips it.
    for (ActionList<>* event : {&onInited, &onTermed, &onBonusGameEnd, &onCountDownStart, &onCountDownEnd})
        event->Clear();
    if (fsm) std::exchange(fsm, nullptr)->Stop();
    resultSlotBonus = nullptr;
    MarkDestroyed();
}

bool BonusGameBase::Set(Ref<RESULT_SLOT_BONUS> result) {
    if (!result) {
        Log(LogTypeEx::Error, "Set(result) : result is null!!");
        return false;
    }
    resultSlotBonus = std::move(result);
    return true;
}

bool BonusGameBase::HasExactly(const RESULT_SLOT_BONUS& result, size_t count) const {
    const size_t entries = result.m_BonusResultList.size();
    if (entries != count)
        LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}, not {1}", entries,
                  count);
    return entries == count;
}

void BonusGameBase::EndAtOnce() {
    SystemUIManager::instance()->WindowBlock(false);
    RaiseBonusGameComplete();
}

BigInteger BonusGameBase::ResultBet(const RESULT_SLOT_BONUS& /*result*/, const BigInteger& bet) const {
    return bet;
}
