/*
 * Drives a round from the server's packets. A handler updates stakes, cards and counters through
 * the table manager and the window, then usually calls ChangedState with the time the next state
 * may take. Bets are confirmed first, then the start cards are dealt, turns pass from hand to
 * hand, and the result hands the turn to the dealer. Some packets arrive before the table is ready
 * and are put back into the scene to be handled again. Extra stakes from doubling and splitting
 * wait in bettingWaitInfos until the next card.
 */
#include <algorithm>
#include <utility>

#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "hud/missions/achievement_manager.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "net/records/mission_codes.h"
#include "net/records/table_codes.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

// waitTime is fixed when the turn packet arrives, so the elapsed real time is taken off here: 15
// received 4 seconds ago leaves 11. Past the deadline the result is negative.
float BlackJackGameController::WaitTimeLeft() const {
    return waitTime - static_cast<float>(Clock::realTime() - waitTimeTakenAt);
}

// The server names the moment the turn ends, and the difference from its clock gives the remaining
// time. For PlayWait the packet may open the first turn, move to another hand or renew the time of
// the same hand, and each leads to a different state.
void BlackJackGameController::TurnInfoBJRoomBr(const TempTurnInfoBJRoomBr& packet) {
    waitTime = static_cast<float>(packet.m_nNextTurnTime - UTCTimer::instance().serverTime());
    waitTimeTakenAt = Clock::realTime();
    const auto status = static_cast<eBlackJackState>(packet.m_byRoomStatus);
    switch (status) {
        case eBlackJackState::PlayWait: {
            if (isStandRequest) {
                if (const auto sounds = BlackJackSoundPlayers::instance) sounds->Stand();
                isStandRequest = false;
            }
            const int old = currTurnIndex;
            bool changed = false;
            if (packet.m_sCurrentTurn != currTurnIndex || packet.m_sCurrentTurn_CardSet != currCardSetIndex) {
                if (old >= 0 && old < kHoles) {
                    // Runs before the two indices are overwritten, since the old hand has to be
                    // switched off. Moving between split hands of one hole does not end that hole:
                    // from hole 0 set 0 to hole 0 set 1, PlayOff runs but GameEnd does not.
                    tableMgr->PlayOff(old, currCardSetIndex, false);
                    if (packet.m_sCurrentTurn != old) tableMgr->GameEnd(old);
                }
                currTurnIndex = packet.m_sCurrentTurn;
                currCardSetIndex = packet.m_sCurrentTurn_CardSet;
                changed = true;
            }
            if (currTurnIndex >= 0 && currTurnIndex < kHoles &&
                gameUI->playerInfos[currTurnIndex].COMMANDER_USN == DB::Account().usn.value())
                gameUI->OpenEmoticonBJ(false);
            // No hand had the turn before, so there is nothing to finish and play starts directly.
            if (old == -1 && changed) {
                Debug::Log(Format(" waitTime {0}", waitTime));
                if (currTurnIndex >= 0 && currTurnIndex < kHoles)
                    tableMgr->PlayOn(currTurnIndex, currCardSetIndex, false);
                return ChangedState(eBlackJackState::PlayWait, waitTime);
            }
            // A hand was left behind, so Stand runs for a second first. An unchanged turn, as
            // after a hit, just waits again with the new time.
            if (changed) return ChangedState(eBlackJackState::Stand, 1);
            return ChangedState(eBlackJackState::PlayWait, waitTime);
        }
        case eBlackJackState::SurrenderWait: return ChangedState(eBlackJackState::CardFocus, 0.5f);
        // The betting phase on screen is one second shorter than the server's.
        case eBlackJackState::BettingWait: return ChangedState(eBlackJackState::BettingWait, waitTime - 1);
        default:
            currTurnIndex = packet.m_sCurrentTurn;
            currCardSetIndex = packet.m_sCurrentTurn_CardSet;
            ChangedState(status, waitTime);
    }
}

// A result of 0 is an acceptance and needs nothing more here, as the broadcast brings the amounts.
// Any other result takes the player's own stakes back.
void BlackJackGameController::BettingBJRoomAck(const TempBettingBJRoomAck& packet) {
    isBetAck = true;
    if (packet.m_Result == 0) return;
    // Only the own bets go; while no card is out the phase goes on as it was, and after the start cards the
    // round is left alone.
    MyClearBet();
    if (tableMgr->GetCardCount(kDealer, 0) > 0) return;
    // Has to be false before the change of state below, so that the phase is not entered as a
    // fresh one.
    static_cast<BlackJackStates::BettingWaitState&>(State(eBlackJackState::BettingWait)).isInitBetting =
        false;
    ChangedState(eBlackJackState::BettingWait, waitTime);
}

