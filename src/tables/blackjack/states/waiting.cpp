/*
 * Runs the timed pauses of a blackjack round: a player's turn, the insurance or even-money offer,
 * the settling of insurance stakes and the even-money payouts. The first two read cards and stakes
 * from the table, put buttons, labels and seat timers on the game window in Start, and close those
 * timers in End. The payout states move chips and adjust the amounts shown: insurance goes one
 * stake per Finish call, while even money is scheduled whole in Start with growing delays. The
 * states share the controller `bc`, and the window may be absent, so it is checked before use.
 */
#include <algorithm>

#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "net/records/table_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/widgets/ux_label.h"
#include "tables/blackjack/advice.h"
#include "tables/blackjack/const_blackjack.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace BlackJackStates {

namespace {

// The full length of a decision's countdown.
constexpr float kTurnSeconds = 19.5f;
// The insurance offer: the answer goes out by itself this long after it opens, when a hole was accepted.
constexpr float kOfferSeconds = 5;
// Length of the countdown on the bettors' seats. It is half a second longer than the offer, so the
// answer goes out before the shown time is up.
constexpr float kCountdownSeconds = 5.5f;
// The insurance settlement, a stake at a time, and the even-money payouts.
constexpr float kWonSeconds = 0.8f;
constexpr float kLostSeconds = 0.5f;
constexpr float kWinChipsDelay = 0.5f;
constexpr float kStakeDelay = 0.75f;
constexpr float kEvenMoneyStep = 1.25f;
constexpr float kEvenMoneySeconds = 3.75f;

// Both cards count the same: a ten and a king may be split too.
bool IsPossibleSplit(const BlackJackTableManager& table, int hole, int hand) {
    // A hole holds at most four hands, so cards in the fourth (index 3) rule out another split.
    if (table.GetCardCount(hole, 3) > 0 || table.GetCardCount(hole, hand) != 2) return false;
    // Ranks 10 to 13 all become 10, while an ace stays 14: a 10 and a 13 match, a 14 and a 13 do
    // not.
    const auto value = [](int rank) { return rank >= 10 && rank <= 13 ? 10 : rank; };
    return value(table.GetCardNumber(hole, hand, 0)) == value(table.GetCardNumber(hole, hand, 1));
}

}  // namespace

