#include "standin/blackjack/dealer.h"

#include <algorithm>

#include "net/game/account.h"
#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "net/records/common.h"
#include "platform/core/json_record.h"
#include "standin/account/experience.h"
#include "standin/account/profile.h"
#include "standin/clan/clans.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/rooms/bot_gestures.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

constexpr int kDecks = Common::DEF_BJ_DECK_SIZE;
constexpr int kCutCard = 8192;
constexpr size_t kCardsAfterCut = 70;
constexpr int kHoles = Common::MAX_BJ_HOLE_COUNT;
constexpr int kBettingSeconds = 15;
// The client plays each message back with its animation; the deadlines it is shown allow for that.
constexpr int kTurnSeconds = 15;
constexpr double kDealSeconds = 5;
constexpr double kCardSeconds = 1.5;
constexpr double kEndGameSeconds = 30;
constexpr double kSettleSecondsPerHand = 2.5;
// The offer against an ace: the client answers within five seconds when the player took it, and says nothing
// when not, so the silence is waited out.
constexpr int kInsuranceSeconds = 6;
constexpr double kInsuranceSilenceSeconds = 10;
constexpr double kEvenMoneySeconds = 4;
constexpr double kInsuranceResultSeconds = 2.5;
constexpr double kInsuranceSecondsPerStake = 0.8;
constexpr double kSurrenderSeconds = 2.5;
constexpr uint8_t kEvenMoneyStatus = 9;

enum Select : uint8_t { kSplit = 1, kDouble = 2, kHit = 3, kStand = 4 };
enum Outcome : uint8_t { kNone = 0, kSurrender = 1, kLose = 2, kPush = 3, kWin = 4 };

struct LockRow {
    static constexpr std::string_view kTable = "GameLockTable";
    GAME_TYPE gametype{};
    int grade = 0;
    BigInteger minBet, maxBet;
    JSON_FIELDS(gametype, grade, minBet, maxBet)
};

BlackjackDealer& DealerOf(Room& room) {
    return room.State<BlackjackDealer>();
}

std::deque<int32_t> NewShoe(RandomSource& random) {
    std::vector<int32_t> cards;
    for (int deck = 0; deck < kDecks; ++deck) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 2; rank <= 14; ++rank) cards.push_back(rank << 4 | suit);
        }
    }
    random.Shuffle(cards);
    return {cards.begin(), cards.end()};
}

int32_t Draw(BlackjackDealer& dealer, Room& room) {
    if (dealer.shoe.empty()) dealer.shoe = NewShoe(room.casino.random);
    const int32_t card = dealer.shoe.front();
    dealer.shoe.pop_front();
    return card;
}

bool IsNatural(const BlackjackHand& hand) {
    return hand.cards.size() == 2 && !hand.isFromSplit && BlackjackValue(hand.cards).total == 21;
}

bool IsDealerNatural(const BlackjackDealer& dealer) {
    return dealer.dealerCards.size() == 2 && BlackjackValue(dealer.dealerCards).total == 21;
}

bool IsBot(Account* account) {
    return account && account->State<Profile>().isBot;
}

// The account of a usn if it still sits in the room.
Account* Present(Room& room, int64_t usn) {
    Account* account = room.casino.accounts.Find(usn);
    return account && room.SeatOf(account) >= 0 ? account : nullptr;
}

struct LevelRow {
    static constexpr std::string_view kTable = "LevelTable";
    int level = 0;
    BigInteger blackjackMin, blackjackMax;
    JSON_FIELDS(level, blackjackMin, blackjackMax)
};

struct Limits {
    BigInteger min, max;
};

// The standard channel's limits go with the player's level, the others' with the channel, as the client has
// them.
std::optional<Limits> LimitsOf(Room& room, Account& account) {
    if (room.kind.grade == 1) {
        const auto& levels = room.casino.tables.Rows<LevelRow>();
        const size_t level = static_cast<size_t>(account.State<Profile>().level);
        if (level < levels.size()) return Limits{levels[level].blackjackMin, levels[level].blackjackMax};
    }
    const LockRow* lock = room.casino.tables.Find<LockRow>([&](const LockRow& row) {
        return row.gametype == GAME_TYPE::eGAME_TYPE_BLACKJACK && row.grade == room.kind.grade;
    });
    if (!lock) return std::nullopt;
    return Limits{lock->minBet, lock->maxBet};
}

// Runs `step` later, if the room is still open and the round has not moved on.
void Later(Room& room, double seconds, void (*step)(Room&, BlackjackDealer&)) {
    Casino& casino = room.casino;
    const int number = room.number;
    const BlackjackDealer& dealer = DealerOf(room);
    const int serial = dealer.serial, at = dealer.step;
    casino.After(seconds, [&casino, number, serial, at, step] {
        Room* open = casino.State<Rooms>().Find(number);
        if (!open) return;
        BlackjackDealer& later = DealerOf(*open);
        if (later.serial != serial || later.step != at) return;
        step(*open, later);
    });
}

