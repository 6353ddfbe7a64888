/*
 * Builds the table's messages from fixed cards, the account and the current bets. Except for the
 * room's data, which goes straight to the controller, each one passes through Queue into the
 * scene's packets, to be handled in the order the steps sent them. curGameCount selects the round.
 * The dealt cards, the added card, the dealer's final cards and the returns are written out
 * separately, so a change to one has to be matched in the others.
 */
#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "platform/core/random.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/tutorial.h"
#include "tables/common/temp_packet.h"

// The messages that the server would send in the two rounds, with their fixed cards.

namespace {

constexpr int kTutorialFaceDown = BlackJackGameController::kFaceDown;
// No turn of the tutorial runs out.
constexpr int kTurnSeconds = 10000;
// The first round's 500 on the player's 21 against 17, paid even; the second's 2,000 on each spot, doubled on
// the last: the blackjack paid two to one, and the 18s even against the dealer's 25.
constexpr const char* kFirstRoundReturn = "1000";
// With 2,000 on each spot, the blackjack gives back 2,000 + 4,000 = 6,000, the plain 18 gives
// 4,000, and the doubled 18, with 4,000 staked, gives 8,000: 18,000 together. The sum is not
// worked out from the bets, so other stakes would need another figure.
constexpr const char* kSecondRoundReturn = "18000";

}  // namespace

int32_t BlackJackTutorial2::Card(int rank) const {
    // The rank sits above the low four bits, which take the random part. Card(10) is 160 plus that
    // part, so the ranks stay fixed while the rest varies from run to run.
    return rank << 4 | Random::Range(0, 4);
}

void BlackJackTutorial2::Queue(Ref<TempPacket> packet) {
    // Without a controller or its scene the message is dropped, and a step waiting for the table
    // would not move on.
    if (_BJController && _BJController->scene) _BJController->scene->InsertPacket(-1, std::move(packet));
}

void BlackJackTutorial2::EnterBJRoomAck() {
    // The leading :: is needed here and below: inside the class the plain name means the method,
    // which hides the message type.
    const auto ack = New<::EnterBJRoomAck>();
    ack->m_sRoomNo = 1;
    ack->m_sHoleNo = static_cast<int16_t>(myPlayerIndex);
    ack->m_byRoomStatus = static_cast<uint8_t>(eBlackJackState::BettingWait);
    ack->m_sCurrentTurn = -1;
    ack->m_CardDeckCount.fill(24);
    const auto& account = DB::Account();
    const Ref<CHARACTER_INFO> character = account.characterInfos.value();
    // A hole and a user are added for each of the three places, empty ones too, so the position in
    // both lists is the hole number. Empty places have id 0, no name and "0" for money.
    for (int h = 0; h < 3; ++h) {
        BJ_HOLE_INFO& hole = ack->m_stHoLeInfos[h];
        const bool isMine = h == myPlayerIndex;
        hole.m_usn = isMine ? account.usn.value() : 0;
        hole.m_nTotalMoney = isMine ? account.balance.value().ToString() : "0";
        hole.m_szNickName = isMine ? account.nickname.value() : "";
        for (int i = 0; i < 12; ++i) hole.m_BettingInfo_CartSet.push_back({static_cast<uint8_t>(h), "0"});
        GAME_USER_INFO user;
        user.m_szPlatformID = "0";
        user.m_iTotalMoney = "0";
        user.m_iTotalComp = "0";
        if (isMine) {
            user.m_usn = account.usn.value();
            user.m_szNickName = account.nickname.value();
            user.m_wLevel = static_cast<uint16_t>(account.level.value());
            user.m_iTotalMoney = account.balance.value().ToString();
            user.m_iTotalComp = account.comp.value().ToString();
            if (character) user.m_CharacterInfo = *character;
        }
        ack->m_UserList.push_back(user);
    }
    _BJController->EnterBJRoomAck(ack);
}

void BlackJackTutorial2::BettingBJRoomBr() {
    ::BettingBJRoomBr message;
    message.m_usn = DB::Account().usn.value();
    // All three holes are listed, with "0" for one without a bet. The amounts are read now, after
    // any doubling.
    for (uint8_t h = 0; h < 3; ++h)
        message.m_BettingMoneyList.push_back({h, _BJController->betMoneys[h].ToString()});
    Queue(New<TempBettingBJRoomBr>(message));
}

