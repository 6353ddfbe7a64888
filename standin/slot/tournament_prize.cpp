/*
 * Holds slot tournament winnings on the account until the player asks for them, and mails them if
 * that takes too long. An award adds to the stored prize, while a request empties it into the chip
 * balance. Login, request and award all pass through MailOverdueTournamentPrize first, so a due
 * prize goes to the inbox before anything else touches it. Whichever way chips leave, the stored
 * amount is zeroed first, so a repeated call finds nothing.
 */
#include "standin/slot/tournament_prize.h"

#include "net/lobby/slots.h"
#include "net/records/friend_codes.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/social/mail.h"

namespace standin {
namespace {

// 1234567 as "1,234,567".
std::string PrizeDigits(const BigInteger& chips) {
    const std::string digits = chips.ToString();
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // In 1234567 the commas fall before the 2, with six digits left, and before the 5, with
        // three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

CLLSGetSlotTournamentRewardAck Collect(Session& session) {
    using Reply = CLLSGetSlotTournamentRewardAck;
    Account& account = session.account();
    MailOverdueTournamentPrize(account);
    const BigInteger chips = std::exchange(account.State<TournamentPrize>().chips, 0);
    if (chips == 0)
        return Refusal<Reply>(Reply::ResultType::RET_GET_SLOT_TOURNAMENT_REWARD_ERR_CAN_NOT_REWARD);
    account.Credit(Currency::Chips, chips, "tournament prize");
    Reply reply;
    reply.m_iResultMoney = chips.ToString();
    return reply;
}

const Handlers kTournamentPrizeHandlers{
    When<LoggedIn>([](const LoggedIn& event) { MailOverdueTournamentPrize(event.account); }),
    On<CLLSGetSlotTournamentRewardReq>(Collect),
};

}  // namespace

void AwardTournamentPrize(Account& winner, const BigInteger& chips, int32_t mailAt) {
    if (chips <= 0) return;
    // An older prize that is already due leaves now; otherwise the new deadline would hold it back
    // as well.
    MailOverdueTournamentPrize(winner);
    TournamentPrize& prize = winner.State<TournamentPrize>();
    prize.chips += chips;
    // Zero would mean no deadline, so 0 becomes 1, a moment long past, and the call below mails
    // the prize at once.
    prize.mailAt = std::max(mailAt, 1);
    MailOverdueTournamentPrize(winner);
}

void MailOverdueTournamentPrize(Account& winner) {
    TournamentPrize& prize = winner.State<TournamentPrize>();
    if (prize.chips == 0 || prize.mailAt == 0 || winner.casino.now() < prize.mailAt) return;
    const BigInteger chips = std::exchange(prize.chips, 0);
    Deliver(winner, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_REWARD),
                     .sender = Mailbox::kHouse,
                     .senderName = Mailbox::kHouseName,
                     .text = "[b]Tournament Prize![/b] Here are the [ffd040]" + PrizeDigits(chips) +
                             "[-] chips that you won in a slot tournament.",
                     .reward = chips});
}

}  // namespace standin
