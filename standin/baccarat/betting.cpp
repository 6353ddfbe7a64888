/*
 * Takes players' baccarat bets, lets them be withdrawn, and gives them back when a room closes.
 * Chips leave the account when a bet is accepted and are then represented only by the entries in
 * the table's stakes, keyed by usn. Those entries are shared with the dealer, which settles and
 * clears them at the deal. Until then, ClearBets or ReturnUndealtStakes can turn them back into
 * chips.
 */
#include <array>

#include "net/game/account.h"
#include "net/game/rooms.h"
#include "net/records/common.h"
#include "platform/core/json_record.h"
#include "standin/account/profile.h"
#include "standin/baccarat/dealer.h"
#include "standin/clan/clans.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/rooms/channel_limits.h"
#include "standin/rooms/returned_stakes.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

using enum BaccaratStake::Area;

struct LevelRow {
    static constexpr std::string_view kTable = "LevelTable";
    int level = 0;
    BigInteger baccaratMax;
    JSON_FIELDS(level, baccaratMax)
};

// The most a player may have on an area: the channel's row for Player and Banker, a tenth of its baccarat
// maximum for the others, as the client holds it.
BigInteger AreaMaximum(Room& room, const Account& account, int area) {
    // Player and Banker are areas 0 and 1. The side areas follow the channel's row too, except in
    // grade 1, where the player's level decides: a baccaratMax of 2,000,000 allows 200,000 on Tie.
    if (area <= kBanker || room.kind.grade != 1) {
        const std::optional<ChannelLimits> limits = ChannelLimitsOf(room.casino.tables, room.kind);
        // Without limits for the channel the maximum is zero, so each positive stake on these
        // areas is refused as too much.
        if (!limits) return BigInteger();
        return area <= kBanker ? limits->max : limits->max / 10;
    }
    const int level = const_cast<Account&>(account).State<Profile>().level;
    // The level is used as a position in the rows, not matched against their level field, so the
    // table must keep its rows in level order, starting from 0.
    return room.casino.tables.Rows<LevelRow>().at(static_cast<size_t>(level)).baccaratMax / 10;
}

bool IsBettingTime(const Room& room, const BaccaratTable& table) {
    // The status changes only when the Deal timer runs. The clock test closes betting at the
    // deadline itself, even if that timer comes a little late.
    return table.status == Common::DEF_BACCARAT_ROOM_STATUS_BETTING && room.casino.now() < table.nextTurnTime;
}

BettingBaccaratRoomAck Bet(Session& session, const BettingBaccaratRoomReq& request) {
    using Result = BettingBaccaratRoomAck::QZMMPacketResultType;
    BettingBaccaratRoomAck reply;
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BACCARAT)
        return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_NOT_IN_ROOM);
    if (request.m_byTableNo >= 3 || request.m_BettingInfoList.empty())
        return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_INAVLID);
    BaccaratTable& table = room->State<BaccaratDealer>().tables[request.m_byTableNo];
    if (!IsBettingTime(*room, table))
        return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_NOT_BETTING_TIME);

    std::vector<BaccaratStake>& held = table.stakes[account.usn];
    // Sums start from the stakes already held, so splitting a bet over several requests doesn't
    // get round the maximum: 300,000 held and 250,000 more count as 550,000.
    std::array<BigInteger, kAreas> onArea;
    for (const BaccaratStake& stake : held) onArea.at(static_cast<size_t>(stake.area)) += stake.money;
    std::vector<BaccaratStake> wanted;
    BigInteger total;
    for (const BACCARAT_BETTING_INFO& info : request.m_BettingInfoList) {
        const std::optional<BigInteger> money = BigInteger::TryParse(info.m_iBettingMoney);
        // Zero and negative amounts are refused along with unreadable ones. A negative stake would
        // otherwise lower both the sum on the area and the total to debit.
        if (info.m_byBettingType < 1 || info.m_byBettingType > kAreas || !money || money->sign() <= 0)
            return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_INAVLID);
        // The client counts areas from 1, the stakes from 0, so betting type 3 is area 2, Tie.
        const int area = info.m_byBettingType - 1;
        onArea.at(static_cast<size_t>(area)) += *money;
        if (onArea[area] > AreaMaximum(*room, account, area))
            return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_TOO_MUCH);
        wanted.push_back({area, *money});
        total += *money;
    }
    // Player and Banker exclude each other over the whole round, since the sums include earlier
    // requests.
    if (onArea[kPlayer].sign() > 0 && onArea[kBanker].sign() > 0)
        return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_INAVLID);
    // The whole request is paid in one debit after each entry has passed. One bad entry therefore
    // refuses them all, and no stake is recorded without its money.
    if (!account.Debit(Currency::Chips, total, "baccarat bet"))
        return Refusal<BettingBaccaratRoomAck>(Result::RET_BETTING_BACCARAT_ROOM_ERR_NOT_ENOUGH_MONEY);
    CountClanBet(account, kClanMissionBaccarat, 0, total);
    held.insert(held.end(), wanted.begin(), wanted.end());

    BettingBaccaratRoomBr news;
    news.m_usn = account.usn;
    news.m_byTableNo = table.number;
    news.m_BettingInfoList = request.m_BettingInfoList;
    room->Broadcast(news, &account);
    return reply;
}

