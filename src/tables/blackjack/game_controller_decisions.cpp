/*
 * Turns the player's choices during a hand, and the wish to leave, into server requests or lobby
 * moves. Hit, Stand, DoubleDown and Split send the current hole and card set while the state is
 * PlayWait, and the server's replies carry the round on. Insurance answers are gathered hole by
 * hole and sent together by Done. Leaving depends on the phase: before the bets are sent they can
 * be given back locally, afterwards the top bar reserves the leave. The offer and shop methods end
 * by refreshing the balance.
 */
#include <utility>

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "platform/core/incidents.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/window_game_ui.h"
#include "tables/common/special_offer.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"

namespace {

enum Select : uint8_t { kSplit = 1, kDouble = 2, kHit = 3, kStand = 4 };

void Click() {
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->ButtonClick();
}

}  // namespace

// The switch to Wait comes straight after the request, so a second press fails the state check and
// nothing is sent twice.
void BlackJackGameController::Hit() {
    if (gameState() != eBlackJackState::PlayWait) return;
    GameServer::instance()->Send(New<PlaySelectBJRoomReq>(kHit, static_cast<int16_t>(currTurnIndex),
                                                          static_cast<int16_t>(currCardSetIndex)));
    Click();
    ChangedState(eBlackJackState::Wait, 0);
}

void BlackJackGameController::Stand() {
    if (gameState() != eBlackJackState::PlayWait) return;
    GameServer::instance()->Send(New<PlaySelectBJRoomReq>(kStand, static_cast<int16_t>(currTurnIndex),
                                                          static_cast<int16_t>(currCardSetIndex)));
    Click();
    // Remembered so that the stand sound plays when the next turn or the result arrives, rather
    // than at the press.
    isStandRequest = true;
    ChangedState(eBlackJackState::Wait, 0);
}

// Unlike Hit, this stays in PlayWait until the server answers, so isDoubleDownRequest is what
// stops a second request. PlaySelectBJRoomAck clears it on a refusal and uses it on success to
// count the achievement.
void BlackJackGameController::DoubleDown() {
    Click();
    if (!gameUI || currTurnIndex < 0 || currTurnIndex >= kHoles) return;
    // The hole may be played by someone else. Only its commander may act, and the range check
    // above has to come first because currTurnIndex is used as an index here.
    if (gameUI->playerInfos.at(myPlayerIndex).USN != gameUI->playerInfos[currTurnIndex].COMMANDER_USN) return;
    if (gameState() != eBlackJackState::PlayWait || isDoubleDownRequest) return;
    GameServer::instance()->Send(New<PlaySelectBJRoomReq>(kDouble, static_cast<int16_t>(currTurnIndex),
                                                          static_cast<int16_t>(currCardSetIndex)));
    isDoubleDownRequest = true;
}

// Follows the same checks as DoubleDown, with isSplitRequest as the guard against a repeated
// request.
void BlackJackGameController::Split() {
    Click();
    if (!gameUI || currTurnIndex < 0 || currTurnIndex >= kHoles) return;
    if (gameUI->playerInfos.at(myPlayerIndex).USN != gameUI->playerInfos[currTurnIndex].COMMANDER_USN) return;
    if (gameState() != eBlackJackState::PlayWait || isSplitRequest) return;
    GameServer::instance()->Send(New<PlaySelectBJRoomReq>(kSplit, static_cast<int16_t>(currTurnIndex),
                                                          static_cast<int16_t>(currCardSetIndex)));
    isSplitRequest = true;
}

// Accepts the insurance for one hole. insuranceCount holds the offers still open: with two, the
// first acceptance swaps the skip button for the done button, and the second finds the count at 1
// and sends everything through Done.
void BlackJackGameController::InsuranceOK(int holeIndex) {
    if (!gameUI || holeIndex < 0 || holeIndex >= kHoles) return;
    gameUI->playerInfos[holeIndex].isInsurance = true;
    gameUI->InsuraceActive(holeIndex, false);
    const bool isLast = insuranceCount == 1;
    --insuranceCount;
    if (isLast) return Done();
    gameUI->SkipActive(false);
    gameUI->DoneActive(true);
}

