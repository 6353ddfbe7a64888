/*
 * Keeps the seats, balances and chip stacks of a blackjack table in step with the server's
 * messages. A room reply fills the seats first, then settles which hole leads for a player on
 * several, then rebuilds the cards, counters and bets of a round already running; later broadcasts
 * change single seats. The handlers share the seat records in gameUI, where a USN of 0 marks an
 * empty hole, and myPlayerIndex, the player's own leading hole, which is passed along with nearly
 * every chip operation. Seat requests only send a message; the seats change when the matching
 * broadcast arrives.
 */
#include <algorithm>
#include <set>

#include "chat/gestures/emoticon_chat_manager.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "net/connections/game_server.h"
#include "platform/core/incidents.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "tables/common/chip_ladder.h"

namespace {

// Empty text gives a default amount and never reaches Parse.
BigInteger Money(const std::string& text) {
    return text.empty() ? BigInteger() : BigInteger::Parse(text);
}

}  // namespace

// A bet sounds large when it exceeds a quarter of the current balance: with 1000 left, 250 still
// gets the small sound and 251 the large one. Without the sound players the result is null and the
// chips land silently.
Ref<AudioClip> BlackJackGameController::ChipSound(const BigInteger& money) const {
    const Handle<BlackJackSoundPlayers> sounds = BlackJackSoundPlayers::instance;
    if (!sounds) return nullptr;
    return money > Utils::RateMultiplication(DB::Account().balance.value(), 0.25f) ? sounds->sfxChipsBetLarge
                                                                                   : sounds->sfxChipsBetSmall;
}

// money is the total the stack should reach, not an increment. With 300 down and 500 asked, 200 is
// added; with 500 down and 300 asked, the stack is cleared and 300 laid afresh. isReset replaces
// an existing stack even when it grows. A win never clears, and it goes on even when the sum
// already matches.
void BlackJackGameController::Betting(int targetIndex, int cardSetIndex, int betPlayerIndex,
                                      const BigInteger& money, bool isDouble, bool isWin, bool isSet,
                                      float delayTime, bool isBlackJack, bool isReset) {
    if (money.isZero() || !tableMgr || betPlayerIndex < 0) return;
    Ref<AudioClip> sound = isSet ? nullptr : ChipSound(money);
    const BigInteger current =
        tableMgr->GetBettingSum(targetIndex, betPlayerIndex, myPlayerIndex, cardSetIndex, isDouble);
    if (current == money && !isWin) return;
    Debug::Log(Format("currBetSum :{0}", current));
    BigInteger amount = money;
    if (!isWin && ((!current.isZero() && isReset) || current > money)) {
        tableMgr->ClearChip(targetIndex, cardSetIndex, betPlayerIndex, myPlayerIndex, isDouble);
        // Chips laid again after a clear are placed as set, although the sound was already chosen
        // above and still plays.
        isSet = true;
    } else if (!isReset && money > current) {
        amount = money - current;
    }
    const ChipLadder::Chips chips = ChipLadder::Split(amount);
    // counts and chipMoneys share one index, so both must keep the same order of chip kinds. The
    // loop runs from the last kind down to the first.
    for (int i = kChipKinds - 1; i >= 0; --i) {
        for (int n = 0; n < chips.counts[i]; ++n) {
            tableMgr->AddChip(targetIndex, chipMoneys.at(i), betPlayerIndex, myPlayerIndex, cardSetIndex,
                              isDouble, isWin, isBlackJack, isSet, delayTime, sound);
            // Only the first chip of the stack carries the sound; otherwise it would be handed
            // over once per chip.
            sound = nullptr;
        }
    }
}

// Unlike Betting, this does not look at what already lies there: money is laid in full, so a
// second call adds a second stack. A bettor index of -1, as GetPlayerIndex returns for someone not
// seated, is dropped here.
void BlackJackGameController::BettingPair(int targetIndex, int betPlayerIndex, const BigInteger& money,
                                          bool isWin, bool isSet) {
    if (!tableMgr || betPlayerIndex < 0) return;
    Ref<AudioClip> sound = isSet ? nullptr : ChipSound(money);
    const ChipLadder::Chips chips = ChipLadder::Split(money);
    for (int i = kChipKinds - 1; i >= 0; --i) {
        for (int n = 0; n < chips.counts[i]; ++n) {
            tableMgr->AddChipPair(targetIndex, chipMoneys.at(i), betPlayerIndex, myPlayerIndex, isWin, isSet,
                                  0, sound);
            sound = nullptr;
        }
    }
}

