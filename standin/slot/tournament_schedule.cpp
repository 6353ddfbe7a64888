/*
 * Works out from the clock and the timetable which slot tournament is running or comes next, and
 * what may be bet in it. CurrentTournament turns the time into a round number, and the round into
 * a table row with its start, fever and end. The info handler sends that to the client, and Limits
 * finds the row again by the index the Tournament carries.
 */
#include "standin/slot/tournament_schedule.h"

#include "net/lobby/slots.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

struct TournamentRow {
    static constexpr std::string_view kTable = "Tournament_GameTable";
    int index = 0;
    int gameno = 0;
    BigInteger min, max, fever;
    BigInteger high_min, high_max, high_fever;
    BigInteger vip_min, vip_max, vip_fever;
    BigInteger vvip_min, vvip_max, vvip_fever;
    JSON_FIELDS(index, gameno, min, max, fever, high_min, high_max, high_fever, vip_min, vip_max, vip_fever,
                vvip_min, vvip_max, vvip_fever)
};

CLLSGetSlotTournamentInfoAck ShowTournament(Session& session) {
    return Announcement<CLLSGetSlotTournamentInfoAck>(CurrentTournament(session.casino));
}

const Handlers kTournamentScheduleHandlers{On<CLLSGetSlotTournamentInfoReq>(ShowTournament)};

}  // namespace

// The index must belong to a row of the table. Fever changes the upper limit alone, and a grade
// outside 2 to 4 gets the plain columns.
BetLimits Tournament::Limits(Casino& casino, int grade, bool isFever) const {
    const TournamentRow& row =
        *casino.tables.Find<TournamentRow>([&](const TournamentRow& row) { return row.index == index; });
    switch (grade) {
        case 2: return {row.high_min, isFever ? row.high_fever : row.high_max};
        case 3: return {row.vip_min, isFever ? row.vip_fever : row.vip_max};
        case 4: return {row.vvip_min, isFever ? row.vvip_fever : row.vvip_max};
        default: return {row.min, isFever ? row.fever : row.max};
    }
}

Tournament CurrentTournament(Casino& casino) {
    const auto& rows = casino.tables.Rows<TournamentRow>();
    if (rows.empty()) throw Fault("The tournament table is empty");
    const TournamentTimetable& timetable = casino.State<TournamentTimetable>();
    const int sinceFirstEnd = casino.now() - timetable.firstStart - timetable.playSeconds;
    // The next round counts from the second the last one ends. With the default timetable, 599 is
    // still round 0, while 650 gives 50 / 720 + 1 = 1, which starts at 720. Negative values are
    // caught first because -1 / 720 truncates to 0 and would skip round 0.
    const int round = sinceFirstEnd < 0 ? 0 : sinceFirstEnd / timetable.period + 1;
    const TournamentRow& row = rows[round % rows.size()];
    const int32_t start = timetable.firstStart + round * timetable.period;
    const int32_t end = start + timetable.playSeconds;
    return {row.index, row.gameno, start, end - timetable.feverSeconds, end};
}

}  // namespace standin