void OpenBetting(Room& room, BlackjackDealer& dealer);
void NextTurn(Room& room, BlackjackDealer& dealer);
void Peek(Room& room, BlackjackDealer& dealer);
void OfferInsurance(Room& room, BlackjackDealer& dealer);
void CloseInsurance(Room& room, BlackjackDealer& dealer);

void SendTurn(Room& room, BlackjackDealer& dealer) {
    TurnInfoBJRoomBr turn;
    turn.m_byRoomStatus = dealer.status;
    turn.m_nNextTurnTime = dealer.nextTurnTime;
    turn.m_sCurrentTurn = dealer.turnHole;
    turn.m_sCurrentTurn_CardSet = dealer.turnHand;
    room.Broadcast(turn);
}

std::vector<BIGINTEGER_INFO> BetList(const std::array<BigInteger, 3>& bets) {
    std::vector<BIGINTEGER_INFO> list;
    for (uint8_t hole = 0; hole < kHoles; ++hole) list.push_back({hole, bets.at(hole).ToString()});
    return list;
}

bool EveryoneHasBet(Room& room, BlackjackDealer& dealer) {
    return std::ranges::all_of(room.seats, [&](Account* account) {
        return !account || IsBot(account) || dealer.bets.contains(account->usn);
    });
}

void BotsBet(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_BETTING_WAIT) return;
    for (size_t seat = 0; seat < room.seats.size(); ++seat) {
        Account* bot = room.seats[seat];
        if (!IsBot(bot) || dealer.bets.contains(bot->usn)) continue;
        const std::optional<Limits> limits = LimitsOf(room, *bot);
        if (!limits) continue;
        const BigInteger money = limits->min * dealer.botChance.Range(1, 4);
        if (!bot->Debit(Currency::Chips, money, "blackjack bet")) continue;
        std::array<BigInteger, 3>& bets = dealer.bets[bot->usn];
        bets.at(seat) = money;
        BettingBJRoomBr news;
        news.m_usn = bot->usn;
        news.m_BettingMoneyList = BetList(bets);
        room.Broadcast(news);
    }
    // Those of every room and those of the blackjack table.
    static constexpr std::array kEmoticons{0, 1, 3, 6, 8, 14, 7, 19, 20, 5, 10, 9};
    BotsGesture(room, dealer.botChance, kEmoticons);
}

void Deal(Room& room, BlackjackDealer& dealer);

void CloseBetting(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_BETTING_WAIT) return;
    const bool isAnyHuman = std::ranges::any_of(room.seats, [](Account* a) { return a && !IsBot(a); });
    const bool isAnyHumanBet = std::ranges::any_of(
        dealer.bets, [&](const auto& entry) { return !IsBot(room.casino.accounts.Find(entry.first)); });
    // A player alone sees no countdown: the table waits for the bet.
    if (isAnyHuman && !isAnyHumanBet) return Later(room, 1, CloseBetting);
    if (dealer.bets.empty()) return Later(room, 1, CloseBetting);
    Deal(room, dealer);
}

void OpenBetting(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.holes = {};
    dealer.bets.clear();
    dealer.dealerCards.clear();
    dealer.awaitingEnd.clear();
    dealer.status = Common::DEF_ROOM_STATUS_BETTING_WAIT;
    dealer.turnHole = dealer.turnHand = -1;
    dealer.nextTurnTime = room.casino.now() + kBettingSeconds;
    SendTurn(room, dealer);
    Later(room, dealer.botChance.Range(2, 5), BotsBet);
    Later(room, kBettingSeconds, CloseBetting);
}

