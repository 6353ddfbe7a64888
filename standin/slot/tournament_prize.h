#pragma once

#include "platform/core/json_record.h"
#include "standin/core/account.h"

namespace standin {

// What a player has won in tournaments and not collected yet.
struct TournamentPrize {
    static constexpr std::string_view kName = "tournamentPrize";

    BigInteger chips;
    int32_t mailAt = 0;  // when what is still here goes to the inbox; 0 keeps it until it is collected

    JSON_FIELDS(chips, mailAt)
};

// Holds a prize to be collected until `mailAt`, when it goes to the winner's inbox; at once when that has
// come.
void AwardTournamentPrize(Account& winner, const BigInteger& chips, int32_t mailAt);
// A prize that was not collected in time goes to the inbox, as a mail whose chips are taken there.
void MailOverdueTournamentPrize(Account& winner);

}  // namespace standin
