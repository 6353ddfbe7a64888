#pragma once

#include "standin/core/casino.h"
#include "standin/slot/bets.h"

namespace standin {

// Reached as `casino.State<TournamentTimetable>()`. Tournaments take the rows of their table in turn. The
// client's timers show no hours.
struct TournamentTimetable {
    int32_t firstStart = 0;
    int period = 12 * 60;
    int playSeconds = 10 * 60;
    int feverSeconds = 2 * 60;
};

struct Tournament {
    BetLimits Limits(Casino& casino, int grade, bool isFever) const;

    int index = 0;
    int machine = 0;
    int32_t start = 0;
    int32_t feverStart = 0;
    int32_t end = 0;
};

// The one that is running, or else the next.
Tournament CurrentTournament(Casino& casino);

// The reply and the broadcast that name a tournament have the same fields.
template <class Message>
Message Announcement(const Tournament& tournament) {
    Message message;
    message.m_byIndex = tournament.index;
    message.m_nGameNo = tournament.machine;
    message.m_tStartTime = tournament.start;
    message.m_tFeverStartTime = tournament.feverStart;
    message.m_tEndTime = tournament.end;
    return message;
}

}  // namespace standin