void Deal(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_WAIT;
    auto& wishes = room.casino.State<BlackjackCardWishes>().next;
    if (!wishes.empty()) {
        const std::vector<int32_t> wished = wishes.front();
        wishes.pop_front();
        // Each wished card is one of the shoe's, brought to the top: the shoe keeps its count of each rank.
        for (const int32_t card : wished) {
            const auto same =
                std::ranges::find_if(dealer.shoe, [card](int32_t in) { return in >> 4 == card >> 4; });
            if (same != dealer.shoe.end()) dealer.shoe.erase(same);
        }
        dealer.shoe.insert(dealer.shoe.begin(), wished.begin(), wished.end());
    }
    for (const auto& [usn, bets] : dealer.bets) {
        for (int hole = 0; hole < kHoles; ++hole) {
            if (bets.at(hole).sign() <= 0) continue;
            BlackjackHole& at = dealer.holes.at(hole);
            if (at.hands.empty()) at.hands.emplace_back();
            at.hands[0].stakes[usn] += bets.at(hole);
            if (at.commander == 0) {
                Account* seated = room.seats.at(hole);
                at.commander = seated ? seated->usn : usn;
            }
        }
    }
    for (const auto& [usn, bets] : dealer.bets) {
        if (!IsBot(room.casino.accounts.Find(usn)) && Present(room, usn)) dealer.awaitingEnd.push_back(usn);
    }

    StartCardBJRoomBr cards;
    cards.m_nStartCard.push_back(Draw(dealer, room));  // burnt
    // Once the shoe runs low the cut card shows: this round is the shoe's last.
    if (!dealer.isCutShown && dealer.shoe.size() <= kCardsAfterCut) {
        dealer.isCutShown = true;
        cards.m_nStartCard.push_back(kCutCard);
    }
    for (int round = 0; round < 2; ++round) {
        for (int hole = 0; hole < kHoles; ++hole) {
            BlackjackHole& at = dealer.holes.at(hole);
            if (at.commander == 0) continue;
            at.hands[0].cards.push_back(Draw(dealer, room));
            cards.m_nStartCard.push_back(at.hands[0].cards.back());
        }
        dealer.dealerCards.push_back(Draw(dealer, room));
        if (round == 0) cards.m_nStartCard.push_back(dealer.dealerCards.back());
    }
    for (int hole = 0; hole < kHoles; ++hole)
        cards.m_HoleCommander_usn.at(hole) = dealer.holes.at(hole).commander;
    room.Broadcast(cards);

    dealer.turnHole = 0;
    dealer.turnHand = -1;
    Later(room, kDealSeconds, [](Room& open, BlackjackDealer& later) {
        if ((later.dealerCards.front() >> 4) == 14 && !later.awaitingEnd.empty())
            return OfferInsurance(open, later);
        Peek(open, later);
    });
}

// The dealer looks at the hole card: a blackjack ends the round at once.
void Peek(Room& room, BlackjackDealer& dealer) {
    if (IsDealerNatural(dealer)) {
        for (BlackjackHole& hole : dealer.holes) {
            for (BlackjackHand& hand : hole.hands) hand.isDone = true;
        }
    }
    dealer.turnHole = -1;
    NextTurn(room, dealer);
}

// Every player with a bet is asked; the bots decline.
void OfferInsurance(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_INSURANCE_WAIT;
    dealer.turnHole = dealer.turnHand = -1;
    dealer.nextTurnTime = room.casino.now() + kInsuranceSeconds;
    dealer.awaitingInsurance = dealer.awaitingEnd;
    SendTurn(room, dealer);
    Later(room, kInsuranceSilenceSeconds, CloseInsurance);
}

// Even money is paid at once; insurance wins three times its stake when the dealer holds a blackjack, whose
// second card the table is then shown.
void CloseInsurance(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_INSURANCE_WAIT) return;
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_WAIT;
    dealer.awaitingInsurance.clear();
    const bool isDealerNatural = IsDealerNatural(dealer);
    double pause = 1;
    CLGSBJEvenMoneyBr paid;
    int stakes = 0;
    for (int h = 0; h < kHoles; ++h) {
        BlackjackHole& hole = dealer.holes.at(h);
        for (const auto& [usn, stake] : hole.insurance) {
            ++stakes;
            Account* account = room.casino.accounts.Find(usn);
            if (account && isDealerNatural)
                account->Credit(Currency::Chips, stake * 3, "blackjack insurance");
        }
        if (hole.hands.empty()) continue;
        for (const auto& [usn, stake] : hole.hands[0].evenMoney) {
            paid.m_evenMoneyList.push_back({.m_USN = usn, .m_idx = h, .m_bigInteger = stake.ToString()});
            if (Account* account = room.casino.accounts.Find(usn))
                account->Credit(Currency::Chips, stake * 2, "blackjack even money");
        }
    }
    if (!paid.m_evenMoneyList.empty()) {
        room.Broadcast(paid);
        dealer.status = kEvenMoneyStatus;
        SendTurn(room, dealer);
        dealer.status = Common::DEF_ROOM_STATUS_WAIT;
        pause += kEvenMoneySeconds;
    }
    if (stakes > 0) {
        ResultInsuranceBJBr result;
        result.m_bIsDealerBlackJack = isDealerNatural;
        result.m_secondDealerCard = dealer.dealerCards.at(1);
        room.Broadcast(result);
        pause += kInsuranceResultSeconds + kInsuranceSecondsPerStake * stakes;
    }
    Later(room, pause, Peek);
}

