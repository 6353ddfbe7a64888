/*
 * Plays out the dealer's hand, then settles the players' hands one at a time. DealerAddCardState
 * and DealerAddCardSoundState alternate until the cards in dealerCard are used up. CalculateState,
 * Calculate_ChipState and Calculate_CardState then form a loop that judges a hand, moves its chips
 * and clears its cards. The controller's resultGame ties them together: currCardCount climbs
 * through the dealer's cards, while currGameCount counts down through the hands and ends the loop
 * below zero. DealerCardPickState then reports the end of the game to the server.
 */
#include "framework/utils/money.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "net/connections/game_server.h"
#include "platform/core/incidents.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace BlackJackStates {

namespace {

constexpr int kSettlementDealer = BlackJackGameController::kDealer;
// Values of a gameResult byte. A 0 means the server gave no result, and CalculateState works one
// out from the totals.
constexpr uint8_t kLose = 2, kPush = 3, kWin = 4;

int DealerTotal(const BlackJackTableManager& table) {
    return table.GetCardSum(kSettlementDealer, 0);
}

// A 21 on two cards after a split is no blackjack: a split ace that draws a king is paid as an
// ordinary win.
bool IsBlackJack(const BlackJackTableManager& table, int hole, int hand) {
    return table.GetCardCount(hole, hand) == 2 && table.GetCardSum(hole, hand) == 21 && !table.IsSplit(hole);
}

}  // namespace

// Reads the hand under the current turn indexes, so these must point at the dealer's hand when it
// is called. It stays silent when all players are bust, as the total then decides nothing.
void SpeakDealerTotal(BlackJackGameController& bc) {
    const Handle<BlackJackSoundPlayers> sounds = BlackJackSoundPlayers::instance;
    if (bc.resultGame.isAllBust || !sounds) return;
    int soft = 0;
    const int total = bc.tableMgr->GetCardSum2(bc.currTurnIndex, bc.currCardSetIndex, soft);
    // Above 16 the second total is dropped. The dealer states below apply the same rule to their
    // delays, so the longer wait goes with a line that speaks both totals.
    if (total > 16) soft = 0;
    const bool all = bc.resultGame.isWinPlayerAll;
    switch (total) {
        case 17: return sounds->DealerNum17(all);
        case 18: return sounds->DealerNum18(all);
        case 19: return sounds->DealerNum19(all);
        case 20: return sounds->DealerNum20(all);
        case 21: return sounds->DealerNum21();
        default: return sounds->Number(total, soft);
    }
}

void DealerCardOpenState::Start(float playTime) {
    StateBase::Start(playTime);
    if (bc->gameUI) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole)
            bc->gameUI->CloseTimer(hole, bc->myPlayerIndex);
    }
}

// A two-card 21 gets its own voice line in place of the total. Both ways lead to DealerAddCard,
// which goes on to the settlement when there is nothing to draw.
void DealerCardOpenState::Finish() {
    const BlackJackTableManager& table = *bc->tableMgr;
    if (table.GetCardCount(kSettlementDealer, 0) == 2 && DealerTotal(table) == 21) {
        if (const auto sounds = BlackJackSoundPlayers::instance) sounds->DealerBlackJack();
        return bc->ChangedState(eBlackJackState::DealerAddCard, 1.5f);
    }
    SpeakDealerTotal(*bc);
    int soft = 0;
    const int total = table.GetCardSum2(kSettlementDealer, 0, soft);
    if (total > 16) soft = 0;
    // A hand with two totals takes longer to say, so it waits 1.7 seconds instead of 1.
    bc->ChangedState(eBlackJackState::DealerAddCard, soft != 0 ? 1.7f : 1);
}

// Draws one card a visit. With four entries in dealerCard and currCardCount at 2, two visits take
// indexes 2 and 3, and the third finds none left and closes the dealer's play.
void DealerAddCardState::Finish() {
    ResultGame& result = bc->resultGame;
    if (result.currCardCount < std::ssize(result.dealerCard)) {
        const int32_t code = result.dealerCard.at(result.currCardCount);
        // The index moves on before any state change, because both ways out lead back here and
        // would otherwise draw the same entry again.
        ++result.currCardCount;
        bc->tableMgr->AddCard(kSettlementDealer, code, 0, false, 0);
        // The cut card fills an entry of dealerCard but adds nothing to the hand's value, so it
        // skips ReceiveCard and the spoken total, and the state restarts itself for the next
        // entry.
        if (code == BlackJackGameController::kCutCard) {
            bc->gameUI->LastCard(0);
            return bc->ChangedState(eBlackJackState::DealerAddCard, 1.75f);
        }
        bc->ReceiveCard(code);
        return bc->ChangedState(eBlackJackState::DealerAddCardSound, 0.5f);
    }
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) bc->tableMgr->ResultGame(hole);
    // A bust gets a second more than other totals, which leaves room for its voice line.
    if (DealerTotal(*bc->tableMgr) > 21) {
        if (const auto sounds = BlackJackSoundPlayers::instance) sounds->DealerBust();
        return bc->ChangedState(eBlackJackState::Calculate, 1.5f);
    }
    bc->ChangedState(eBlackJackState::Calculate, 0.5f);
}

