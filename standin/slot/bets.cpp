/*
 * Works out which bets a player may choose in a room and holds the round's bet to them. The limits
 * come from the level table in a room of the standard grade and from the lock table in the others;
 * handlers of SettingBetLimits may then change them before the bet table is filtered. Entering a
 * room and choosing a bet both use that list, and neither changes the bet in the middle of a
 * cycle.
 */
#include "standin/slot/bets.h"

#include "standin/account/profile.h"
#include "standin/slot/play.h"

namespace standin {
namespace {

constexpr int kStandardGrade = 1;
constexpr int kFirstBetsPerBalance = 100;

struct BetRow {
    static constexpr std::string_view kTable = "SlotBetTable";
    int bettingType = 0;
    BigInteger _slotBet;
    JSON_FIELDS(bettingType, _slotBet)
};

struct LevelRow {
    static constexpr std::string_view kTable = "LevelTable";
    int level = 0;
    BigInteger slotMin, slotMax, slotMin2, slotMax2;
    JSON_FIELDS(level, slotMin, slotMax, slotMin2, slotMax2)
};

struct LockRow {
    static constexpr std::string_view kTable = "GameLockTable";
    GAME_TYPE gametype{};
    int subType = 0;
    int grade = 0;
    BigInteger minBet, maxBet;
    JSON_FIELDS(gametype, subType, grade, minBet, maxBet)
};

BetLimits ChannelLimits(Account& account, const RoomKind& room, int range) {
    Tables& tables = account.casino.tables;
    if (room.grade != kStandardGrade) {
        const auto* lock = tables.Find<LockRow>([&](const LockRow& row) {
            return row.gametype == room.game && row.subType == range && row.grade == room.grade;
        });
        return lock ? BetLimits{lock->minBet, lock->maxBet} : BetLimits();
    }
    // The level serves as the position in the table, so the rows must stand in level order without
    // gaps; at() throws for a level beyond them.
    const LevelRow& level = tables.Rows<LevelRow>().at(account.State<Profile>().level);
    return range == 1 ? BetLimits{level.slotMin, level.slotMax} : BetLimits{level.slotMin2, level.slotMax2};
}

}  // namespace

std::vector<BigInteger> OfferedBets(Account& account, const RoomKind& room) {
    const int range = Machine::Of(account.casino, room.machine).betRange;
    BetLimits limits = ChannelLimits(account, room, range);
    // The limits go out by reference, so this must come before the filter for a handler's change
    // to count.
    Raise(SettingBetLimits{account.casino, room, limits});
    std::vector<BigInteger> bets;
    for (const BetRow& row : account.casino.tables.Rows<BetRow>()) {
        // Both limits are themselves allowed. Nothing is sorted here: the ascending order that
        // callers rely on is that of the table.
        if (row.bettingType == range && row._slotBet >= limits.min && row._slotBet <= limits.max)
            bets.push_back(row._slotBet);
    }
    return bets;
}

namespace {

// The bet of the last visit, as long as it is still offered and can be paid.
void FillBetEntry(Account& account, EnterSlotRoomAck& reply) {
    const RoomKind& room = account.casino.State<Rooms>().RoomOf(account)->kind;
    Round& round = Round::Of(account, room);
    const std::vector<BigInteger> bets = OfferedBets(account, room);
    const bool stands = std::ranges::count(bets, round.bet) > 0 && round.bet <= account.Balance();
    if (round.isBetweenCycles() && !stands) {
        // The smallest bet is the fallback, even if the balance cannot pay it. With a balance of
        // 1,000,000 the loop settles on the last offered bet that is at most 10,000.
        round.bet = bets.at(0);
        for (const BigInteger& bet : bets)
            if (bet <= account.Balance() / kFirstBetsPerBalance) round.bet = bet;
    }
    reply.m_iBettingMoney = round.bet.ToString();
}

UpdateSlotBetInfoAck ChangeBet(Session& session, const UpdateSlotBetInfoReq& request) {
    const auto seat = SlotSeat::Of(session);
    // Text that is not a number becomes 0, which is refused like any other bet that is not
    // offered.
    const BigInteger bet = BigInteger::TryParse(request.m_iTotalBet).value_or(0);
    if (!seat || !seat->round.isBetweenCycles() ||
        std::ranges::count(OfferedBets(seat->account, seat->room.kind), bet) == 0) {
        return Refusal<UpdateSlotBetInfoAck>(
            UpdateSlotBetInfoAck::QZMMPacketResultType::RET_UPDATE_SLOT_BET_INFO_ACK_ERR_INVALID_LINE_BET);
    }
    seat->round.bet = bet;
    return {};
}

const Handlers kBetsHandlers{
    On<UpdateSlotBetInfoReq>(ChangeBet),
    Fills<EnterSlotRoomAck>(FillBetEntry),
};

}  // namespace
}  // namespace standin