// Serves two situations. During the insurance offer it sends the answers for the three holes, with
// false for those not accepted; in other states it sends a stand for turn 0 and card set 0.
void BlackJackGameController::Done() {
    if (gameState() == eBlackJackState::InsuranceOrEvenWait) {
        // Once: the offer's own timer sends nothing after this.
        static_cast<BlackJackStates::InsuranceOrEvenWaitState&>(State(eBlackJackState::InsuranceOrEvenWait))
            .time = BlackJackStates::InsuranceOrEvenWaitState::kDisarmed;
        if (!gameUI) return;
        std::array<bool, kHoles> answers{};
        for (int hole = 0; hole < kHoles; ++hole) {
            answers.at(hole) = gameUI->playerInfos[hole].isInsurance;
            gameUI->InsuraceActive(hole, false);
        }
        // Only players with chips down are counted as bettors. The player's own answer is not yet
        // in insurancePlayerCount, so 1 is added before deciding whether others are still awaited.
        int bettors = 0;
        for (int bettor = 0; bettor < kHoles; ++bettor) {
            if (GetPlayerBettingSum(bettor).sign() > 0) ++bettors;
        }
        for (const int hole : HolesOf(DB::Account().usn.value())) gameUI->CloseTimer(hole, myPlayerIndex);
        if (insurancePlayerCount + 1 < bettors) gameUI->PleaseWaitOpen();
        gameUI->DoneActive(false);
        gameUI->SkipActive(false);
        gameUI->MsgInsuraceActive(false);
        GameServer::instance()->Send(New<SelectInsuranceBJRoomReq>(answers));
        return;
    }
    GameServer::instance()->Send(New<PlaySelectBJRoomReq>(kStand, 0, 0));
    isStandRequest = true;
    Click();
}

void BlackJackGameController::OnExit() {
    const auto goToLobby = [] { GameAccessControl::instance()->GoToLobby(); };
    // totalMoney is the balance plus the chips on the spots, so setting the balance to it returns
    // the stakes in one step.
    const auto giveBack = [this] {
        DB::Account().balance.Set(totalMoney, false);
        if (topBar) topBar->UpdateChip(totalMoney);
    };
    if (gameState() == eBlackJackState::BettingWait) {
        if (!IsBetReserve()) return goToLobby();
        // A player who entered the game directly is not asked; the stakes go back at once.
        if (DB::Game().directGameEnterGameType.value() >= 0) {
            giveBack();
            return goToLobby();
        }
        const Handle<WINDOW_TopBar> bar = topBar;
        MainScene::instance()->ShowMessageBox(
            Utils::GetTableText("BLACKJACK_CANCEL_BET_LEAVE"), Utils::GetTableText(Localize::BUTTON_NO),
            {this,
             [bar] {
                 if (bar) bar->OnCancleExit();
             }},
            Utils::GetTableText(Localize::BUTTON_YES), {this, [giveBack, goToLobby] {
                                                            giveBack();
                                                            goToLobby();
                                                        }});
        // Kept so that the deal can close this very box later; 0 stands for no question.
        leaveQuestion = MainScene::instance()->shownBox();
        return;
    }
    // Out of betting, chips on the spots have been sent: a bet not yet answered is played like a confirmed
    // one, so the player stays for it rather than leave its payout behind.
    if ((isBetSuccess || IsBetReserve()) && topBar) {
        // A second request to leave takes the first one back.
        if (topBar->IsLeaveRoomReserve()) return topBar->OnCancleExit();
        return topBar->OnClickWait();
    }
    goToLobby();
}

// The stored number is set to 0 as it is used, so calling this again does nothing.
void BlackJackGameController::CloseLeaveQuestion() {
    if (const auto main = MainScene::instance(); main && leaveQuestion != 0)
        main->HideMessageBox(std::exchange(leaveQuestion, 0));
}

void BlackJackGameController::EndLeaveQuestionAtTheDeal() {
    const auto main = MainScene::instance();
    // Another message may have taken the box's place since, so the shown box must be the one asked
    // here. This has to be worked out before CloseLeaveQuestion clears the number.
    const bool isUp =
        main && leaveQuestion != 0 && main->shownBox() == leaveQuestion && main->IsActiveMessageBox();
    // The top bar's button reserves the leave as it asks; the back key only asks, and its leave would be
    // lost with the question, a Yes under way included.
    if (isUp && topBar && !topBar->IsLeaveRoomReserve()) topBar->OnClickWait();
    CloseLeaveQuestion();
}

void BlackJackGameController::OnClickAnotherTable() {
    if (scene) scene->isKnockedDown = false;
    GameAccessControl::instance()->LeaveGameRoom();
}

// Not over itself. Closed without buying it leads to the table's store, as no offer at all does; bought, to a
// reserved leave.
void BlackJackGameController::ShowSpecialOffer(Ref<Parameter> winpar) {
    TableSpecialOffer::Show(
        std::move(winpar),
        {this, [this](bool isUnbought) { isUnbought ? ShowBuy() : CheckReserveToLeave(); }},
        {this, &BlackJackGameController::ShowBuy});
}

// The callback is registered before the shop opens, so closing it updates the balance, totalMoney
// and top bar with what was bought.
void BlackJackGameController::ShowBuy() {
    if (topBar) {
        topBar->RegisterCloseCallback({this, &BlackJackGameController::CheckReserveToLeave});
        topBar->OnShowShop();
    }
}
