/*
 * Marks a gift as due when a player logs in a week or more after the last login, tells the client
 * so in the login reply, and pays it on request. NoteReturn has to run before the reply is filled,
 * which LogInToLobby ensures by raising LoggedIn first.
 */
#include "standin/account/welcome_back.h"

#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "standin/account/exp_boost.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int32_t kAwayLongEnough = 7 * 86'400;
constexpr int64_t kWelcomeBackChips = 3'000'000;
constexpr int64_t kWelcomeBackGems = 20;

void NoteReturn(const LoggedIn& event) {
    WelcomeBack& state = event.account.State<WelcomeBack>();
    const int32_t now = event.account.casino.now();
    // A lastLogin of 0 means no login yet, so a first login is no return. Exactly 604,800 seconds
    // is enough. The flag is not cleared here, so an untaken gift outlasts later logins.
    if (state.lastLogin != 0 && now - state.lastLogin >= kAwayLongEnough) state.isGiftDue = true;
    state.lastLogin = now;
}

void FillLoginOfWelcomeBack(Account& account, CLLSLoginAck& reply) {
    reply.m_byIsWelcome = account.State<WelcomeBack>().isGiftDue ? 1 : 0;
}

CLLSGetWelcomeBonusAck GiveGift(Session& session) {
    Account& account = session.account();
    // Reads and clears the flag in one step, so a second request is refused.
    if (!std::exchange(account.State<WelcomeBack>().isGiftDue, false))
        return Refusal<CLLSGetWelcomeBonusAck>(
            CLLSGetWelcomeBonusAck::ResultType::RET_GET_WELCOME_BONUS_ERR_GET_ALREADY);
    account.Credit(Currency::Chips, kWelcomeBackChips, "welcome back");
    account.Credit(Currency::Gems, kWelcomeBackGems, "welcome back");
    CLLSGetWelcomeBonusAck reply;
    reply.m_cash = std::to_string(kWelcomeBackChips);
    reply.m_gem = kWelcomeBackGems;
    // The boost's end is only reported; the gift does not extend it.
    reply.boost_time = account.State<ExpBoost>().until;
    return reply;
}

const Handlers kWelcomeBackHandlers{
    When<LoggedIn>(NoteReturn),
    Fills<CLLSLoginAck>(FillLoginOfWelcomeBack),
    On<CLLSGetWelcomeBonusReq>(GiveGift),
};

}  // namespace
}  // namespace standin