// Announces one player's accepted bet, the player's own included. A sender without a seat index
// gets no chips laid but still counts towards bettingPlayerCount.
void BlackJackGameController::BettingBJRoomBr(const TempBettingBJRoomBr& packet) {
    const int bettor = GetPlayerIndex(packet.m_usn);
    BigInteger total;
    for (int hole = 0; hole < std::ssize(packet.m_BettingMoney); ++hole) {
        total += packet.m_BettingMoney[hole];
        if (bettor >= 0)
            Betting(hole, 0, bettor, packet.m_BettingMoney[hole], false, false, false, 0, false, true);
    }
    const bool isMine = packet.m_usn == DB::Account().usn.value();
    for (const int hole : HolesOf(packet.m_usn)) {
        gameUI->CloseTimer(hole, myPlayerIndex);
        // Other players' money is kept only as the figure in the window, so the bet is taken off
        // there.
        if (!isMine) gameUI->SetPlayerMoney(hole, gameUI->playerInfos[hole].money - total);
    }
    if (isMine) {
        // The server's sum wins: the local total is corrected only when the two differ.
        if (totalBetMoney != total) BettingMoney(total, true);
        isBetSuccess = true;
    }
    isBetAck = true;
    ++bettingPlayerCount;
}

// Prepares and deals the opening hands. It can run twice for one packet: outside CameraIn and
// BurnCard it puts the packet back and starts the camera move, so the steps before that point must
// stand being repeated.
void BlackJackGameController::StartCardBJRoomBr(Ref<TempStartCardBJRoomBr> packet) {
    isDealAwaited = false;
    if (!packet) return;
    std::vector<int32_t>& cards = packet->m_nStartCard;
    // The face-down entry would otherwise be dealt as if it were a card. It is erased from the
    // packet's own list, so the change lasts when the packet is put back.
    if (const auto covered = std::ranges::find(cards, kFaceDown); covered != cards.end())
        cards.erase(covered);
    // The chip counts per kind are recorded for a confirmed bet, with kind 1 stored at 0. Without
    // confirmation the stakes never joined the round, so amounts and chips are removed.
    if (isBetSuccess) {
        for (int hole = 0; hole < kHoles; ++hole) {
            for (int d = 1; d <= kChipKinds; ++d)
                betChipCount.at(hole).at(d - 1) = tableMgr->GetChipFindCount(hole, d, 0);
        }
    } else {
        for (int hole = 0; hole < kHoles; ++hole) {
            betMoneys.at(hole) = 0;
            tableMgr->ClearChip(hole, 0, myPlayerIndex, myPlayerIndex, false);
        }
        BettingMoney(0, true);
        // The question to leave spoke of these bets as not yet placed: they are back, and the round is on
        // without them. The leave stays reserved on the top bar, as one asked during a round does.
        EndLeaveQuestionAtTheDeal();
    }
    const eBlackJackState state = gameState();
    if (state != eBlackJackState::CameraIn && state != eBlackJackState::BurnCard) {
        scene->InsertPacket(0, packet);
        return ChangedState(eBlackJackState::CameraIn, 0.5f);
    }
    // The commanders must be known before dealing, because the deal skips holes without one.
    for (int hole = 0; hole < kHoles && hole < std::ssize(packet->m_HoleCommander_usn); ++hole)
        gameUI->playerInfos[hole].COMMANDER_USN = packet->m_HoleCommander_usn[hole];
    // Starts at 1 because cards[0] is the burnt card, which is counted but never laid in front of
    // anyone.
    size_t p = 1;
    float delay = 0;
    isHoleCardCounted = false;
    // The burnt card and the dealt ones leave the shoe once each; the cut card is not one of them.
    if (!cards.empty()) ReceiveCard(cards[0]);
    // Lays the next card after the delay reached so far. A cut card in front of it is shown first
    // and adds 0.35, then the real card still goes to the same hole. A list that runs out deals
    // nothing more.
    const auto deal = [&](int hole, float step) {
        if (p < cards.size() && cards[p] == kCutCard) {
            tableMgr->StartCard(kDealer, kCutCard, delay);
            gameUI->LastCard(delay);
            ++p;
            delay += 0.35f;
        }
        if (p >= cards.size()) return;
        tableMgr->StartCard(hole, cards[p], delay);
        ReceiveCard(cards[p]);
        ++p;
        delay += step;
    };
    // Players get one card, the dealer one, then the players their second. With holes 0 and 2 in
    // play, cards 1 to 5 go to 0, 2, dealer, 0, 2 at delays 0, 0.35, 0.7, 0.85 and 1.2, and the
    // last step ends at 1.55.
    for (int round = 1; round <= 3; ++round) {
        if (round == 2) {
            deal(kDealer, 0.15f);
            continue;
        }
        for (int hole = 0; hole < kHoles; ++hole) {
            if (gameUI->playerInfos[hole].COMMANDER_USN != 0) deal(hole, 0.35f);
        }
    }
    // One bettor with chips down turns that 1.55 into 1.75, the time given to Deal.
    delay += 0.1f;
    for (int bettor = 0; bettor < kHoles; ++bettor) {
        if (GetPlayerBettingSum(bettor).sign() > 0) delay += 0.1f;
    }
    if (isBetSuccess && gameUI) gameUI->OpenEmoticonBJ(false);
    ChangedState(eBlackJackState::Deal, delay);
}