// Opens the turn of the hand at currTurnIndex and currCardSetIndex. All clients run the timers,
// but only the one whose user commands the hole goes on to the decision buttons.
void PlayWaitState::Start(float playTime) {
    StateBase::Start(playTime);
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    if (!ui) return;
    // Timers of the previous turn go first, ahead of the early returns below, so none is left
    // running when this turn needs no decision.
    for (int seat = 0; seat < BlackJackGameController::kHoles; ++seat)
        ui->CloseTimer(seat, bc->myPlayerIndex);
    const int hole = bc->currTurnIndex, hand = bc->currCardSetIndex;
    if (hole < 0 || hole >= BlackJackGameController::kHoles || hand < 0) return;
    const BlackJackTableManager& table = *bc->tableMgr;
    const int count = table.GetCardCount(hole, hand);
    // Filled in by GetCardSum2 through its reference parameter, so it has no meaning before that
    // call.
    int soft = 0;
    const int total = table.GetCardSum2(hole, hand, soft);
    // Split aces and a two-card 21 are the server's to decide.
    if (table.GetCardNumber(hole, hand, 0) == 14 && table.IsSplit(hole)) return;
    if (count == 2 && total == 21) return;
    const int64_t commander = ui->playerInfos[hole].COMMANDER_USN;
    // One user may hold several seats, and the countdown shows on each of them. A commander of 0
    // means nobody and must not match seats whose USN is 0.
    for (int seat = 0; seat < BlackJackGameController::kHoles; ++seat) {
        if (commander != 0 && ui->playerInfos[seat].USN == commander)
            ui->SetTimer(seat, bc->myPlayerIndex, playTime, kTurnSeconds);
    }
    // A spectator's client ends here. The test for 0 keeps a client without a user number from
    // taking an uncommanded hole for its own.
    if (commander != bc->GetMyUSN() || bc->GetMyUSN() == 0) {
        if (bc->GetPlayerCount() > 1) ui->OpenEmoticonBJ(true);
        return;
    }
    // Requests from an earlier decision must not count against this one.
    bc->isDoubleDownRequest = false;
    bc->isSplitRequest = false;
    const bool canDouble = count == 2;
    // Tied to the two-card hand, so the sound does not repeat after each hit.
    if (canDouble && BlackJackSoundPlayers::instance) BlackJackSoundPlayers::instance->SFXMyTurn();
    const bool canSplit = IsPossibleSplit(table, hole, hand);
    // pairRank is 0 when no split is possible; otherwise it is the first card's own rank, so a
    // king and a ten give 13, not 10.
    const BlackJackAdvice::Hand played{
        .total = total,
        .soft = soft,
        .cardCount = count,
        .pairRank = canSplit ? table.GetCardNumber(hole, hand, 0) : 0,
        .dealerUp = table.GetCardNumber(BlackJackGameController::kDealer, 0, 0)};
    // Cards still to come, from 52 a deck: with decNum 6 and 40 cards received, 312 - 40 = 272.
    const int unseen = bc->decNum * 52 - bc->totalReceiveCardCount;
    const BlackJackAdvice::Advice advice = BlackJackAdvice::Advise(played, bc->receiveCardCounts, unseen);
    using Decision = WINDOW_BlackJackGameUI::Decision;
    ui->ShowDecision(Decision::Stand, advice.stand, advice.standReturn);
    ui->ShowDecision(Decision::Hit, advice.hit, advice.hitReturn);
    if (canDouble) ui->ShowDecision(Decision::Double, advice.doubleDown, advice.doubleReturn);
    if (canSplit) ui->ShowDecision(Decision::Split, advice.split, advice.splitReturn);
    // Giving up belongs to the first two cards of a hole that has not been split; a third card or
    // a second hand ends the chance.
    const bool mayGiveUp = count == 2 && table.GetCardNumber(BlackJackGameController::kDealer, 0, 1) != 14 &&
                           hand == 0 && !table.IsSplit(hole);
    if (mayGiveUp) ui->Surrender(hole, true);
    ui->OpenEmoticonBJ(false);
}

void PlayWaitState::End(eBlackJackState newState) {
    StateBase::End(newState);
    if (!bc->gameUI) return;
    for (int seat = 0; seat < BlackJackGameController::kHoles; ++seat)
        bc->gameUI->CloseTimer(seat, bc->myPlayerIndex);
}

// Offers insurance on the holes where this player has a stake, and even money where the hand is
// already 21. The counters are reset before the window check, so they are fresh even without a
// window.
void InsuranceOrEvenWaitState::Start(float playTime) {
    StateBase::Start(playTime);
    // Set after the base call so that the offer lasts five seconds whatever playTime says;
    // playTime only reaches the seat timers.
    time = kOfferSeconds;
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    bc->insuranceCount = 0;
    bc->insurancePlayerCount = 0;
    if (!ui) return;
    ui->MsgInsuraceActive(true);
    ui->RaiseOverTheTable(ui->msgInsurance);
    bool isEvenMoney = false;
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        WINDOW_BlackJackGameUI::PlayerInfo& info = ui->playerInfos[hole];
        info.isInsurance = false;
        // Only this player's own main stake on the first hand counts; holes bet on by others alone
        // get no offer.
        if (bc->tableMgr->GetBettingSum(hole, bc->myPlayerIndex, bc->myPlayerIndex, 0, false).sign() <= 0)
            continue;
        const bool isTwentyOne = bc->tableMgr->GetCardSum(hole, 0) == 21;
        if (info.txt_insurance) info.txt_insurance->set_text(isTwentyOne ? "EVEN MONEY" : "INSURANCE");
        ui->InsuraceActive(hole, true);
        ++bc->insuranceCount;
        // One hand of 21 is enough to turn the common title and the sound to even money, while the
        // label on each hole keeps its own wording.
        isEvenMoney = isEvenMoney || isTwentyOne;
    }
    if (bc->isBetSuccess && bc->insuranceCount > 0) {
        ui->SkipActive(true);
        // The tutorial shows no countdown, though Update still runs the offer's time down.
        if (!DB::Game().isTutorialEnter.value()) {
            for (int bettor = 0; bettor < BlackJackGameController::kHoles; ++bettor) {
                if (bc->GetPlayerBettingSum(bettor).sign() > 0)
                    ui->SetTimer(bettor, bc->myPlayerIndex, playTime, kCountdownSeconds);
            }
        }
    }
    if (ui->label_insurance_evenmoney)
        ui->label_insurance_evenmoney->set_text(isEvenMoney ? "EVEN MONEY?" : "INSURANCE?");
    if (const auto sounds = BlackJackSoundPlayers::instance)
        isEvenMoney ? sounds->Evenmoney() : sounds->Insurance();
}