// betMoney is the new total bet. With isTotalMoney the balance moves by the difference from the
// previous total: at balance 1000 and an old bet of 200, a new bet of 300 leaves 900, and a bet of
// 50 gives 1150. The balance must therefore be worked out before totalBetMoney is overwritten.
void BlackJackGameController::BettingMoney(const BigInteger& betMoney, bool isTotalMoney) {
    if (isTotalMoney) TotalMoney(DB::Account().balance.value() - (betMoney - totalBetMoney));
    totalBetMoney = betMoney;
    if (gameUI) gameUI->TotalBetorWinMoney(totalBetMoney);
}

// The balance is stored before the widgets are refreshed. The player may sit on several holes, so
// the new amount goes to every hole with the same USN.
void BlackJackGameController::TotalMoney(const BigInteger& money) {
    DB::Account().balance.Set(money, false);
    if (bet4Chips) bet4Chips->ApplyBtns();
    if (topBar) topBar->UpdateChip(money);
    if (!gameUI) return;
    const int64_t mine = gameUI->playerInfos.at(myPlayerIndex).USN;
    for (int hole = 0; hole < kHoles; ++hole) {
        // Without the test against 0, a seat record not yet filled would match the empty holes and
        // put money on them.
        if (gameUI->playerInfos[hole].USN == mine && mine != 0) gameUI->SetPlayerMoney(hole, money);
    }
}

// Adds up what one bettor has down on every hole and hand, with doubled and ordinary stacks
// counted separately and summed. A missing table or a negative index gives zero.
BigInteger BlackJackGameController::GetPlayerBettingSum(int playerIndex) const {
    BigInteger sum;
    if (!tableMgr || playerIndex < 0) return sum;
    for (int hole = 0; hole < kHoles; ++hole) {
        for (int hand = 0; hand < 4; ++hand) {
            sum += tableMgr->GetBettingSum(hole, playerIndex, myPlayerIndex, hand, true);
            sum += tableMgr->GetBettingSum(hole, playerIndex, myPlayerIndex, hand, false);
        }
    }
    return sum;
}

// Finds the player's leading hole, not just any hole they occupy, so it depends on the isMain
// flags being up to date. Returns -1 when there is none.
int BlackJackGameController::GetPlayerIndex(int64_t usn) const {
    if (!gameUI) return -1;
    for (int hole = 0; hole < kHoles; ++hole) {
        const auto& info = gameUI->playerInfos[hole];
        if (info.USN == usn && info.isMain) return hole;
    }
    return -1;
}

// Counts people rather than occupied holes: USNs 7, 0, 7 give 1, and 7, 7, 9 give 2.
int BlackJackGameController::GetPlayerCount() const {
    if (!gameUI) return 0;
    std::set<int64_t> players;
    for (const auto& info : gameUI->playerInfos) {
        if (info.USN != 0) players.insert(info.USN);
    }
    return static_cast<int>(players.size());
}

int64_t BlackJackGameController::GetMyUSN() const {
    return gameUI ? gameUI->playerInfos.at(myPlayerIndex).USN : 0;
}

// Holes come in ascending order, so front() is the player's lowest one. USN 0 gives an empty list,
// since it would otherwise match the vacant holes.
std::vector<int> BlackJackGameController::HolesOf(int64_t usn) const {
    std::vector<int> holes;
    if (!gameUI || usn == 0) return holes;
    for (int hole = 0; hole < kHoles; ++hole) {
        if (gameUI->playerInfos[hole].USN == usn) holes.push_back(hole);
    }
    return holes;
}

// gameUI needs no check of its own: without it HolesOf returns an empty list and the loop body is
// not entered.
void BlackJackGameController::ShowHoleMoney(int64_t usn, const BigInteger& money) {
    for (const int hole : HolesOf(usn)) gameUI->SetPlayerMoney(hole, money);
}

// Chooses the leading hole of a player who sits on two: holes 0 and 1 are led by 1, holes 0 and 2
// by 2, holes 1 and 2 by 1. The USNs must be filled in beforehand, and the caller must have
// checked gameUI. Flags of empty holes are left as they are.
void BlackJackGameController::SetMainHoles() {
    auto& infos = gameUI->playerInfos;
    for (int hole = 0; hole < kHoles; ++hole) {
        if (infos[hole].USN == 0) continue;
        infos[hole].isMain = true;
        if (hole == 1 && infos[0].USN == infos[1].USN) infos[0].isMain = false;
        if (hole == 2) {
            if (infos[0].USN == infos[2].USN) {
                infos[0].isMain = false;
            } else if (infos[1].USN == infos[2].USN) {
                infos[2].isMain = false;
            }
        }
    }
}