// The money is booked at once, but the chips wait in bettingWaitInfos and are laid when the card
// arrives.
void BlackJackGameController::SelectDoubleDownBJRoomBr(const TempSelectDoubleDownBJRoomBr& packet) {
    bettingWaitInfos.push_back(
        {packet.m_sHoleNo, packet.m_sHole_CardSet, true, packet.m_AddBetMoney, packet.m_usn});
    // BettingMoney takes the new total, not the increase.
    if (packet.m_usn == DB::Account().usn.value())
        return BettingMoney(totalBetMoney + packet.m_AddBetMoney, true);
    for (const int hole : HolesOf(packet.m_usn))
        gameUI->SetPlayerMoney(hole, gameUI->playerInfos[hole].money - packet.m_AddBetMoney);
}

void BlackJackGameController::SelectSplitBJRoomBr(const TempSelectSplitBJRoomBr& packet) {
    // The added stake belongs to the new hand, so the next card set is stored, with false for not
    // being a double.
    bettingWaitInfos.push_back(
        {packet.m_sHoleNo, packet.m_sHole_NextCardSet, false, packet.m_AddBetMoney, packet.m_usn});
    if (packet.m_usn == DB::Account().usn.value())
        return BettingMoney(totalBetMoney + packet.m_AddBetMoney, true);
    for (const int hole : HolesOf(packet.m_usn))
        gameUI->SetPlayerMoney(hole, gameUI->playerInfos[hole].money - packet.m_AddBetMoney);
}

// Lays the waiting chips, then handles the card as a split, the cut card or an ordinary card, in
// that order.
void BlackJackGameController::AddCardBJRoomBr(Ref<TempAddCardBJRoomBr> packet) {
    if (!packet) return;
    for (const BettingWaitInfo& wait : bettingWaitInfos) {
        if (wait.USN == GetMyUSN()) {
            tableMgr->AddChipGroup(wait.turnIndex, GetPlayerIndex(wait.USN), myPlayerIndex,
                                   wait.turn_CardSetIndex, wait.isDouble, false, 0);
        } else {
            Betting(wait.turnIndex, wait.turn_CardSetIndex, GetPlayerIndex(wait.USN), wait.money,
                    wait.isDouble, false, false, 0, false, true);
        }
    }
    // Must be emptied before the split branch puts the packet back, or the same chips would be
    // laid again on the second pass.
    bettingWaitInfos.clear();
    if (gameState() == eBlackJackState::LookerSplitWait) {
        if (const auto sounds = BlackJackSoundPlayers::instance) sounds->Split();
        tableMgr->SplitChip(packet->m_sCurrentTurn);
        scene->InsertPacket(0, packet);
        return ChangedState(eBlackJackState::SplitWait, 0.6f);
    }
    // The cut card goes to no hand and is not counted.
    if (packet->m_nAddCard == kCutCard) {
        tableMgr->AddCard(kDealer, kCutCard, 0, false, 0);
        gameUI->LastCard(0);
        return ChangedState(eBlackJackState::LastCard, 1.75f);
    }
    ReceiveCard(packet->m_nAddCard);
    if (const auto sounds = BlackJackSoundPlayers::instance) {
        if (packet->m_nDoubleDown) {
            sounds->DoubleDown();
        } else if (tableMgr->GetCardCount(currTurnIndex < 0 ? 0 : currTurnIndex,
                                          currCardSetIndex < 0 ? 0 : currCardSetIndex) >= 2) {
            sounds->Hit();
        }
    }
    tableMgr->AddCard(packet->m_sCurrentTurn, packet->m_nAddCard, packet->m_sCurrentTurn_CardSet,
                      packet->m_nDoubleDown, 0);
    if (packet->m_nDoubleDown) return ChangedState(eBlackJackState::AddCard, 2);
    // A hit made automatically gets a second more than an ordinary one.
    ChangedState(eBlackJackState::AddCard, tableMgr->IsAutoSelectHit(packet->m_sCurrentTurn) ? 1.8f : 0.8f);
}