// Speaks the new total and picks the pause before the next visit to DealerAddCardState: none after
// a bust, since that state has a line and a wait of its own for it, half a second after the last
// card, otherwise 1 or 1.7 seconds as the total has one or two readings.
void DealerAddCardSoundState::Finish() {
    SpeakDealerTotal(*bc);
    int soft = 0;
    const int total = bc->tableMgr->GetCardSum2(kSettlementDealer, 0, soft);
    if (total > 16) soft = 0;
    const ResultGame& result = bc->resultGame;
    float wait = soft != 0 ? 1.7f : 1;
    if (total > 21) {
        wait = 0;
    } else if (result.currCardCount >= std::ssize(result.dealerCard)) {
        wait = 0.5f;
    }
    bc->ChangedState(eBlackJackState::DealerAddCard, wait);
}

void CalculateState::Start(float playTime) {
    // Read before anything else, since it relies on gameState still naming the state being left.
    // The settlement comes back here from Calculate_Card after each hand, and the early return
    // keeps the titles, the achievement and the history to the first entry of the round.
    const eBlackJackState before = bc->gameState();
    StateBase::Start(playTime);
    if (before == eBlackJackState::Calculate_Card) return;
    if (const auto ui = bc->gameUI) {
        ui->TitleTotalbetActive(false);
        ui->TitleWinMoneyActive(true);
    }
    const ResultGame& result = bc->resultGame;
    // usn and addMoney run side by side, one entry a player. Only the player's own entry is shown
    // and counted, and the search stops there.
    for (size_t i = 0; i < result.usn.size(); ++i) {
        if (result.usn[i] != bc->GetMyUSN()) continue;
        if (bc->gameUI) bc->gameUI->TotalBetorWinMoney(result.addMoney.at(i));
        AchievementManager::instance()->AddCount(MISSION_TYPE_1::CHIP, 1, 0, 1, result.addMoney[i], false);
        break;
    }
    AddRoundToHistory();
}

void CalculateState::AddRoundToHistory() {
    const Handle<WINDOW_BlackJackGameUI> ui = bc->gameUI;
    if (!ui) return;
    const BlackJackTableManager& table = *bc->tableMgr;
    const int dealer = DealerTotal(table);
    const bool dealerBlackJack = table.GetCardCount(kSettlementDealer, 0) == 2 && dealer == 21;
    // The dealer's type is 8 for a two-card 21, 1 for a bust and 2 for any other total.
    ui->AddHistory(kSettlementDealer, {dealer}, {dealerBlackJack ? 8 : dealer > 21 ? 1 : 2}, 1);
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        std::vector<int> sums, types;
        // A surrendered hole skips its hands altogether, so it ends up with the same -1 entry as
        // an empty one.
        for (int hand = 0; hand < 4 && !table.IsSurrender(hole); ++hand) {
            if (table.GetCardCount(hole, hand) == 0) continue;
            const int mine = table.GetCardSum(hole, hand);
            // Results lie four to a hole, so hole 1, hand 2 is entry 6.
            const uint8_t r = bc->resultGame.gameResult.at(hole * 4 + hand);
            sums.push_back(mine);
            // The player's types are 7 for a blackjack, 9 for one that pushes, 3 for a bust, and
            // 4, 5 and 6 for a loss, a push and a win.
            if (IsBlackJack(table, hole, hand)) {
                types.push_back(r == kPush ? 9 : 7);
            } else if (mine > 21) {
                types.push_back(3);
            } else if (r == kLose || r == kPush || r == kWin) {
                // The server's result decides: a drawn 21 loses to the dealer's blackjack.
                types.push_back(r == kLose ? 4 : r == kPush ? 5 : 6);
            } else {
                // Without a result from the server the totals decide. The player is not bust at
                // this point, so against a dealer's 22 an 18 fails the first two tests and counts
                // as a win.
                types.push_back(dealer <= 21 && dealer > mine ? 4 : dealer == mine ? 5 : 6);
            }
        }
        if (sums.empty()) {
            ui->AddHistory(hole, {-1}, {-1}, 1);
            continue;
        }
        // The history takes one, two or four columns. Three hands of 18, 20 and 15 are sent as 18,
        // 20, 15, 0, with a type of 0 for the last.
        const int count = sums.size() > 2 ? 4 : static_cast<int>(sums.size());
        sums.resize(count);
        types.resize(count);
        ui->AddHistory(hole, sums, types, count);
    }
}

