#pragma once

#include <map>
#include <vector>

#include "standin/core/account.h"

namespace standin {

// One way into an account. The first three kinds are the protocol's platform types.
struct Credential {
    enum class Kind { Device, Facebook, Apple, Bot };

    Kind kind;
    std::string id;
};

// All accounts, each read from the database on first use.
class Accounts {
public:
    explicit Accounts(Casino& casino);

    // Null when there is no such account.
    Account* Find(int64_t usn);
    Account* Find(const Credential& credential);
    // Oldest first.
    std::vector<Account*> All();

    Account& Create(const Credential& credential);
    Account& FindOrCreate(const Credential& credential);
    void AddCredential(Account& account, const Credential& credential);

    // Stores all that has changed, or nothing.
    void Save();

private:
    Casino& casino_;
    std::map<int64_t, Account> loaded_;
};

}  // namespace standin