// Sets up the whole table from the server's reply. myPlayerIndex is stored early because the steps
// below it index the seats with it.
void BlackJackGameController::EnterBJRoomAck(Ref<::EnterBJRoomAck> ack) {
    if (!ack || !gameUI) return;
    // The reply is refused before anything is changed, as the hole is used as an index and the
    // status is cast to the state enum further down.
    if (ack->m_sHoleNo < 0 || ack->m_sHoleNo >= kHoles || ack->m_byRoomStatus > 36) {
        Debug::LogError(Format("Blackjack: a room reply with hole {0} and status {1} is dropped",
                               ack->m_sHoleNo, ack->m_byRoomStatus));
        return;
    }
    totalMoney = DB::Account().balance.value();
    myPlayerIndex = ack->m_sHoleNo;
    gameUI->ResetMinMaxBet();
    if (const Handle<Animator> intro = gameUI->playerInfos.at(myPlayerIndex).startHoleAnim)
        intro->set_enabled(true);
    if (bet4Chips) bet4Chips->ApplyBtns();
    if (betArea) betArea->InitBetArea(myPlayerIndex);
    currTurnIndex = ack->m_sCurrentTurn;
    currCardSetIndex = ack->m_sCurrentTurn_CardSet;
    totalReceiveCardCount = 0;
    // The server sends how many cards of each rank are left, and receiveCardCounts keeps those
    // figures as sent. The total gathers the difference from 24: a rank with 20 left adds 4 to the
    // cards already out.
    for (int r = 0; r < 13; ++r) {
        receiveCardCounts.at(r) = ack->m_CardDeckCount.at(r);
        totalReceiveCardCount += 24 - ack->m_CardDeckCount[r];
    }
    remainCardCount = kShoeCards - totalReceiveCardCount;
    gameUI->SetCardCounters(remainCardCount, totalReceiveCardCount);
    const auto status = static_cast<eBlackJackState>(ack->m_byRoomStatus);
    if (status != eBlackJackState::BettingWait) {
        gameUI->CardCountActive(true);
        gameUI->BetLimitBoardActive(false);
    }
    for (int hole = 0; hole < kHoles; ++hole) {
        const BJ_HOLE_INFO& info = ack->m_stHoLeInfos.at(hole);
        // An empty hole has its panel hidden only while a round is running; during betting the
        // panel is left alone.
        if (info.m_usn == 0) {
            if (status != eBlackJackState::BettingWait) gameUI->PlayerInfoActive(hole, false);
            continue;
        }
        gameUI->playerInfos[hole].COMMANDER_USN = info.m_nCommander_usn;
        gameUI->InitPlayerInfo(hole, info.m_usn, info.m_szNickName);
        gameUI->SetPlayerMoney(hole, Money(info.m_nTotalMoney));
        const auto user = std::ranges::find_if(
            ack->m_UserList, [&](const GAME_USER_INFO& entry) { return entry.m_usn == info.m_usn; });
        // A player missing from the user list keeps the seat, name and money set above, just
        // without character info.
        if (user != ack->m_UserList.end()) gameUI->SetCharacterInfo(hole, user->m_CharacterInfo);
    }
    // This has to wait until every hole has its USN, since holes are compared with each other. It
    // also has to come before the round is laid, because insurance bets find their bettor through
    // isMain.
    SetMainHoles();
    for (int hole = 0; hole < kHoles && emoticonChatMgr; ++hole) {
        if (gameUI->playerInfos[hole].USN != 0)
            emoticonChatMgr->EnterPlayer(hole, gameUI->playerInfos[hole].USN);
    }
    // The list number passed to AddHistory is the position here: 0 to 2 are the holes, 3 is the
    // dealer.
    const std::array<const std::vector<BJ_RESULT_HISTORY>*, 4> histories{
        &ack->m_ResultHistory_0, &ack->m_ResultHistory_1, &ack->m_ResultHistory_2,
        &ack->m_ResultHistory_dealer};
    for (int list = 0; list < std::ssize(histories); ++list) {
        for (const BJ_RESULT_HISTORY& round : *histories[list]) {
            std::vector<int> sums, types;
            for (size_t k = 0; k < round.m_byWinType.size(); ++k) {
                // A win type of 0 marks an unused entry. Sum and type are skipped together so the
                // two lists stay paired.
                if (round.m_byWinType[k] == 0) continue;
                sums.push_back(round.m_ResultCardSum[k]);
                types.push_back(round.m_byWinType[k]);
            }
            // A round without any used entry still gets a row, with -1 as placeholder.
            if (sums.empty()) {
                gameUI->AddHistory(list, {-1}, {-1}, 1);
                continue;
            }
            // Rows hold one, two or four entries. Three results such as 20, 18, 21 are padded with
            // a zero to four.
            const int count = sums.size() > 2 ? 4 : static_cast<int>(sums.size());
            sums.resize(count);
            types.resize(count);
            gameUI->AddHistory(list, sums, types, count);
        }
    }
    // Time left is measured against the server's clock. With 12 seconds to go, waitTime is 12,
    // while the betting state is started with 11.
    const float seconds = static_cast<float>(ack->m_nNextTurnTime - UTCTimer::instance().serverTime());
    waitTime = seconds;
    ChangedState(status, status == eBlackJackState::BettingWait ? seconds - 1 : seconds);
    if (status != eBlackJackState::BettingWait) {
        gameUI->MsgPlayingActive(true);
        if (gameUI->totalObj) gameUI->totalObj->SetActive(false);
        if (!DB::Blackjack().quickEnterSingleRoom.value()) gameUI->AnotherActive(true);
    }
    // Comes after the turn, the card set, the card total and the isMain flags are in place,
    // because the call reads all of them.
    LayRoundUnderWay(*ack, status);
}

