/*
 * Finds the bet limits of a game's channel from the kind alone, so they can be checked before a
 * room exists.
 */
#include "standin/rooms/channel_limits.h"

#include "net/records/room_codes.h"
#include "platform/core/json_record.h"
#include "standin/core/tables.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

struct LockRow {
    static constexpr std::string_view kTable = "GameLockTable";
    GAME_TYPE gametype{};
    int grade = 0;
    BigInteger minBet, maxBet;
    JSON_FIELDS(gametype, grade, minBet, maxBet)
};

}  // namespace

std::optional<ChannelLimits> ChannelLimitsOf(Tables& tables, const RoomKind& kind) {
    // Game and grade must both match. An empty result means that there is no such channel, and
    // entry.cpp refuses it as invalid.
    const LockRow* lock = tables.Find<LockRow>(
        [&](const LockRow& row) { return row.gametype == kind.game && row.grade == kind.grade; });
    if (!lock) return std::nullopt;
    return ChannelLimits{lock->minBet, lock->maxBet};
}

}  // namespace standin