// Insurance costs half the hand's stake; on a blackjack the same answer takes even money instead.
void Insure(Session& session, const SelectInsuranceBJRoomReq& request) {
    using Result = SelectInsuranceBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) {
        session.Send(Refusal<SelectInsuranceBJRoomAck>(result));
    };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_INSURANCE_WAIT ||
        std::ranges::find(dealer.awaitingInsurance, account.usn) == dealer.awaitingInsurance.end())
        return refuse(Result::RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME);
    std::erase(dealer.awaitingInsurance, account.usn);
    const auto answered = [&] {
        if (!dealer.awaitingInsurance.empty()) return;
        ++dealer.step;
        Later(*room, 1, CloseInsurance);
    };
    SelectInsuranceBJRoomBr news;
    news.m_usn = account.usn;
    BigInteger cost;
    for (uint8_t h = 0; h < kHoles; ++h) {
        const BlackjackHole& hole = dealer.holes.at(h);
        if (!request.m_bInsuranceOrEvenMoney.at(h) || hole.hands.empty()) continue;
        const auto stake = hole.hands[0].stakes.find(account.usn);
        if (stake == hole.hands[0].stakes.end() || stake->second.sign() <= 0) continue;
        const BigInteger amount = IsNatural(hole.hands[0]) ? BigInteger() : stake->second / 2;
        news.m_InsuranceMoneyList.push_back({h, amount.ToString()});
        cost += amount;
    }
    if (cost.sign() > 0 && !account.Debit(Currency::Chips, cost, "blackjack insurance")) {
        refuse(Result::RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
        return answered();
    }
    for (const BIGINTEGER_INFO& entry : news.m_InsuranceMoneyList) {
        BlackjackHole& hole = dealer.holes.at(entry.m_byIndex);
        BlackjackHand& hand = hole.hands[0];
        const BigInteger amount = BigInteger::Parse(entry.m_szBigInteger);
        if (amount.sign() > 0) {
            hole.insurance[account.usn] += amount;
        } else {
            hand.evenMoney[account.usn] = hand.stakes[account.usn];
            hand.stakes.erase(account.usn);
        }
    }
    session.Send(SelectInsuranceBJRoomAck{});
    room->Broadcast(news);
    answered();
}

void Settle(Room& room, BlackjackDealer& dealer);

// The next hand that is to be played, after the one in turn.
bool FindNextHand(BlackjackDealer& dealer) {
    int hole = std::max<int>(dealer.turnHole, 0);
    int hand = dealer.turnHole < 0 ? 0 : dealer.turnHand;
    for (; hole < kHoles; ++hole, hand = 0) {
        BlackjackHole& at = dealer.holes.at(hole);
        for (; hand < std::ssize(at.hands); ++hand) {
            BlackjackHand& cards = at.hands.at(hand);
            if (cards.isDone || IsNatural(cards) || BlackjackValue(cards.cards).total >= 21) continue;
            dealer.turnHole = static_cast<int16_t>(hole);
            dealer.turnHand = static_cast<int16_t>(hand);
            return true;
        }
    }
    return false;
}

void BotPlays(Room& room, BlackjackDealer& dealer);
void TimeOut(Room& room, BlackjackDealer& dealer);

// Status 7 for the hand in turn, again after each card.
void Prompt(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_PLAY_WAIT;
    dealer.nextTurnTime = room.casino.now() + kTurnSeconds;
    SendTurn(room, dealer);
    Account* commander = Present(room, dealer.holes.at(dealer.turnHole).commander);
    if (IsBot(commander)) return Later(room, dealer.botChance.Range(1, 3), BotPlays);
    Later(room, commander ? kTurnSeconds : 1, TimeOut);
}

BlackjackHand& HandInTurn(BlackjackDealer& dealer);
void DealCard(Room& room, BlackjackDealer& dealer, bool isDouble);

bool IsSplitAce(const BlackjackHand& hand) {
    return hand.isFromSplit && !hand.cards.empty() && (hand.cards[0] >> 4) == 14;
}

void NextTurn(Room& room, BlackjackDealer& dealer) {
    if (!FindNextHand(dealer)) return Settle(room, dealer);
    BlackjackHand& hand = HandInTurn(dealer);
    if (hand.cards.size() != 1) return Prompt(room, dealer);
    // A hand made by a split gets its second card once its turn comes.
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_PLAY_WAIT;
    dealer.nextTurnTime = room.casino.now() + kTurnSeconds;
    SendTurn(room, dealer);
    DealCard(room, dealer, false);
    if (IsSplitAce(hand) || BlackjackValue(hand.cards).total >= 21) {
        hand.isDone = true;
        return Later(room, kCardSeconds + 1, NextTurn);
    }
    Later(room, kCardSeconds + 1, Prompt);
}

BlackjackHand& HandInTurn(BlackjackDealer& dealer) {
    return dealer.holes.at(dealer.turnHole).hands.at(dealer.turnHand);
}

void Announce(Room& room, BlackjackDealer& dealer, uint8_t select, bool isAuto) {
    PlaySelectBJRoomBr news;
    news.m_sHoleNo = dealer.turnHole;
    news.m_sHoleCardSetNo = dealer.turnHand;
    news.m_bySelect = select;
    news.m_commander_usn = dealer.holes.at(dealer.turnHole).commander;
    news.m_bAutoSelect = isAuto;
    room.Broadcast(news);
}

