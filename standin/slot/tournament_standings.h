#pragma once

#include "net/records/slot_records.h"
#include "standin/slot/tournament_schedule.h"

namespace standin {

// Who has won how much in one tournament. Each channel is ranked by itself, against the bots. It is not
// stored.
class TournamentStandings {
public:
    using Ranking = std::vector<SLOT_TOURNAMENT_RANK_USER_INFO>;

    struct Entrant {
        int grade = 0;
        BigInteger won;
    };

    TournamentStandings(Casino& casino, const Tournament& tournament)
        : tournament(tournament), casino_(casino) {}

    // Best first. The leading ranks share the pool.
    Ranking Rank(int grade) const;
    BigInteger Pool(int grade) const;

    const Tournament tournament;
    // By user number. A player is entered by a first win.
    std::map<int64_t, Entrant> entrants;

private:
    using Scores = std::vector<std::pair<Account*, BigInteger>>;

    Scores ScoresOf(int grade) const;

    Casino& casino_;
};

// Whether the player is in a slot room, and in the middle of a cycle.
bool IsStillSpinning(Account& account);

}  // namespace standin