void BlackJackGameController::SelectInsuranceBJRoomAck(const TempSelectInsuranceBJRoomAck& packet) {
    if (packet.m_Result == 1 && gameUI) gameUI->ChargeOpen();
}

// Books one player's insurance. A declined hole comes with an amount of 0 and is skipped, yet the
// player still counts as having answered.
void BlackJackGameController::SelectInsuranceBJRoomBr(const TempSelectInsuranceBJRoomBr& packet) {
    const int bettor = GetPlayerIndex(packet.m_usn);
    for (size_t i = 0; i < packet.m_byIndex.size() && i < packet.m_iInsurance.size(); ++i) {
        const BigInteger& amount = packet.m_iInsurance[i];
        if (amount.sign() <= 0 || bettor < 0) continue;
        const int hole = packet.m_byIndex[i];
        // Three bettors per hole share one flat array, so bettor 2 on hole 1 is at 2 + 1 * 3 = 5.
        resultPair.isGame.at(bettor + hole * 3) = true;
        resultPair.money.at(bettor + hole * 3) = amount;
        BettingPair(hole, bettor, amount, false, false);
        if (packet.m_usn == DB::Account().usn.value()) {
            BettingMoney(totalBetMoney + amount, true);
        } else {
            for (const int seat : HolesOf(packet.m_usn))
                gameUI->SetPlayerMoney(seat, gameUI->playerInfos[seat].money - amount);
        }
    }
    ++insurancePlayerCount;
}

// Stores the outcome for later states and starts the look at the dealer's card; no money moves
// here.
void BlackJackGameController::ResultInsuranceBJBr(const TempResultInsuranceBJBr& packet) {
    resultPair.isPair = true;
    resultPair.isBlackJack = packet.m_bIsDealerBlackJack;
    resultPair.ExtraPickCard = packet.m_secondDealerCard;
    ChangedState(eBlackJackState::CardFocusWait, 0.5f);
}

void BlackJackGameController::EvenMoneyBJRoomBr(const TempEvenMoneyBJBr& packet) {
    // The payout is credited here only; the even-money state lays and takes away the chips of these bettors.
    evenMoneyInfos = packet.m_evenMoneyList;
    for (const EVEN_MONEY_INFO& entry : packet.m_evenMoneyList) {
        if (entry.m_USN != DB::Account().usn.value()) continue;
        const BigInteger stake =
            entry.m_bigInteger.empty() ? BigInteger() : BigInteger::Parse(entry.m_bigInteger);
        // Even money returns the stake and pays the same again, so 500 credits 1000. An empty
        // amount counts as 0.
        DB::Account().balance.set_value(DB::Account().balance.value() + stake * 2);
    }
}

void BlackJackGameController::SelectSurrenderBJRoomBr(const TempSelectSurrenderBJRoomBr&) {
    ChangedState(eBlackJackState::Surrender, 2);
}