void DealCard(Room& room, BlackjackDealer& dealer, bool isDouble) {
    BlackjackHand& hand = HandInTurn(dealer);
    hand.cards.push_back(Draw(dealer, room));
    AddCardBJRoomBr card;
    card.m_sCurrentTurn = dealer.turnHole;
    card.m_sCurrentTurn_CardSet = dealer.turnHand;
    card.m_nAddCard = hand.cards.back();
    card.m_nDoubleDown = isDouble;
    room.Broadcast(card);
}

void Hit(Room& room, BlackjackDealer& dealer) {
    DealCard(room, dealer, false);
    ++dealer.step;
    if (BlackjackValue(HandInTurn(dealer).cards).total >= 21) {
        HandInTurn(dealer).isDone = true;
        return Later(room, kCardSeconds, NextTurn);
    }
    Later(room, kCardSeconds, Prompt);
}

void Stand(Room& room, BlackjackDealer& dealer, bool isAuto) {
    Announce(room, dealer, kStand, isAuto);
    HandInTurn(dealer).isDone = true;
    ++dealer.step;
    Later(room, isAuto ? kCardSeconds : 0.5, NextTurn);
}

void TimeOut(Room& room, BlackjackDealer& dealer) {
    if (dealer.status == Common::DEF_ROOM_STATUS_PLAY_WAIT) Stand(room, dealer, true);
}

void BotPlays(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_PLAY_WAIT) return;
    if (BlackjackValue(HandInTurn(dealer).cards).total >= 17) return Stand(room, dealer, false);
    Announce(room, dealer, kHit, false);
    Hit(room, dealer);
}

void PlaySelect(Session& session, const PlaySelectBJRoomReq& request) {
    using Result = PlaySelectBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) { session.Send(Refusal<PlaySelectBJRoomAck>(result)); };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_PLAY_WAIT || request.m_sHoleNo != dealer.turnHole ||
        request.m_sHoleCardSetNo != dealer.turnHand)
        return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME);
    if (dealer.holes.at(dealer.turnHole).commander != account.usn)
        return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_PLAYER);
    BlackjackHand& hand = HandInTurn(dealer);
    switch (request.m_bySelect) {
        case kHit:
            session.Send(PlaySelectBJRoomAck{});
            Announce(*room, dealer, kHit, false);
            return Hit(*room, dealer);
        case kStand: session.Send(PlaySelectBJRoomAck{}); return Stand(*room, dealer, false);
        case kDouble: {
            if (hand.cards.size() != 2) return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT);
            const BigInteger stake = hand.stakes[account.usn];
            if (!account.Debit(Currency::Chips, stake, "blackjack double down"))
                return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
            session.Send(PlaySelectBJRoomAck{});
            hand.stakes[account.usn] += stake;
            hand.isDoubled = true;
            SelectDoubleDownBJRoomBr news;
            news.m_sHoleNo = dealer.turnHole;
            news.m_sHole_CardSet = dealer.turnHand;
            news.m_usn = account.usn;
            news.m_AddBetMoney = stake.ToString();
            room->Broadcast(news);
            DealCard(*room, dealer, true);
            hand.isDone = true;
            ++dealer.step;
            return Later(*room, kCardSeconds + 1, NextTurn);
        }
        case kSplit: {
            BlackjackHole& hole = dealer.holes.at(dealer.turnHole);
            const auto value = [](int32_t card) {
                const int rank = card >> 4;
                return rank >= 10 && rank <= 13 ? 10 : rank;
            };
            if (hand.cards.size() != 2 || value(hand.cards[0]) != value(hand.cards[1]) ||
                hole.hands.size() >= 4)
                return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT);
            const BigInteger stake = hand.stakes[account.usn];
            if (!account.Debit(Currency::Chips, stake, "blackjack split"))
                return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
            session.Send(PlaySelectBJRoomAck{});
            // The first card goes to the new hand, the last one; the second stays and is dealt to again.
            BlackjackHand split;
            split.cards = {hand.cards[0]};
            split.stakes[account.usn] = stake;
            split.isFromSplit = true;
            hand.cards.erase(hand.cards.begin());
            hand.isFromSplit = true;
            hole.hands.push_back(split);
            BlackjackHand& played = HandInTurn(dealer);
            SelectSplitBJRoomBr news;
            news.m_sHoleNo = dealer.turnHole;
            news.m_sHole_NextCardSet = static_cast<int16_t>(hole.hands.size() - 1);
            news.m_usn = account.usn;
            news.m_AddBetMoney = stake.ToString();
            room->Broadcast(news);
            ++dealer.step;
            dealer.status = Common::DEF_ROOM_STATUS_LOOKER_SPLIT_WAIT;
            SendTurn(*room, dealer);
            DealCard(*room, dealer, false);
            if (IsSplitAce(played) || BlackjackValue(played.cards).total >= 21) {
                played.isDone = true;
                return Later(*room, kCardSeconds + 1.5, NextTurn);
            }
            return Later(*room, kCardSeconds + 1.5, Prompt);
        }
        default: return refuse(Result::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT);
    }
}

