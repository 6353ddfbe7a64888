/*
 * Runs the betting time of a blackjack round, from clearing the table to handing the bets over to
 * the deal. OpenBetting resets the round and sets two timers, one for the bots' bets and one for
 * CloseBetting at the deadline. Meanwhile requests from the players lay or change bets in
 * dealer.bets and take or give up seats, as long as the status says betting is open. Once all
 * seated players have bet, Bet raises dealer.step, which makes the older timers stale, and closes
 * the betting a second later. Chips leave an account as the bet is laid, so dealer.bets holds
 * money already paid.
 */
#include <algorithm>

#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "standin/blackjack/round.h"
#include "standin/clan/clans.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/rooms/bot_gestures.h"
#include "standin/rooms/room.h"

namespace standin::blackjack {
namespace {

// As long as the client's betting countdown runs when it starts again within the betting time.
constexpr int kBettingSeconds = 20;

// A hole without a bet is listed too, with its zero, so the list tells the whole bet and not a
// change to it.
std::vector<BIGINTEGER_INFO> BetList(const std::array<BigInteger, 3>& bets) {
    std::vector<BIGINTEGER_INFO> list;
    for (uint8_t hole = 0; hole < kHoles; ++hole) list.push_back({hole, bets.at(hole).ToString()});
    return list;
}

// Players, not seats: one who holds two seats counts once.
int SeatedPlayerCount(const Room& room) {
    // Bots count as well: one player and one bot make 2, which is enough for the countdown to
    // start over in CloseBetting.
    std::vector<Account*> players;
    for (Account* account : room.seats) {
        if (account && std::ranges::find(players, account) == players.end()) players.push_back(account);
    }
    return static_cast<int>(players.size());
}

// Empty seats and bots hold nothing up. The test goes by account, so a player with two seats
// passes once a bet is laid on either.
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
        const std::optional<ChannelLimits> limits = LimitsOf(room, *bot);
        if (!limits) continue;
        // A minimum of 100 and a draw of 3 give a bet of 300.
        const BigInteger money = limits->min * dealer.botChance.Range(1, 4);
        // The entry in dealer.bets is made after the debit succeeds: an empty one would make
        // CloseBetting deal a round without a bet.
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

// Checks the whole request before any chips move, so a refusal leaves an earlier bet as it was.
// The bet may lie on any hole, not just on the bettor's own seat.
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
    const std::optional<ChannelLimits> limits = LimitsOf(*room, account);
    // A hole the request leaves out stays at zero, which takes back an earlier bet on it. Of two
    // entries for one hole the later counts.
    std::array<BigInteger, 3> wanted;
    for (const BIGINTEGER_INFO& entry : request.m_BettingMoneyList) {
        const std::optional<BigInteger> money = BigInteger::TryParse(entry.m_szBigInteger);
        if (entry.m_byIndex >= kHoles || !money || money->sign() < 0)
            return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_INAVLID);
        // Zero passes below the minimum, since it means no bet on this hole. The limits hold for
        // each hole, not for the sum.
        if (limits && money->sign() > 0 && *money < limits->min)
            return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_SHORTAGE);
        if (limits && *money > limits->max) return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_TOO_MUCH);
        wanted.at(entry.m_byIndex) = *money;
    }
    BigInteger total;
    for (const BigInteger& money : wanted) total += money;
    // At least one hole needs chips, so a bet can be moved or lowered but not withdrawn
    // altogether.
    if (total.sign() <= 0) return refuse(Result::RET_BETTING_BJ_ROOM_ACK_ERR_INAVLID);
    // A second request of the round stands for the whole bet: the first is given back.
    BigInteger before;
    if (const auto found = dealer.bets.find(account.usn); found != dealer.bets.end())
        for (const BigInteger& money : found->second) before += money;
    // Just the difference changes hands: going from 300 to 500 debits 200, from 500 to 300 credits
    // 200, and moving 300 to another hole costs nothing. A failed debit leaves dealer.bets
    // untouched.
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
    // Raising the step drops the deadline timer and a bots' timer still pending, so the bots have
    // to bet here directly. A player who changes the bet within the last second comes through here
    // again and starts that second anew.
    if (EveryoneHasBet(*room, dealer)) {
        ++dealer.step;
        BotsBet(*room, dealer);
        Later(*room, 1, CloseBetting);
    }
}

// A player takes a free seat beside their own while the bets are open, and bets there like anywhere.
void SeatIn(Session& session, const CLGSSeatInBJRoomReq& request) {
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BLACKJACK) return;
    const int hole = request.m_sHoleNo;
    // A hole out of range, a taken seat and a closed betting time share one refusal. The range is
    // tested first, as at() would throw.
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
    // The account stands in the seat list once for each seat it holds, so a count below two means
    // this is the last one.
    if (std::ranges::count(room->seats, &account) < 2)
        return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_MIN_HOLE_COUNT);
    const BlackjackDealer& dealer = DealerOf(*room);
    if (dealer.status != Common::DEF_ROOM_STATUS_BETTING_WAIT)
        return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_NOT_HOLE_OUT_TIME);
    // Chips of any bettor block the seat, not just those of the player who holds it.
    const bool isBetOn = std::ranges::any_of(dealer.bets, [hole](const auto& entry) {
        return entry.second.at(static_cast<size_t>(hole)).sign() > 0;
    });
    if (isBetOn) return refuse(Result::RET_SEAT_OUT_BJ_ROOM_ACK_ERR_BETTING_HOLE);
    session.Send(CLGSSeatOutBJRoomAck{});
    CLGSSeatOutBJRoomBr news;
    news.m_sHoleNo = request.m_sHoleNo;
    news.m_usn = account.usn;
    // Cleared before SeatOf is asked, so that the main seat reported is one still held: a player
    // on seats 0 and 2 who gives up 0 is left with 2.
    room->seats.at(hole) = nullptr;
    news.m_sCurrentMainHoleNo = static_cast<int16_t>(room->SeatOf(&account));
    room->Broadcast(news);
}

const Handlers kBettingHandlers{
    On<BettingBJRoomReq>(Bet),
    On<CLGSSeatInBJRoomReq>(SeatIn),
    On<CLGSSeatOutBJRoomReq>(SeatOut),
};

}  // namespace

// Wipes the bets without crediting them, so it must run when none is left unsettled. The shoe and
// the history are left alone.
void OpenBetting(Room& room, BlackjackDealer& dealer) {
    // Raised before the timers are set, since Later notes the step of that moment. Both timers
    // share it: BotsBet leaves the step as it is, so the deadline still holds after the bots have
    // bet.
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

void CloseBetting(Room& room, BlackjackDealer& dealer) {
    if (dealer.status != Common::DEF_ROOM_STATUS_BETTING_WAIT) return;
    // A player alone sees no countdown: the table waits for the bet. With others seated every seat counts
    // down to the deadline and the round goes on with the bets laid by then: whoever laid none sits it out,
    // and if nobody did, a new betting time counts down again.
    if (dealer.bets.empty()) {
        // Asks again each second, with the step unchanged, until a bet is there or a second player
        // sits down.
        if (SeatedPlayerCount(room) < 2) return Later(room, 1, CloseBetting);
        return OpenBetting(room, dealer);
    }
    Deal(room, dealer);
}

}  // namespace standin::blackjack