// Reads packets first, then counts the offer down and answers at most once.
void InsuranceOrEvenWaitState::Update() {
    PacketProcess::Update();
    // The packets just handled may have changed the state, so it is checked again before the time
    // is touched.
    if (time == kDisarmed || bc->gameState() != eBlackJackState::InsuranceOrEvenWait) return;
    time -= Clock::deltaTime();
    if (time > 0) return;
    ConstBlackJack::LogFile("InsuranceOrEvenWaitState 5sec");
    // Disarmed before the answer, so later frames cannot send it a second time.
    time = kDisarmed;
    // Nothing accepted, nothing is sent: the server waits out the silence.
    if (!bc->gameUI) return;
    const auto& seats = bc->gameUI->playerInfos;
    if (std::ranges::any_of(seats, [](const auto& info) { return info.isInsurance; })) bc->Done();
}

void InsuranceOrEvenWaitState::End(eBlackJackState newState) {
    StateBase::End(newState);
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    if (!ui) return;
    ui->MsgInsuraceActive(false);
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        ui->CloseTimer(hole, bc->myPlayerIndex);
        ui->ClosePop(hole);
    }
    ui->PleaseWaitClose();
}

// Settles one insurance stake per call, from the highest slot down, and restarts the state's time
// for the chips to move. When no played slot is left it hands over to Wait.
void InsuranceOrEvenResultWaitState::Finish() {
    ResultPair& pair = bc->resultPair;
    while (pair.currGameCount >= 0 && !pair.isGame.at(pair.currGameCount)) --pair.currGameCount;
    if (pair.currGameCount < 0) return bc->ChangedState(eBlackJackState::Wait, 0);
    const int slot = pair.currGameCount;
    // Slots run three bettors to a hole: slot 7 is hole 2, bettor 1.
    const int hole = slot / 3, bettor = slot % 3;
    const int me = bc->myPlayerIndex;
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    BlackJackTableManager& table = *bc->tableMgr;
    float duration = kLostSeconds;
    if (pair.isBlackJack != 0) {
        // Read before the chip calls below change what lies on the table.
        const BigInteger stake = table.GetBettingPairSum(hole, bettor);
        if (ui && ui->playerInfos.at(bettor).USN == bc->GetMyUSN()) {
            // For the player's own seat the stake leaves the bet total and the payout is added to
            // the account balance; another bettor's payout only changes the money shown at the
            // seat.
            bc->BettingMoney(bc->totalBetMoney - stake, false);
            bc->TotalMoney(DB::Account().balance.value() + stake * bonusValue);
        } else if (ui) {
            // The stake back and two to one, as the player's own balance gets it.
            ui->SetPlayerMoney(bettor, ui->playerInfos[bettor].money + stake * bonusValue);
        }
        bc->BettingPair(hole, bettor, pair.money.at(slot) * chipBonusValue, true, false);
        table.SubChipGroup(hole, bettor, me, BlackJackTableManager::kInsuranceWinGroup, true, true,
                           kWinChipsDelay);
        // The winnings leave at 0.5 s and the stake at 0.75 s, both inside the 0.8 s this slot is
        // given.
        table.SubChipGroup(hole, bettor, me, BlackJackTableManager::kInsuranceGroup, true, true, kStakeDelay);
        duration = kWonSeconds;
    } else {
        const BigInteger stake = table.GetBettingPairSum(hole, me);
        // A lost stake only lowers the player's bet total; no balance changes here.
        if (bettor == me) bc->BettingMoney(bc->totalBetMoney - stake, false);
        table.SubChipGroup(hole, bettor, me, BlackJackTableManager::kInsuranceGroup, false, true, 0);
    }
    StateBase::Start(duration);
    --pair.currGameCount;
}

