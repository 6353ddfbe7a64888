#pragma once

#include <functional>
#include <vector>

#include "platform/core/immortal.h"

namespace standin {

class Account;
class Casino;
class Session;

// An event is any struct. Areas hear of it through `When<Event>`, in no order that they may rely on.
template <class Event>
struct Listeners : std::vector<std::function<void(const Event&)>> {};

template <class Event>
void Raise(const Event& event) {
    for (const auto& listener : Immortal<Listeners<Event>>()) listener(event);
}

struct AccountCreated {
    Account& account;
};

// Tests and bots start from accounts that have been played for a while.
struct AccountSeasoned {
    Account& account;
    int gender =
        0;  // of the avatar and the couple rooms' profile, 1 a man, 2 a woman; 0 leaves it to the usn
};

struct SessionOpened {
    Session& session;
};

// To the lobby server, before the reply is made.
struct LoggedIn {
    Account& account;
};

// The session still knows its account.
struct LoggingOut {
    Session& session;
};

// The servers are about to stop: what they hold only in memory, such as a table's open round, ends with them.
struct ServersStopping {
    Casino& casino;
};

// Raised by `Account::Describe`, and heard through `Fills<Record>`.
template <class Record>
struct Describing {
    Account& account;
    Record& record;
};

}  // namespace standin
