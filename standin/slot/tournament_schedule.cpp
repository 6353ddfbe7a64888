#include "standin/slot/tournament_schedule.h"

#include "net/lobby/slots.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kPeriod = 3600;
constexpr int kPlayTime = 55 * 60;
constexpr int kFeverTime = 5 * 60;

struct TournamentRow {
    static constexpr std::string_view kTable = "Tournament_GameTable";
    int index = 0;
    int gameno = 0;
    JSON_FIELDS(index, gameno)
};

CLLSGetSlotTournamentInfoAck ShowTournament(Session& session) {
    const Tournament tournament = CurrentTournament(session.casino);
    CLLSGetSlotTournamentInfoAck reply;
    reply.m_byIndex = tournament.index;
    reply.m_nGameNo = tournament.machine;
    reply.m_tStartTime = tournament.start;
    reply.m_tFeverStartTime = tournament.feverStart;
    reply.m_tEndTime = tournament.end;
    return reply;
}

const Handlers kHandlers{
    On<CLLSGetSlotTournamentInfoReq>(ShowTournament),
    On<CLLSSlotTournamentUserInfoReq>(DescribeAccount<CLLSSlotTournamentUserInfoAck>),
};

}  // namespace

Tournament CurrentTournament(Casino& casino) {
    const auto& rows = casino.tables.Rows<TournamentRow>();
    if (rows.empty()) throw Fault("The tournament table is empty");
    const int round = casino.now() / kPeriod;
    const TournamentRow& row = rows[round % rows.size()];
    const int32_t start = round * kPeriod;
    return {row.index, row.gameno, start, start + kPlayTime - kFeverTime, start + kPlayTime};
}

}  // namespace standin