// Gives up the first two cards of the hole in turn for half the stake, paid with the result.
void Surrender(Session& session, const SelectSurrenderBJRoomReq&) {
    using Result = SelectSurrenderBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) {
        session.Send(Refusal<SelectSurrenderBJRoomAck>(result));
    };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_PLAY_WAIT || dealer.turnHole < 0)
        return refuse(Result::RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME);
    BlackjackHole& hole = dealer.holes.at(dealer.turnHole);
    if (hole.commander != account.usn || dealer.turnHand != 0 || hole.hands.size() != 1 ||
        hole.hands[0].cards.size() != 2)
        return refuse(Result::RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_INVALID_SELECT);
    session.Send(SelectSurrenderBJRoomAck{});
    hole.isSurrendered = true;
    hole.hands[0].isDone = true;
    SelectSurrenderBJRoomBr news;
    news.m_usn = account.usn;
    news.m_bHoleSurrenderInfo = true;
    room->Broadcast(news);
    ++dealer.step;
    Later(*room, kSurrenderSeconds, NextTurn);
}

// A player takes a free seat beside their own while the bets are open, and bets there like anywhere.
void SeatIn(Session& session, const CLGSSeatInBJRoomReq& request) {
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK) return;
    const int hole = request.m_sHoleNo;
    if (hole < 0 || hole >= std::ssize(room->seats) || room->seats.at(hole) ||
        DealerOf(*room).status != Common::DEF_ROOM_STATUS_BETTING_WAIT)
        return session.Send(Refusal<CLGSSeatInBJRoomAck>(
            CLGSSeatInBJRoomAck::QZMMPacketResultType::RET_SEAT_IN_BJ_ROOM_ACK_ERR_NOT_EMPTY_SEAT));
    room->seats.at(hole) = &account;
    session.Send(CLGSSeatInBJRoomAck{});
    CLGSSeatInBJRoomBr news;
    news.m_sHoleNo = request.m_sHoleNo;
    news.m_usn = account.usn;
    room->Broadcast(news);
}

// Gives a seat back, never the last one, nor one with this round's bet on it.
void SeatOut(Session& session, const CLGSSeatOutBJRoomReq& request) {
    using Result = CLGSSeatOutBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) { session.Send(Refusal<CLGSSeatOutBJRoomAck>(result)); };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK) return;
    const int hole = request.m_sHoleNo;
    if (hole < 0 || hole >= std::ssize(room->seats) || room->seats.at(hole) != &account)
        return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_NOT_YOUR_SEAT);
    if (std::ranges::count(room->seats, &account) < 2)
        return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_MIN_HOLE_COUNT);
    const BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_BETTING_WAIT)
        return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_NOT_HOLE_OUT_TIME);
    const bool isBetOn = std::ranges::any_of(dealer.bets, [hole](const auto& entry) {
        return entry.second.at(static_cast<size_t>(hole)).sign() > 0;
    });
    if (isBetOn) return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_BETTING_HOLE);
    session.Send(CLGSSeatOutBJRoomAck{});
    CLGSSeatOutBJRoomBr news;
    news.m_sHoleNo = request.m_sHoleNo;
    news.m_usn = account.usn;
    room->seats.at(hole) = nullptr;
    news.m_sCurrentMainHoleNo = static_cast<int16_t>(room->SeatOf(&account));
    room->Broadcast(news);
}

uint8_t OutcomeOf(const BlackjackHole& hole, const BlackjackHand& hand,
                  const std::vector<int32_t>& dealerCards) {
    if (hole.isSurrendered) return kSurrender;
    const int mine = BlackjackValue(hand.cards).total;
    const int theirs = BlackjackValue(dealerCards).total;
    const bool isDealerNatural = dealerCards.size() == 2 && theirs == 21;
    if (mine > 21) return kLose;
    if (IsNatural(hand)) return isDealerNatural ? kPush : kWin;
    if (isDealerNatural) return kLose;
    if (theirs > 21 || mine > theirs) return kWin;
    return mine == theirs ? kPush : kLose;
}

// What a hand returns to a bettor, stake included.
BigInteger ReturnOf(uint8_t outcome, const BlackjackHand& hand, const BigInteger& stake) {
    switch (outcome) {
        case kWin: return IsNatural(hand) ? stake * 3 : stake * 2;
        case kPush: return stake;
        case kSurrender: return stake / 2;
        default: return {};
    }
}