BaccaratBettingClearAck ClearBets(Session& session, const BaccaratBettingClearReq& request) {
    using Result = BaccaratBettingClearAck::QZMMPacketResultType;
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_BACCARAT || request.m_byTableNo >= 3)
        return Refusal<BaccaratBettingClearAck>(Result::RET_BACCARAT_BETTING_CLEAR_ERR_INAVLID);
    BaccaratTable& table = room->State<BaccaratDealer>().tables[request.m_byTableNo];
    if (!IsBettingTime(*room, table))
        return Refusal<BaccaratBettingClearAck>(Result::RET_BACCARAT_BETTING_CLEAR_ERR_NOT_BETTING_TIME);
    // The time check above matters here: once the cards are dealt, a player must not be able to
    // withdraw a losing bet.
    const auto found = table.stakes.find(account.usn);
    if (found == table.stakes.end())
        return Refusal<BaccaratBettingClearAck>(Result::RET_BACCARAT_BETTING_CLEAR_ERR_NOT_BETTING);
    // The total is summed before the erase, which invalidates the iterator. All of the player's
    // stakes at this table go back at once, but those at other tables stay.
    BigInteger total;
    for (const BaccaratStake& stake : found->second) total += stake.money;
    table.stakes.erase(found);
    account.Credit(Currency::Chips, total, "baccarat bets taken back");
    BaccaratBettingClearBr news;
    news.m_usn = account.usn;
    news.m_byTableNo = table.number;
    room->Broadcast(news);
    return {};
}

// A round that closes with its room before it is dealt is never played: its stakes go back.
void ReturnUndealtStakes(const RoomClosing& closing) {
    Room& room = closing.room;
    // FindState may yield null, for a room where no dealer was ever needed. There are then no
    // stakes to return.
    BaccaratDealer* dealer = room.FindState<BaccaratDealer>();
    if (!dealer) return;
    for (BaccaratTable& table : dealer->tables) {
        for (const auto& [usn, stakes] : table.stakes) {
            BigInteger total;
            for (const BaccaratStake& stake : stakes) total += stake.money;
            if (Account* account = room.casino.accounts.Find(usn))
                ReturnStake(*account, total, "baccarat bets returned");
        }
        // Cleared once returned, so that the same stakes can't be paid back or settled again.
        table.stakes.clear();
    }
}

const Handlers kBettingHandlers{
    On<BettingBaccaratRoomReq>(Bet),
    On<BaccaratBettingClearReq>(ClearBets),
    When<RoomClosing>(ReturnUndealtStakes),
};

}  // namespace
}  // namespace standin