// Settles one hand a visit, from the highest index down. Index 9, for example, is hole 2, hand 1.
// Hands without cards are passed over, and the test against zero comes first so that the table is
// never asked for a negative hole.
void CalculateState::Finish() {
    ResultGame& result = bc->resultGame;
    BlackJackTableManager& table = *bc->tableMgr;
    while (result.currGameCount >= 0 &&
           table.GetCardCount(result.currGameCount / 4, result.currGameCount % 4) == 0)
        --result.currGameCount;
    // No hand is left: the dealer's cards go, the comp and experience are added, and the table
    // waits half a second beyond the time SubCard returns.
    if (result.currGameCount < 0) {
        const float t = table.SubCard(kSettlementDealer, 0, 0);
        if (bc->topBar) {
            bc->topBar->AddComp(result.addComp);
            bc->topBar->AddExp(result.addExp);
        }
        // The player's own seats show the balance, which the payouts have raised already.
        for (size_t i = 0; i < result.usn.size(); ++i) {
            if (result.usn[i] == DB::Account().usn.value()) continue;
            for (const int hole : bc->HolesOf(result.usn[i]))
                bc->gameUI->SetPlayerMoney(hole, bc->gameUI->playerInfos[hole].money + result.addMoney.at(i));
        }
        return bc->ChangedState(eBlackJackState::DealerCardPick, t + 0.5f);
    }
    const int i = result.currGameCount;
    const int hole = i / 4, s = i % 4;
    // A reference, not a copy: a result worked out below is stored in resultGame, where
    // Calculate_ChipState reads it.
    uint8_t& r = result.gameResult.at(i);
    const int dealer = DealerTotal(table);
    const int mine = table.GetCardSum(hole, s);
    float next = 0;
    // SurrenderState has already returned half the stake, so only the cards remain to be cleared.
    if (table.IsSurrender(hole)) {
        bc->ChangedState(eBlackJackState::Calculate_Card, 0);
    } else {
        if (IsBlackJack(table, hole, s)) {
            if (const auto sounds = BlackJackSoundPlayers::instance)
                r == kWin ? sounds->Win(true) : sounds->Push();
            next = 0.4f;
        } else if (r == kLose && mine > 21) {
            if (const auto sounds = BlackJackSoundPlayers::instance) sounds->Lose();
        } else {
            table.ResultGameSet(hole, s, dealer);
            // The player's bust is tested first: 23 against a dealer's 24 still loses, while 18
            // against 22 falls through to the second test and wins.
            if (r == 0) {
                // Worked out from the totals when the server gives no result.
                if (mine > 21 || (dealer <= 21 && mine < dealer)) {
                    r = kLose;
                    next = 0.4f;
                } else if (dealer > 21 || mine > dealer) {
                    r = kWin;
                } else {
                    r = kPush;
                    next = 0.4f;
                }
            } else if (r == kPush || r == kWin) {
                next = 0.4f;
            }
            if (const auto sounds = BlackJackSoundPlayers::instance) {
                if (r == kLose) sounds->Lose();
                if (r == kPush) sounds->Push();
                if (r == kWin) sounds->Win(false);
            }
        }
        // Any other byte goes on to the chips too: the settlement never stops on a hand.
        bc->ChangedState(eBlackJackState::Calculate_Chip, next);
    }
    // Counts down for each hand settled, surrendered ones included, whether or not the player has
    // bet. It equals zero just once, so the panel call is not repeated for later hands.
    if (--result.playerCount == 0 && bc->isBetSuccess && bc->gameUI) bc->gameUI->OpenEmoticonBJ(false);
}