// Puts down the cards of a round joined midway, corrects the counters, then lays the bets and
// insurance silently.
void BlackJackGameController::LayRoundUnderWay(const ::EnterBJRoomAck& ack, eBlackJackState status) {
    if (!tableMgr) return;
    const bool isResult = status == eBlackJackState::Result;
    for (int hole = 0; hole < kHoles; ++hole) {
        const BJ_HOLE_INFO& info = ack.m_stHoLeInfos.at(hole);
        const std::array<std::vector<int32_t>, 4> hands{info.m_Cards_0, info.m_Cards_1, info.m_Cards_2,
                                                        info.m_Cards_3};
        // The double-down list runs over bettors and hands in one sequence, four hands to a
        // bettor, so entry 6 marks hand 2. A hand counts as doubled as soon as one bettor has
        // doubled on it.
        std::vector<bool> doubled(4, false);
        for (int entry = 0; entry < std::ssize(info.m_DoubleDownInfo_CartSet); ++entry)
            if (info.m_DoubleDownInfo_CartSet[entry]) doubled[entry % 4] = true;
        // -1 means that no hand of this hole is in play.
        const int inPlay = currTurnIndex == hole && !isResult ? currCardSetIndex : -1;
        tableMgr->SetCard(hole, hands, doubled, inPlay);
    }
    tableMgr->SetCard(kDealer, {ack.m_DealerCards, {}, {}, {}}, {}, isResult ? 0 : -1);
    // Dealt but shown alone, the up card has the hole card under it, out of the shoe by the server's counts.
    isHoleCardCounted = !isResult && status != eBlackJackState::BettingWait && ack.m_DealerCards.size() == 1;
    int onTable = 0;
    for (int hole = 0; hole <= kDealer; ++hole) {
        for (int hand = 0; hand < 4; ++hand) onTable += tableMgr->GetCardCount(hole, hand);
    }
    remainCardCount = kShoeCards - totalReceiveCardCount;
    // The shown counters move as cards land and are cleared, and the hole card lands as it turns: until then
    // they show it in the shoe, as they do for those seated before.
    const int unseen = isHoleCardCounted ? 1 : 0;
    // For example, with 10 cards out, 7 of them on the table and a hole card unseen, the shoe
    // counter shows one more than remainCardCount and the used counter shows 10 - 7 - 1 = 2.
    if (gameUI) {
        gameUI->SetCardRemain(remainCardCount + unseen);
        gameUI->SetCardUse(totalReceiveCardCount - onTable - unseen);
    }
    // At the result stage just cards and counters are restored; no chips are laid.
    if (isResult) return;
    for (int hole = 0; hole < kHoles; ++hole) {
        const BJ_HOLE_INFO& info = ack.m_stHoLeInfos.at(hole);
        for (int k = 0; k < std::ssize(info.m_BettingInfo_CartSet); ++k) {
            const BIGINTEGER_INFO& bet = info.m_BettingInfo_CartSet[k];
            // The index packs two values: the low two bits are the hand, the rest is the bettor. 6
            // is hand 2 of bettor 1.
            const int hand = bet.m_byIndex & 3, bettor = bet.m_byIndex >> 2;
            const BigInteger amount = Money(bet.m_szBigInteger);
            const bool isDouble =
                k < std::ssize(info.m_DoubleDownInfo_CartSet) && info.m_DoubleDownInfo_CartSet[k];
            // The amount of a doubled bet covers both stacks, so 400 becomes 200 as the ordinary
            // stack and 200 as the doubled one. Either way isSet keeps the chips silent, and
            // isReset replaces a stack that differs instead of adding to it.
            if (isDouble) {
                const BigInteger half = amount / 2;
                Betting(hole, hand, bettor, half, false, false, true, 0, false, true);
                Betting(hole, hand, bettor, half, true, false, true, 0, false, true);
            } else {
                Betting(hole, hand, bettor, amount, false, false, true, 0, false, true);
            }
        }
    }
    if (status == eBlackJackState::InsuranceOrEvenResultWait) return;
    // Indexed by hole below, so the list must have an entry for each of the kHoles holes.
    const std::array<const std::vector<BJ_INSURANCE_BETTING_INFO>*, 3> insurance{
        &ack.m_Insurance_0_Hole, &ack.m_Insurance_1_Hole, &ack.m_Insurance_2_Hole};
    for (int hole = 0; hole < kHoles; ++hole) {
        for (const BJ_INSURANCE_BETTING_INFO& entry : *insurance[hole])
            BettingPair(hole, GetPlayerIndex(entry.m_usn), Money(entry.m_iBettingMoney), false, true);
    }
}