// On acceptance the commander's timers close and play waits for the next packet. A refusal drops
// the three request flags, so that doubling and splitting can be asked for again.
void BlackJackGameController::PlaySelectBJRoomAck(const TempPlaySelectBJRoomAck& packet) {
    if (packet.m_Result == 0) {
        if (currTurnIndex >= 0 && currTurnIndex < kHoles) {
            const int64_t commander = gameUI->playerInfos[currTurnIndex].COMMANDER_USN;
            for (int hole = 0; hole < kHoles; ++hole) {
                // Seats are matched by player, so one who holds several has the timer closed on
                // each. The test for 0 keeps an unowned hole from matching empty seats.
                if (commander != 0 && gameUI->playerInfos[hole].USN == commander)
                    gameUI->CloseTimer(hole, myPlayerIndex);
            }
        }
        if (isDoubleDownRequest)
            CheckBlackjackAchievements(static_cast<int>(
                MISSION_BLACKJACK_FOURTH_TYPE::MISSION_BLACKJACK_FOURTH_TYPE_PLAY_DOUBLE_DOWN));
        return ChangedState(eBlackJackState::Wait, 0);
    }
    if (packet.m_Result == 1) gameUI->ChargeOpen();
    isDoubleDownRequest = false;
    isSplitRequest = false;
    isStandRequest = false;
}

// Announces anyone's choice. A stand is remembered for its sound even when another player made it,
// and only automatic choices change the state here.
void BlackJackGameController::PlaySelectBJRoomBr(const TempPlaySelectBJRoomBr& packet) {
    if (packet.m_bySelect == static_cast<uint8_t>(BLACKJACK_PLAY_SELECT::eBLACKJACK_PLAY_SELECT_STAND)) {
        isStandRequest = true;
        if (!packet.m_bAutoSelect) return;
        tableMgr->AutoSelectStand(packet.m_sHoleNo, packet.m_sHoleCardSetNo);
        return ChangedState(eBlackJackState::PlaySelectWait, 1.5f);
    }
    if (packet.m_bySelect == static_cast<uint8_t>(BLACKJACK_PLAY_SELECT::eBLACKJACK_PLAY_SELECT_HIT) &&
        packet.m_bAutoSelect) {
        tableMgr->AutoSelectHit(packet.m_sHoleNo, packet.m_sHoleCardSetNo);
        ChangedState(eBlackJackState::Wait, 0);
    }
}

// True if the hands on the table are two-card 21s that were not split. Empty hands sum to 0 and
// are skipped, so a table without cards also gives true.
bool BlackJackGameController::IsAllBlackJack() const {
    for (int hole = 0; hole < kHoles; ++hole) {
        for (int hand = 0; hand < 4; ++hand) {
            const int total = tableMgr->GetCardSum(hole, hand);
            if (total == 0) continue;
            if (total != 21 || tableMgr->GetCardCount(hole, hand) > 2 || tableMgr->IsSplit(hole))
                return false;
        }
    }
    return true;
}

// Ends the players' part and hands the turn to the dealer. The stakes and hands are read first,
// since they decide whether the dealer still has to play.
void BlackJackGameController::ResultBJBr(const TempResultBJBr& packet) {
    resultGame.Init(packet, GetMyUSN());
    for (int hole = 0; hole < kHoles; ++hole) gameUI->CloseTimer(hole, myPlayerIndex);
    BigInteger total;
    for (int hole = 0; hole < kHoles; ++hole) {
        for (int hand = 0; hand < 4; ++hand) {
            for (int bettor = 0; bettor < kHoles; ++bettor)
                total += tableMgr->GetBettingSum(hole, bettor, myPlayerIndex, hand, false);
        }
    }
    resultGame.isAllBust = true;
    for (int hole = 0; hole < kHoles; ++hole) {
        for (int hand = 0; hand < 4; ++hand) {
            const int sum = tableMgr->GetCardSum(hole, hand);
            // An empty hand has 0 and a busted one 22 or more, so a sum from 2 to 21 shows a hand
            // still standing.
            if (sum >= 2 && sum <= 21) resultGame.isAllBust = false;
        }
    }
    if (gameUI) gameUI->OpenEmoticonBJ(true);
    if (currTurnIndex >= 0 && currTurnIndex < kHoles) {
        if (isStandRequest) {
            if (const auto sounds = BlackJackSoundPlayers::instance) sounds->Stand();
            isStandRequest = false;
        }
        tableMgr->PlayOff(currTurnIndex, currCardSetIndex, false);
        tableMgr->GameEnd(currTurnIndex);
    }
    currTurnIndex = kDealer;
    currCardSetIndex = 0;
    // A player who came in mid-round has the dealer's up card lying face down.
    tableMgr->TurnUp(kDealer);
    const bool dealerHasTwo = tableMgr->GetCardCount(kDealer, 0) == 2;
    // The second card is counted through ReceiveHoleCard because it may already have been taken
    // off the shoe.
    const auto dealSecond = [&] {
        tableMgr->AddCard(kDealer, packet.m_nDealerCard[1], 0, false, 0);
        ReceiveHoleCard(packet.m_nDealerCard[1]);
    };
    // Checked before the shortcut below, so a card focus already running is finished even when the
    // dealer has no need to draw.
    if (gameState() == eBlackJackState::CardFocus) {
        if (!dealerHasTwo && packet.m_nDealerCard.size() >= 2) {
            dealSecond();
            return ChangedState(eBlackJackState::FocusCardOpenWait, 0.5f);
        }
        return ChangedState(eBlackJackState::Stand, 0);
    }
    // With no stakes on the table, or nothing but blackjacks against the dealer, the dealer draws
    // no cards and settlement starts.
    if (total.isZero() || IsAllBlackJack()) return ChangedState(eBlackJackState::Calculate, 0.5f);
    if (!dealerHasTwo) {
        if (packet.m_nDealerCard.size() < 2) return;
        dealSecond();
        return ChangedState(eBlackJackState::Stand, 0.5f);
    }
    ChangedState(eBlackJackState::Stand, 0);
}