void BlackJackTutorial2::StartCardBJRoomBr() {
    ::StartCardBJRoomBr message;
    const int64_t me = DB::Account().usn.value();
    if (curGameCount == 1) {
        message.m_HoleCommander_usn = {0, me, 0};
        // Each hand played adds two cards to the list: five entries for one hand here, nine for
        // three below.
        message.m_nStartCard = {Card(10), Card(5), kTutorialFaceDown, Card(7), Card(7)};
    } else {
        message.m_HoleCommander_usn = {me, me, me};
        message.m_nStartCard = {Card(8),  Card(11), Card(10), Card(3), kTutorialFaceDown,
                                Card(13), Card(14), Card(8),  Card(5)};
    }
    Queue(New<TempStartCardBJRoomBr>(message));
}

void BlackJackTutorial2::TurnInfoBJRoomBr(int currentTurn, int currentTurn_CardSet, int state) {
    ::TurnInfoBJRoomBr message;
    message.m_byRoomStatus = static_cast<uint8_t>(state);
    if (state != static_cast<int>(eBlackJackState::CardFocus))
        message.m_nNextTurnTime = UTCTimer::instance().serverTime() + kTurnSeconds;
    // The time above is an absolute server time, the present plus kTurnSeconds; for CardFocus it
    // keeps its default.
    message.m_sCurrentTurn = static_cast<int16_t>(currentTurn);
    message.m_sCurrentTurn_CardSet = static_cast<int16_t>(currentTurn_CardSet);
    Queue(New<TempTurnInfoBJRoomBr>(message));
}

void BlackJackTutorial2::AddCardBJRoomBr(int currentTurn, int currentTurn_CardSet, bool bDoubleDown) {
    ::AddCardBJRoomBr message;
    message.m_sCurrentTurn = static_cast<int16_t>(currentTurn);
    message.m_sCurrentTurn_CardSet = static_cast<int16_t>(currentTurn_CardSet);
    // The 9 brings the first round's 5 and 7 to 21. The 13, counting ten, brings the second
    // round's 3 and 5 to 18.
    message.m_nAddCard = Card(curGameCount == 1 ? 9 : 13);
    message.m_nDoubleDown = bDoubleDown;
    Queue(New<TempAddCardBJRoomBr>(message));
}

void BlackJackTutorial2::ResultBJBr() {
    ::ResultBJBr message;
    const int64_t me = DB::Account().usn.value();
    constexpr uint8_t kWon = 4;
    // What the round gives back, as a server sends it and the table shows it as the win: the stakes with
    // their winnings, which the table's own payout lays out too.
    if (curGameCount == 1) {
        // The dealer's up card first and then the second, as the settlement reads them: 7 and 10 stand.
        message.m_nDealerCard = {Card(7), Card(10)};
        // Results lie four apart, one group to a hole, so hole 1 is entry 4; the second round
        // fills 0, 4 and 8.
        message.m_GameResult[4] = kWon;
        message.m_ResultUserInfo.push_back(
            {.m_usn = me, .m_iAddMoney = kFirstRoundReturn, .m_iAddComp = "", .m_iAddExp = 0});
    } else {
        message.m_nDealerCard = {Card(8), Card(5), Card(12)};
        message.m_GameResult[0] = message.m_GameResult[4] = message.m_GameResult[8] = kWon;
        message.m_ResultUserInfo.push_back(
            {.m_usn = me, .m_iAddMoney = kSecondRoundReturn, .m_iAddComp = "", .m_iAddExp = 0});
    }
    Queue(New<TempResultBJBr>(message));
}

void BlackJackTutorial2::SelectDoubleDownBJRoomBr(int currentTurn, int currentTurn_CardSet) {
    ::SelectDoubleDownBJRoomBr message;
    message.m_sHoleNo = static_cast<int16_t>(currentTurn);
    message.m_sHole_CardSet = static_cast<int16_t>(currentTurn_CardSet);
    message.m_usn = DB::Account().usn.value();
    // A double down adds as much again as the hole already holds: 2,000 more on 2,000 makes 4,000.
    message.m_AddBetMoney = _BJController->betMoneys.at(currentTurn).ToString();
    Queue(New<TempSelectDoubleDownBJRoomBr>(message));
}

void BlackJackTutorial2::PlaySelectBJRoomAck() {
    ::PlaySelectBJRoomAck message;
    // The acknowledgement goes out with its default values; it is the same for hit, stand and
    // double down.
    Queue(New<TempPlaySelectBJRoomAck>(message));
}