// Schedules all even-money payouts at once, one after another by `delay`, and then waits a fixed
// time; the playTime passed in is ignored.
void EvenMoney::Start(float /*playTime*/) {
    time = 0;
    float delay = 0;
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    BlackJackTableManager& table = *bc->tableMgr;
    const int me = bc->myPlayerIndex;
    // Only the stacks of the bettors whom the server paid, on the hole it names.
    for (const EVEN_MONEY_INFO& paid : bc->evenMoneyInfos) {
        const int hole = paid.m_idx;
        const int bettor = bc->GetPlayerIndex(paid.m_USN);
        // Skips payments to users not at the table and hands that are not a two-card 21.
        if (bettor < 0 || table.GetCardSum(hole, 0) != 21 || table.GetCardCount(hole, 0) != 2) continue;
        const BigInteger stake = table.GetBettingSum(hole, bettor, me, 0, false);
        if (stake.sign() <= 0) continue;
        // The balance has the payout already, from the server's message.
        if (paid.m_USN == bc->GetMyUSN()) {
            bc->BettingMoney(bc->totalBetMoney - stake, false);
            if (const auto effects = BlackJackParticleEmitter::instance) {
                const Vector3 at = table.GetChipFinalPosition(hole, 0);
                // Twice the stake is the stake itself plus an equal win: 100 shows as 200.
                effects->WinMoney(at.x, at.y, at.z, stake * 2);
            }
        } else if (ui) {
            // A user on several seats has one purse, so the new amount is shown on each of them.
            for (const int seat : bc->HolesOf(paid.m_USN))
                ui->SetPlayerMoney(seat, ui->playerInfos[seat].money + stake * 2);
        }
        table.AddChipGroup(hole, bettor, me, 0, false, true, delay);
        // Group 1 holds the payout just laid beside the bet; it goes to the bettor first, and the
        // stake in group 0 follows a quarter of a second later.
        table.SubChipGroup(hole, bettor, me, 1, true, false, delay + kWinChipsDelay);
        table.SubChipGroup(hole, bettor, me, 0, true, false, delay + kStakeDelay);
        delay += kEvenMoneyStep;
    }
    if (bc->topBar) bc->topBar->UpdateChip(DB::Account().balance.value());
    ConstBlackJack::LogFile(Format("delay - {0}", delay));
    // Room for three payouts of 1.25 s: they begin at 0, 1.25 and 2.5 s, and the last stake leaves
    // at 3.25 s.
    StateBase::Start(kEvenMoneySeconds);
}

// Holds packets back until the payout time has run out, so a message cannot move the round on
// under flying chips. The frame that ends the wait still returns; packets resume on the next one.
void EvenMoney::Update() {
    if (time != kDone) {
        time -= Clock::deltaTime();
        if (time <= 0) {
            time = kDone;
            ConstBlackJack::LogFile("Finish");
        }
        return;
    }
    if (bc->gameState() == eBlackJackState::EvenMoney) PacketProcess::Update();
}

}  // namespace BlackJackStates