// The shoe is full again, so the per-card counters, the totals and the hole card flag have to be
// reset together; otherwise the next ReceiveCard would count from the old shoe.
void BlackJackGameController::ResetCardDeckBr(const TempResetCardDeckBr&) {
    if (gameUI) gameUI->HistoryInit();
    receiveCardCounts.fill(decNum * 4);
    totalReceiveCardCount = 0;
    isHoleCardCounted = false;
    remainCardCount = kShoeCards;
    gameUI->SetCardCounters(kShoeCards, 0);
    gameUI->LastCardActive(false);
    ChangedState(eBlackJackState::Shuffle, 1.5f);
}

void BlackJackGameController::ReceiveCard(int32_t cardIndex) {
    if (cardIndex == kFaceDown || cardIndex == kCutCard) return;
    // The low two bits contribute a multiple of 13 and drop out, which leaves the upper part minus
    // 2. Card 82 gives 2 * 13 + 5 - 2 = 29, so counter 3. Adding 13 covers a negative remainder:
    // card 16 gives -1 and lands on 12.
    const int counter = (((cardIndex & 3) * 13 + (cardIndex >> 4) - 2) % 13 + 13) % 13;
    --receiveCardCounts.at(counter);
    ++totalReceiveCardCount;
    --remainCardCount;
}

// The flag is used up as it is read: a hole card counted earlier is skipped once, and otherwise it
// is counted now.
void BlackJackGameController::ReceiveHoleCard(int32_t cardIndex) {
    if (std::exchange(isHoleCardCounted, false)) return;
    ReceiveCard(cardIndex);
}

// One event is counted under the table's own grade and under the standard-and-over group, and from
// the high grade up under the high-limit group as well. Without a table entry the standard grade
// is used.
void BlackJackGameController::CheckBlackjackAchievements(int type) {
    using enum MISSION_BLACKJACK_SECOND_TYPE;
    const auto lock = DB::Game().enterGameLockTableInfo.value();
    const int grade = lock ? lock->grade : static_cast<int>(MISSION_BLACKJACK_SECOND_TYPE_GRADE_STANDARD);
    const auto count = [type](MISSION_BLACKJACK_SECOND_TYPE second) {
        AchievementManager::instance()->AddCount(MISSION_TYPE_1::BLACKJACK, static_cast<int>(second), 0, type,
                                                 1, false);
    };
    count(static_cast<MISSION_BLACKJACK_SECOND_TYPE>(grade));
    count(MISSION_BLACKJACK_SECOND_TYPE_GRADE_STANDARD_OVER);
    if (grade >= static_cast<int>(MISSION_BLACKJACK_SECOND_TYPE_GRADE_HIGH))
        count(MISSION_BLACKJACK_SECOND_TYPE_GRADE_HIGHLIMIT_OVER);
}