void Settle(Room& room, BlackjackDealer& dealer) {
    ++dealer.step;
    dealer.status = Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT;
    const bool isAnyLive = std::ranges::any_of(dealer.holes, [](const BlackjackHole& hole) {
        return std::ranges::any_of(hole.hands, [&hole](const BlackjackHand& hand) {
            return !hole.isSurrendered && !IsNatural(hand) && BlackjackValue(hand.cards).total <= 21;
        });
    });
    // Stands on every 17, soft ones too.
    while (isAnyLive && BlackjackValue(dealer.dealerCards).total < 17)
        dealer.dealerCards.push_back(Draw(dealer, room));

    ResultBJBr result;
    result.m_nDealerCard = dealer.dealerCards;
    std::map<int64_t, BigInteger> returned, staked;
    int hands = 0;
    for (int h = 0; h < kHoles; ++h) {
        const BlackjackHole& hole = dealer.holes.at(h);
        for (size_t s = 0; s < hole.hands.size(); ++s) {
            const BlackjackHand& hand = hole.hands[s];
            const uint8_t outcome = OutcomeOf(hole, hand, dealer.dealerCards);
            result.m_GameResult.at(static_cast<size_t>(h * 4) + s) = outcome;
            ++hands;
            for (const auto& [usn, stake] : hand.stakes) {
                returned[usn] += ReturnOf(outcome, hand, stake);
                staked[usn] += stake;
            }
            for (const auto& [usn, stake] : hand.evenMoney) staked[usn] += stake;
        }
    }
    std::vector<CLGSUserLevelUpNt> levelUps;
    for (const auto& [usn, stake] : staked) {
        Account* account = room.casino.accounts.Find(usn);
        if (!account) continue;
        if (returned[usn].sign() > 0) account->Credit(Currency::Chips, returned[usn], "blackjack win");
        const Earnings earned = EarnFromBet(*account, stake);
        result.m_ResultUserInfo.push_back({.m_usn = usn,
                                           .m_iAddMoney = returned[usn].ToString(),
                                           .m_iAddComp = earned.comps.ToString(),
                                           .m_iAddExp = earned.exp});
        if (earned.levelUp) levelUps.push_back(*earned.levelUp);
    }
    room.Broadcast(result);
    // The whole table sees a level-up, the player's seat its reward.
    for (const CLGSUserLevelUpNt& levelUp : levelUps) room.Broadcast(levelUp);
    if (dealer.isCutShown) {
        dealer.isCutShown = false;
        dealer.shoe = NewShoe(room.casino.random);
        CLGSResetCardDeckBr reset;
        reset.byGameType = static_cast<uint8_t>(GAME_TYPE::eGAME_TYPE_BLACKJACK);
        room.Broadcast(reset);
    }
    std::erase_if(dealer.awaitingEnd, [&](int64_t usn) { return !Present(room, usn); });
    if (dealer.awaitingEnd.empty())
        return Later(room, kDealSeconds + kSettleSecondsPerHand * hands, OpenBetting);
    // Whoever stays silent (a player who came late sends nothing) is waited for no longer than this.
    Later(room, kEndGameSeconds, OpenBetting);
}

void EndGame(Session& session) {
    session.Send(CLGSBJEndGameAck{});
    Room* room = session.casino.State<Rooms>().RoomOf(session.account());
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK) return;
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT) return;
    std::erase(dealer.awaitingEnd, session.account().usn);
    std::erase_if(dealer.awaitingEnd, [&](int64_t usn) { return !Present(*room, usn); });
    if (dealer.awaitingEnd.empty()) {
        ++dealer.step;
        Later(*room, 1, OpenBetting);
    }
}

void Bet(Session& session, const BettingBJRoomReq& request) {
    using Result = BettingBJRoomAck::QZMMPacketResultType;
    const auto refuse = [&session](Result result) { session.Send(Refusal<BettingBJRoomAck>(result)); };
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK)
        return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_NOT_IN_ROOM);
    BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_BETTING_WAIT)
        return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_NOT_BETTING_TIME);
    const std::optional<Limits> limits = LimitsOf(*room, account);
    std::array<BigInteger, 3> wanted;
    for (const BIGINTEGER_INFO& entry : request.m_BettingMoneyList) {
        const std::optional<BigInteger> money = BigInteger::TryParse(entry.m_szBigInteger);
        if (entry.m_byIndex >= kHoles || !money || money->sign() < 0)
            return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_INAVLID);
        if (limits && money->sign() > 0 && *money < limits->min)
            return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_SHORTAGE);
        if (limits && *money > limits->max) return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_TOO_MUCH);
        wanted.at(entry.m_byIndex) = *money;
    }
    BigInteger total;
    for (const BigInteger& money : wanted) total += money;
    if (total.sign() <= 0) return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_INAVLID);
    // A second request of the round stands for the whole bet: the first is given back.
    BigInteger before;
    if (const auto found = dealer.bets.find(account.usn); found != dealer.bets.end())
        for (const BigInteger& money : found->second) before += money;
    if (total > before && !account.Debit(Currency::Chips, total - before, "blackjack bet"))
        return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
    if (before > total) account.Credit(Currency::Chips, before - total, "blackjack bet lowered");
    if (total > before) CountClanBet(account, kClanMissionBlackjack, 0, total - before);
    dealer.bets[account.usn] = wanted;

    session.Send(BettingBJRoomAck{});
    BettingBJRoomBr news;
    news.m_usn = account.usn;
    news.m_BettingMoneyList = BetList(wanted);
    room->Broadcast(news);
    if (EveryoneHasBet(*room, dealer)) {
        ++dealer.step;
        BotsBet(*room, dealer);
        Later(*room, 1, CloseBetting);
    }
}

