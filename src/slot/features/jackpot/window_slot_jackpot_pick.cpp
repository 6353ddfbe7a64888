/*
 * Runs the board of coins, from dealing them to the third match. A fresh pick goes through
 * DealCoins and then waits in CoinAutoOpen for clicks, while a resumed one lays out the full board
 * and picks by itself. Both open coins through CoinRandomSelect, which draws a face and queues the
 * coin in turning_, and settle them through CoinOpenSetImage. The coin that completes the set
 * starts WinEffect2, which leads on to the ending. The state of faces_ tells each of these steps
 * whether the pick is over.
 */
#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/game.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/scene/blueprint.h"
#include "slot/features/jackpot/coin_info.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using Self = WINDOW_Slot_Jackpot;

constexpr int COINMAX = CoinFaces::COINMAX;

// In seconds.
constexpr int COUNT_DOWN_TIME = 60;
constexpr int COUNT_DOWN_TIME_AUTOSPIN = 30;
// The countdown window opens when this many seconds are left.
constexpr int kShownCountDown = 10;
constexpr float kMusicFadeIn = 1;
constexpr float kDealInterval = 0.15f;
constexpr float kFirstWiggleDelay = 1;
constexpr float kWiggleDelayAfterPick = 3;
constexpr float kAutoPickInterval = 0.1f;
constexpr float kPauseBeforeReveal = 1;
constexpr float kRevealTime = 2.5f;

void PlayBoardSounds(float fadeIn) {
    SoundController::instance()->PlayBGM2("B_Slot_Com_Jackpotbonusbgm", true, 1, fadeIn);
    SoundController::instance()->PlaySFX("E_Slot_Com_Jackpotbonusstart");
}

void CloseCountDown() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
}

}  // namespace

// The time limit does not run during the deal, as CoinAutoOpen starts only when the board is full.
// The wiggling also has to wait for that, because it picks from all COINMAX places.
Routine WINDOW_Slot_Jackpot::DealCoins() {
    m_displayState = DisplayState::Ongoing;
    HideSkip();
    hideSlotAndUI.Raise();
    ShowHint();
    PlayBoardSounds(kMusicFadeIn);
    while (std::ssize(m_listJackPotCoin) < COINMAX) {
        CoinAdd()->Appear();
        co_yield Seconds(kDealInterval);
    }
    CallAfter(kFirstWiggleDelay, {this, &Self::CoinIdleRandom});
    co_yield CoinAutoOpen();
}

void WINDOW_Slot_Jackpot::LayOutCoinsAndPick() {
    PlayBoardSounds(0);
    while (std::ssize(m_listJackPotCoin) < COINMAX) CoinAdd();
    StartRoutine(AbnormalTerminationConnectCoinAdd());
}

// The number of coins so far decides the place. Slots count from 1 and names from 0, so the first
// coin goes into "slot01" as "JackPotCoin_0".
Handle<COININFO> WINDOW_Slot_Jackpot::CoinAdd() {
    const size_t number = m_listJackPotCoin.size();
    const auto blueprint =
        ContentPackManager::LoadAsset<Blueprint>("slot/common/jackpot", "JackpotCoin_root_re");
    const Handle<Node> coinNode = blueprint->Instantiate(m_goCoinSlot->Get(Format("slot{0:00}", number + 1)));
    coinNode->name = Format("JackPotCoin_{0}", number);

    const auto coin = coinNode->AddComponent<COININFO>();
    coin->SetDepth(currDepth_);
    UI::Button::Attach(coinNode->Get("Button"), {this, [this, coin] { OnClickCoinSelect(coin); }},
                       {.addScaleAni = false});
    m_listJackPotCoin.push_back(coin);
    return coin;
}

// The pick is decided by its eleventh coin at the latest, so there is always a closed one to be found.
void WINDOW_Slot_Jackpot::CoinIdleRandom() {
    Handle<COININFO> coin;
    do {
        coin = m_listJackPotCoin.at(Random::Range(0, COINMAX));
    } while (coin->isOpen());
    // The call below renews itself, so the wiggling goes on until CoinRandomSelect cancels it. The
    // delay is drawn in tenths of a second: 27 gives 2.7 seconds.
    coin->Wiggle();
    CallAfter(Random::Range(20, 40) / 10.f, {this, &Self::CoinIdleRandom});
}

