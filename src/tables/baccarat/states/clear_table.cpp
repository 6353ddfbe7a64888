/*
 * Sweeps both hands into the basket, turns the winner's mark and then settles what follows the
 * finished game. Start lays out the sweep and the turn by delays and makes the state last until
 * both are over. Finish updates the result mark and passes the table on to its level-up or to the
 * item tutorial check.
 */
#include "framework/jobs/job.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

constexpr float kToBasket = 0.15f;
constexpr float kStagger = 0.05f;

// Sends a card to the basket; it is destroyed when it lands.
void ToBasket(BaccaratGameController& ct, Handle<BaccaratCard> card, float delay) {
    if (!card) return;
    card->isDelete = true;
    card->AddPosition(ct.basketCardPoint->position(), kToBasket);
    card->Play(delay);
}

// A hand's cards go third first, then first and second; gives when the last starts.
float SweepHand(BaccaratGameController& ct, uint8_t hand, float start) {
    const std::vector<Handle<BaccaratCard>> cards = ct.playCards.at(hand);
    float at = start;
    if (cards.size() > 2) {
        ToBasket(ct, cards[2], at);
        at += kStagger;
    }
    for (size_t i = 0; i < std::min<size_t>(cards.size(), 2); ++i) {
        ToBasket(ct, cards[i], at);
        // No step is added after the last card, so the result is that card's own start: three
        // cards from 0 leave at 0, 0.05 and 0.1, and 0.1 is returned.
        if (i + 1 < std::min<size_t>(cards.size(), 2)) at += kStagger;
    }
    return at;
}

}  // namespace

namespace BaccaratStates {

using C = BaccaratGameController;

void ClearTableState::Start(float) {
    if (ct->isFocus) {
        ct->baccaratGameInfo->Clear();
        ct->baccaratGameInfo->ScoreBoard(false, false);
    }
    // Keeps the banker's first card one stagger behind the player's last: it leaves at 0.1 s after
    // two player cards and at 0.15 s after three.
    const float playerStart = ct->playCards.at(C::Player).size() > 2 ? kStagger : 0;
    SweepHand(*ct, C::Player, 0);
    const float bankerLast = SweepHand(*ct, C::Banker, playerStart + 0.1f);
    const float landed = bankerLast + kToBasket;
    const int p = ct->GetCardSum(C::Player), b = ct->GetCardSum(C::Banker);
    // The mark turns only once the last card has landed, and equal totals turn none. With two
    // cards each, that is at 0.3 s and the state lasts 1.3 s.
    if (p != b) {
        const bool isPlayer = p > b;
        const Handle<GOAnimation> mark = isPlayer ? ct->playerMark : ct->bankerMark;
        const Handle<Node> anchor = isPlayer ? ct->playerMarkTrans : ct->bankerMarkTrans;
        if (mark && anchor) TurnMark(mark, anchor, 1, landed);
    }
    StateBase::Start(landed + 1);
}

void ClearTableState::Finish() {
    ct->ResultMark();
    // byTableNo counts from 0 and tableIndex from 1, hence the 1 taken off when there is no result
    // to ask.
    const int table = ct->gameResult ? ct->gameResult->byTableNo : ct->tableIndex - 1;
    const Handle<BaccaratTableManager> manager = ct->tableMgr;
    const Handle<BaccaratGameController> owner = manager->tables.at(static_cast<size_t>(table));
    if (!owner->levelUp) return manager->CheckItemTutorial(table);
    const Handle<BaccaratGameController> main = manager->tables.at(ct->baccaratUI->GetMainTableNum());
    // True while the main table holds bets and is past its betting stage. A level-up on a table
    // out of focus then runs as a reward job beside that game, and EnableLevelUp is not called.
    const bool betsElsewhere =
        !main->totalBetMoney.isZero() && ct->baccaratUI->_mainBaccaratTimer->gameState !=
                                             WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::BETTING;
    if (!ct->isFocus && betsElsewhere) {
        manager->CheckItemTutorial(table);
        Job::Make(manager->LevelUpRewardEffect(table));
        return;
    }
    manager->EnableLevelUp(table);
}

void ClearTableState::Focus(bool isFocus) {
    if (isFocus) ct->baccaratGameInfo->Clear();
}

}  // namespace BaccaratStates