const Handlers kHandlers{
    On<BettingBJRoomReq>(Bet),
    On<PlaySelectBJRoomReq>(PlaySelect),
    On<CLGSBJEndGameReq>(EndGame),
    On<SelectInsuranceBJRoomReq>(Insure),
    On<SelectSurrenderBJRoomReq>(Surrender),
    On<CLGSSeatInBJRoomReq>(SeatIn),
    On<CLGSSeatOutBJRoomReq>(SeatOut),
};

}  // namespace

BlackjackTotal BlackjackValue(const std::vector<int32_t>& cards) {
    BlackjackTotal value;
    int elevens = 0;
    for (const int32_t card : cards) {
        const int rank = card >> 4;
        if (rank == 14) {
            value.total += 11;
            ++elevens;
        } else {
            value.total += std::min(rank, 10);
        }
    }
    while (value.total > 21 && elevens > 0) {
        value.total -= 10;
        --elevens;
    }
    value.soft = elevens > 0;
    return value;
}

BlackjackDealer::BlackjackDealer(Room& room)
    : shoe(NewShoe(room.casino.random)),
      botChance(static_cast<uint64_t>(room.casino.random.Range(1, 1 << 30))) {
    static int serials = 0;
    serial = ++serials;
}

void StartBlackjackDealer(Room& room) {
    BlackjackDealer& dealer = DealerOf(room);
    if (dealer.nextTurnTime != 0) return;
    dealer.status = Common::DEF_ROOM_STATUS_WAIT;
    dealer.nextTurnTime = room.casino.now() + 1;
    Later(room, 1, OpenBetting);
}

void DescribeBlackjackTable(Room& room, ::EnterBJRoomAck& reply) {
    BlackjackDealer& dealer = DealerOf(room);
    // A round already under way is joined at its end.
    const bool isBetting = dealer.status == Common::DEF_ROOM_STATUS_BETTING_WAIT;
    reply.m_byRoomStatus = isBetting ? dealer.status : Common::DEF_ROOM_STATUS_WAIT;
    reply.m_nNextTurnTime = dealer.nextTurnTime;
    reply.m_sCurrentTurn = isBetting ? -1 : dealer.turnHole;
    reply.m_sCurrentTurn_CardSet = isBetting ? -1 : dealer.turnHand;
    const bool isSettled = dealer.status == Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT;
    if (!isBetting && !isSettled && !dealer.dealerCards.empty()) {
        // The hands and stakes on the table; of the dealer only the up card.
        reply.m_DealerCards = {dealer.dealerCards.front()};
        for (int h = 0; h < kHoles; ++h) {
            const BlackjackHole& hole = dealer.holes.at(h);
            BJ_HOLE_INFO& info = reply.m_stHoLeInfos.at(h);
            const std::array<std::vector<int32_t>*, 4> lists{&info.m_Cards_0, &info.m_Cards_1,
                                                             &info.m_Cards_2, &info.m_Cards_3};
            // One entry per bettor and hand, at the position of its index, so that the double flags line up.
            std::array<BIGINTEGER_INFO, 12> bets{};
            bool isAnyBet = false;
            for (size_t i = 0; i < hole.hands.size() && i < lists.size(); ++i) {
                const BlackjackHand& hand = hole.hands[i];
                *lists[i] = hand.cards;
                for (const auto& [usn, stake] : hand.stakes) {
                    Account* bettor = Present(room, usn);
                    const int seat = bettor ? room.SeatOf(bettor) : h;
                    if (seat < 0 || seat >= kHoles) continue;
                    const size_t at = static_cast<size_t>(seat) * 4 + i;
                    bets.at(at).m_szBigInteger = stake.ToString();
                    info.m_DoubleDownInfo_CartSet.at(at) = hand.isDoubled;
                    isAnyBet = true;
                }
            }
            if (!isAnyBet) continue;
            for (size_t at = 0; at < bets.size(); ++at) {
                bets[at].m_byIndex = static_cast<uint8_t>(at);
                if (bets[at].m_szBigInteger.empty()) bets[at].m_szBigInteger = "0";
            }
            info.m_BettingInfo_CartSet.assign(bets.begin(), bets.end());
        }
    }
    reply.m_CardDeckCount.fill(0);
    for (const int32_t card : dealer.shoe) {
        const int rank = card >> 4;
        if (rank >= 2 && rank <= 14) ++reply.m_CardDeckCount.at(static_cast<size_t>(rank - 2));
    }
}

}  // namespace standin