// Waits for the player, one second at a time, and picks for them when the time is up. Clicks put
// m_nRemainTime back up while this runs, so the limit counts from the last click. From 60, the
// countdown opens on the fiftieth pass, when 10 is reached, and the loop ends once the value has
// fallen to -1 and that last second has passed.
Routine WINDOW_Slot_Jackpot::CoinAutoOpen() {
    ResetPickTimer();
    while (m_nRemainTime >= 0 && !faces_.isDecided()) {
        if (--m_nRemainTime == kShownCountDown)
            GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
        co_yield Seconds(1);
    }
    CloseCountDown();
    if (faces_.isDecided()) co_return;
    // Keeps the player's input out while the coins turn by themselves. JackPotEndClear lifts it.
    SystemUIManager::instance()->WindowBlock(true);
    co_yield AbnormalTerminationConnectCoinAdd();
}

void WINDOW_Slot_Jackpot::ResetPickTimer() {
    m_nRemainTime = DB::Game().isSlotAutoSpin.value() ? COUNT_DOWN_TIME_AUTOSPIN : COUNT_DOWN_TIME;
}

void WINDOW_Slot_Jackpot::OnClickCoinSelect(Handle<COININFO> coin) {
    // A resumed pick settles only the coins that it turns itself, and would wait for ever for this one.
    if (_isAbnormalTerminationConnect) return;
    // A click counts as a sign of life even when it opens nothing, as during the deal or on a coin
    // that is already open.
    ResetPickTimer();
    CloseCountDown();
    // No coin can be opened until the last one has been dealt and has finished appearing. The size
    // is tested first, so back() is not reached on an empty list.
    if (std::ssize(m_listJackPotCoin) == COINMAX && !m_listJackPotCoin.back()->isAppearing())
        CoinRandomSelect(coin);
}

// The face is drawn from faces_ at the moment of opening, without regard to which coin was chosen,
// so the choice of coin cannot change the result.
void WINDOW_Slot_Jackpot::CoinRandomSelect(Handle<COININFO> coin) {
    if (faces_.isDecided()) return;
    CancelCalls({this, &Self::CoinIdleRandom});
    if (coin->isOpen()) return;
    SoundController::instance()->PlaySFX("E_Slot_Com_Jackpotcoinselect");
    coin->Open(faces_.GetCoinRandomIndex());
    // Coins queue in the order in which they were opened, and CoinOpenSetImage relies on that to
    // settle the right one.
    turning_.push_back(coin);
    // Asked again because the draw above may have decided the pick, and then no more wiggling
    // should follow.
    if (!faces_.isDecided()) CallAfter(kWiggleDelayAfterPick, {this, &Self::CoinIdleRandom});
}

// Settles the coin that has been turning longest.
void WINDOW_Slot_Jackpot::CoinOpenSetImage() {
    const Handle<COININFO> coin = turning_.front();
    turning_.pop_front();
    const bool isMatch = coin->openGrade() == m_resultGrade;
    if (isMatch) _aniResultCoin.push_back(coin);
    if (std::ssize(_aniResultCoin) == CoinFaces::RESULT_COINT_COUNT) {
        for (const Handle<COININFO>& found : _aniResultCoin) found->Celebrate();
        SoundController::instance()->PlaySFX("E_Slot_Com_Jackpotcoinsuccess");
        StartRoutine(WinEffect2());
    } else if (!isMatch || !_isAbnormalTerminationConnect) {
        coin->FinishTurning();
    }
}

// Used by a resumed pick and by one that ran out of time. In the latter some coins may be open
// already: CoinRandomSelect passes over them, and they merely leave the list of untried ones.
Routine WINDOW_Slot_Jackpot::AbnormalTerminationConnectCoinAdd() {
    std::vector<Handle<COININFO>> untried = m_listJackPotCoin;
    while (!faces_.isDecided()) {
        const int index = Random::Range(0, static_cast<int>(untried.size()));
        CoinRandomSelect(untried.at(index));
        untried.erase(untried.begin() + index);
        // Settles the coin at once rather than waiting for its turn. The queue is empty when the
        // coin drawn was already open.
        if (!turning_.empty()) CoinOpenSetImage();
        co_yield Seconds(kAutoPickInterval);
    }
}

Routine WINDOW_Slot_Jackpot::WinEffect2() {
    co_yield Seconds(kPauseBeforeReveal);
    // The faces for the unopened coins come from a copy, so these draws leave faces_ as the pick
    // left it.
    CoinFaces rest = faces_;
    rest.AllowTheRest();
    for (const Handle<COININFO>& coin : m_listJackPotCoin) {
        if (!coin->isOpen()) coin->Reveal(rest.GetCoinRandomIndex());
    }
    co_yield Seconds(kRevealTime);
    co_yield WinEffect();
}