// Moves the chips of one hand for each bettor and raises the player's own balance. For a stake of
// 100, a win brings 200, a doubled win on 100 plus 100 brings 400, a blackjack brings 300 and a
// push returns what was staked. A loss changes no balance.
void Calculate_ChipState::Finish() {
    const ResultGame& result = bc->resultGame;
    BlackJackTableManager& table = *bc->tableMgr;
    const int i = result.currGameCount;
    // Chip groups are addressed from twice the hand's index, so hand 1 starts at group 2.
    const int hole = i / 4, s = i % 4, g = 2 * s;
    const uint8_t r = result.gameResult.at(i);
    const int me = bc->myPlayerIndex;
    for (int p = 0; p < BlackJackGameController::kHoles; ++p) {
        const bool isMe = p == me;
        if (r == kWin) {
            BigInteger stake = table.GetBettingSum(hole, p, me, s, false);
            BigInteger won;
            if (table.IsDoubleDown(hole, s)) {
                // The original stake and the doubling stake are added first, then doubled
                // together: the bets come back with as much again.
                stake = (stake + table.GetBettingSum(hole, p, me, s, true)) * 2;
                if (isMe && stake.sign() > 0) bc->TotalMoney(DB::Account().balance.value() + stake);
                won = stake;
                table.AddChipGroup(hole, p, me, s, false, true, 0);
                table.AddChipGroup(hole, p, me, s, true, true, 0);
                table.SubChipGroup(hole, p, me, g + 3, true, false, 0.5f);
                table.SubChipGroup(hole, p, me, g + 2, true, false, 0.5f);
                table.SubChipGroup(hole, p, me, g + 1, true, false, 0.75f);
            } else if (!IsBlackJack(table, hole, s)) {
                table.AddChipGroup(hole, p, me, s, false, true, 0);
                if (isMe && stake.sign() > 0) bc->TotalMoney(DB::Account().balance.value() + stake * 2);
                won = stake * 2;
                table.SubChipGroup(hole, p, me, g + 1, true, false, 0.5f);
                table.SubChipGroup(hole, p, me, g + 2, true, false, 0.5f);
            } else {
                table.AddChipGroup(hole, p, me, s, false, true, 0);
                if (isMe && stake.sign() > 0) {
                    // At a BlackJackBonusValue of 2.0 the winnings are twice the stake, and the
                    // stake itself is added on top.
                    const BigInteger amount = Utils::RateMultiplication(stake, BlackJackBonusValue) + stake;
                    bc->TotalMoney(DB::Account().balance.value() + amount);
                    won = amount;
                    bc->Betting(hole, s, p, amount, false, true, false, 0, true, true);
                } else {
                    bc->Betting(hole, s, p, Utils::RateMultiplication(stake, 0.5), false, true, false, 0,
                                true, true);
                }
                table.SubChipGroup(hole, p, me, g + 1, true, false, 0.5f);
                table.SubChipGroup(hole, p, me, g + 2, true, false, 0.5f);
            }
            if (isMe && stake.sign() > 0) {
                if (const auto effects = BlackJackParticleEmitter::instance) {
                    const Vector3 at = table.GetChipFinalPosition(hole, s);
                    // When the hole holds several hands, the effect is also given the distance
                    // between the first two; a single hand passes a zero vector.
                    const Vector3 beside = table.GetGameCount(hole) > 1
                                               ? table.GetOffset(hole, 1) - table.GetOffset(hole, 0)
                                               : Vector3{};
                    effects->WinMoney(at.x, at.y, at.z, won, beside);
                }
            }
            table.SubChipGroup(hole, p, me, g, true, false, 0.75f);
        } else if (r == kPush) {
            const BigInteger stake = table.GetBettingSum(hole, p, me, s, false);
            // The doubling stake is returned along with the first one, so a pushed double down
            // gives back both.
            if (isMe && stake.sign() > 0)
                bc->TotalMoney(DB::Account().balance.value() + stake +
                               table.GetBettingSum(hole, p, me, s, true));
            table.SubChipGroup(hole, p, me, g + 1, true, false, 0);
            table.SubChipGroup(hole, p, me, g, true, false, 0);
        } else if (r == kLose) {
            table.SubChipGroup(hole, p, me, g + 1, false, false, 0);
            table.SubChipGroup(hole, p, me, g, false, false, 0);
        }
    }
    // A result outside the three known values has moved no chips, so it hardly waits before its
    // cards are cleared.
    bc->ChangedState(eBlackJackState::Calculate_Card, r == kLose || r == kPush ? 0.5f
                                                      : r == kWin              ? 0.6f
                                                                               : 0.05f);
}

void Calculate_CardState::Finish() {
    ResultGame& result = bc->resultGame;
    const float t = bc->tableMgr->SubCard(result.currGameCount / 4, result.currGameCount % 4, 0);
    // This step drives the loop. Without it CalculateState would find the same index again; it
    // follows SubCard, which still needs the index of the settled hand.
    --result.currGameCount;
    bc->ChangedState(eBlackJackState::Calculate, t + 0.5f);
}

// The server hears of the end of the game only after the last hand is settled and the dealer's
// cards have been taken away.
void DealerCardPickState::Finish() {
    GameServer::instance()->Send(New<CLGSBJEndGameReq>());
    bc->ChangedState(eBlackJackState::Wait, 0);
}

void ShuffleState::Start(float playTime) {
    StateBase::Start(playTime);
    if (bc->gameUI) bc->gameUI->ShuffleActive(true);
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->SfxCardShuffle();
}

void ShuffleState::Finish() {
    bc->ChangedState(eBlackJackState::Wait, 0);
}

// The shuffle display is closed here and not in Finish, so it also goes away when another state
// cuts the shuffle short.
void ShuffleState::End(eBlackJackState newState) {
    StateBase::End(newState);
    if (bc->gameUI) bc->gameUI->ShuffleActive(false);
}

}  // namespace BlackJackStates