// Seats a newcomer. The hole is marked as leading directly, leaving the flags of the other holes
// untouched.
void BlackJackGameController::EnterBJRoomBr(const TempEnterBJRoomBr& packet) {
    if (!gameUI) return;
    gameUI->InitPlayerInfo(packet.m_sHoleNo, packet.m_usn, packet.m_szNickName);
    gameUI->SetCharacterInfo(packet.m_sHoleNo, packet.m_CharacterInfo);
    gameUI->SetPlayerMoney(packet.m_sHoleNo, packet.m_TotalMoney);
    gameUI->playerInfos.at(packet.m_sHoleNo).isMain = true;
    if (emoticonChatMgr) emoticonChatMgr->EnterPlayer(packet.m_sHoleNo, packet.m_usn);
}

// HolesOf returns its own list, so closing holes inside the loop does not disturb the iteration.
void BlackJackGameController::LeaveBJRoomBr(const TempLeaveBJRoomBr& packet) {
    if (!gameUI) return;
    for (const int hole : HolesOf(packet.m_usn)) {
        gameUI->Close(hole, gameState() == eBlackJackState::BettingWait);
        if (emoticonChatMgr) emoticonChatMgr->LeavePlayer(hole);
    }
}

// Bounded by both the table and the packet: a shorter list leaves the remaining holes with their
// present commander.
void BlackJackGameController::ChangeHoleCommanderBJRoomBr(const TempChangeHoleCommanderBJRoomBr& packet) {
    if (!gameUI) return;
    for (int hole = 0; hole < kHoles && hole < std::ssize(packet.m_commander_usn); ++hole)
        gameUI->playerInfos[hole].COMMANDER_USN = packet.m_commander_usn[hole];
}

// Changes nothing locally; the hole is filled when CLGSSeatInBJRoomBr handles the broadcast.
void BlackJackGameController::SeatIn(int holeIndex) {
    GameServer::instance()->Send(New<CLGSSeatInBJRoomReq>(static_cast<int16_t>(holeIndex)));
}

void BlackJackGameController::SeatOut(int holeIndex) {
    GameServer::instance()->Send(New<CLGSSeatOutBJRoomReq>(static_cast<int16_t>(holeIndex)));
}

// Ignores every hole but the player's own leading one, so callers may pass any index.
void BlackJackGameController::GlowActive(int holeIndex) {
    if (holeIndex == myPlayerIndex && gameUI) gameUI->GlowEffectActive(holeIndex, true);
}

