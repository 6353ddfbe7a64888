/*
 * Lets a developer bring about rare results at the machines by typing a line. Most commands only
 * queue something for later play: a wish for a spin, or the grade of a jackpot, each in a queue of
 * its own on the account. Chips are credited at once. The text that comes back is the answer to
 * show, and no text means that the line was not taken as a command.
 */
#include "standin/slot/test_commands.h"

#include "net/game/account.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "standin/core/casino.h"
#include "standin/slot/jackpot.h"
#include "standin/slot/wishes.h"

namespace standin {
namespace {

constexpr int kLowestJackpot = 1;
constexpr int kHighestJackpot = 5;

// Nothing here checks the machine, hence the hedged answer.
std::string Wish(Account& account, SpinWish wish, std::string_view what) {
    QueueWish(account, std::move(wish));
    return Format("Queued {0}, if this machine has any.", what);
}

std::string QueueJackpot(Account& account, int grade) {
    account.State<JackpotLuck>().queued.push_back(grade);
    return "Queued a jackpot.";
}

// Text that does not parse, zero and negative amounts are turned down before anything is credited.
// The notice carries the amount added, not the new balance.
std::string GiveChips(Session& session, std::string_view digits) {
    const std::optional<BigInteger> amount = BigInteger::TryParse(digits);
    if (!amount || *amount <= 0) return "That is no amount.";
    session.account().Credit(Currency::Chips, *amount, "test command");
    CLGSUpdateUserInfoNt notice;
    notice.m_usn = session.account().usn;
    notice.m_iAlterMoney = amount->ToString();
    notice.m_sReasonType = Common::MONEY_UPDATE_TYPE_CHEAT_COMMAND;
    session.Send(notice);
    return "Added the chips.";
}

// Wishes are taken one by one until none is left; the jackpots have to be cleared separately.
std::string DropQueued(Account& account) {
    while (TakeWish(account)) continue;
    account.State<JackpotLuck>().queued.clear();
    return "Dropped what was queued.";
}

}  // namespace

std::optional<std::string> ObeyTestCommand(Session& session, const std::string& line) {
    if (!session.casino.obeysTestCommands || !line.starts_with('@')) return std::nullopt;
    // The line starts with the separator, so the first word is empty and the command is the
    // second: "@money@500" gives "", "money" and "500". Only the money command reads what follows
    // its name.
    const std::vector<std::string> words = Split(line, '@');
    const std::string& command = words[1];
    Account& account = session.account();

    if (command == "free" || command == "addfree") return Wish(account, FreeSpins(), "free spins");
    if (command == "bonus") return Wish(account, Bonus(), "a bonus");
    if (command == "bonusextend") return Wish(account, ExtendBonus(), "the other bonus");
    if (command == "highreel") return Wish(account, WinOf(5), "a big win");
    if (command == "allwin") return Wish(account, WinOf(20), "a win of the top tier");
    if (command == "jackpotbonus") return QueueJackpot(account, kLowestJackpot);
    if (command == "jackpot") return QueueJackpot(account, kHighestJackpot);
    // The amount is the last word, so "@money" alone passes its own name as the amount and is
    // turned down.
    if (command == "money") return GiveChips(session, words.back());
    if (command == "delete") return DropQueued(account);
    if (command == "respin") return "No machine has respins.";
    // An unknown command is treated like an ordinary line.
    return std::nullopt;
}

}  // namespace standin