void BlackJackGameController::CLGSSeatInBJRoomBr(const TempSeatInBJRoomBr& packet) {
    if (!gameUI) return;
    const int hole = packet.m_sHoleNo;
    // Looked up before the new hole is initialised; afterwards the list could include the new
    // hole, and its name and money would be copied from itself.
    const std::vector<int> seated = HolesOf(packet.m_usn);
    if (!seated.empty()) {
        // Each hole keeps its own money label: the new one shows what the player's first hole shows.
        const int s = seated.front();
        const std::string nick = gameUI->playerInfos[s].playerID->text();
        gameUI->InitPlayerInfo(hole, packet.m_usn, nick);
        gameUI->SetCharacterTextureCopy(s, hole);
        gameUI->SetPlayerMoney(hole, gameUI->playerInfos[s].money);
        gameUI->PlayerInfoActive(hole, true);
    } else {
        gameUI->InitPlayerInfo(hole, packet.m_usn, "");
    }
    // What follows concerns only the player's own chips, bet area and multi-seat display.
    if (packet.m_usn != GetMyUSN()) return;
    for (int b = 0; b < kHoles; ++b) {
        if (b != myPlayerIndex) tableMgr->MoveChipGroup(hole, b, myPlayerIndex, myPlayerIndex);
    }
    if (betArea) betArea->AddMyPlayer(hole);
    BettingCancle(hole);
    // Looked up again so that the hole just taken is included.
    for (const int seat : HolesOf(packet.m_usn)) gameUI->SetMultiPlay(seat, true);
}

// Closes one hole and, if it was the player's own leading hole, moves myPlayerIndex to another of
// their holes before chips are rearranged.
void BlackJackGameController::CLGSSeatOutBJRoomBr(const TempSeatOutBJRoomBr& packet) {
    if (!gameUI) return;
    const int hole = packet.m_sHoleNo;
    // The USN, the old index and the leading flag are read before Close, since GetMyUSN reads the
    // seat at myPlayerIndex and that may be the very seat being closed.
    const int64_t me = GetMyUSN();
    const int old = myPlayerIndex;
    const bool wasMain = gameUI->playerInfos[hole].isMain;
    gameUI->Close(hole, gameState() == eBlackJackState::BettingWait);
    // When a leading hole goes, another hole of the same player may have to take over. The search
    // for the new myPlayerIndex below relies on these flags.
    if (wasMain) SetMainHoles();
    if (packet.m_usn == me) {
        BettingCancle(hole);
        if (hole == myPlayerIndex) {
            auto& seats = gameUI->playerInfos;
            const auto glowGroup = [&](int h) {
                const Handle<Node> glow = seats.at(h).glowEffects[0];
                return glow ? glow->parent() : nullptr;
            };
            // The old seat's intro and glow are switched off while hole still equals
            // myPlayerIndex; the search then takes the first leading hole with the player's USN.
            if (const Handle<Animator> intro = seats[hole].startHoleAnim) intro->set_enabled(false);
            if (const Handle<Node> group = glowGroup(hole)) group->SetActive(false);
            for (int h = 0; h < kHoles; ++h) {
                if (seats[h].USN == me && seats[h].isMain) {
                    myPlayerIndex = static_cast<int16_t>(h);
                    break;
                }
            }
            if (const Handle<Node> group = glowGroup(myPlayerIndex)) group->SetActive(true);
            const Handle<Ux2DSprite>& timer = seats[myPlayerIndex].playerTimer;
            // The glow is started only if the seat's timer is not already showing.
            if (!timer || !timer->node()->activeSelf()) GlowActive(myPlayerIndex);
            gameUI->BettingChipsActive(myPlayerIndex, true);
        }
        if (betArea) betArea->SubMyPlayer(hole);
        // Down to a single seat, the multi-seat display ends on that seat and on the empty holes;
        // holes of other players are not touched.
        if (HolesOf(me).size() == 1) {
            for (int h = 0; h < kHoles; ++h) {
                if (gameUI->playerInfos[h].USN == 0 || h == myPlayerIndex) gameUI->SetMultiPlay(h, false);
            }
        }
    }
    // Chips on the player's own holes are skipped. If myPlayerIndex stayed the same, only the
    // groups of the closed hole are moved. If it changed, the groups of both the old and the new
    // leading hole are moved, with both indices passed, and bettors at empty holes are skipped.
    for (int b = 0; b < kHoles; ++b) {
        if (gameUI->playerInfos[b].USN == me) continue;
        if (old == myPlayerIndex) {
            tableMgr->MoveChipGroup(hole, b, old, old);
        } else if (gameUI->playerInfos[b].USN != 0) {
            tableMgr->MoveChipGroup(old, b, old, myPlayerIndex);
            tableMgr->MoveChipGroup(myPlayerIndex, b, old, myPlayerIndex);
        }
    }
}
