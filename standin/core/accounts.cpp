/*
 * Finds, creates and stores accounts, holding each one in memory from its first use. A credential
 * leads through its digest to a user number, and the number to the one Account object for it.
 * Create stores a new account in a transaction of its own, while Save covers all the loaded ones
 * in a single transaction.
 */
#include "standin/core/accounts.h"

#include "platform/core/digest.h"
#include "standin/core/casino.h"

namespace standin {
namespace {

// The client treats low user numbers as accounts from before its rules changed.
constexpr int64_t kFirstUsn = 100'001;

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (usn INTEGER PRIMARY KEY, created INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS credentials (digest TEXT PRIMARY KEY, usn INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS states (usn INTEGER, name TEXT, json TEXT NOT NULL, PRIMARY KEY (usn, name));
    CREATE TABLE IF NOT EXISTS ledger (
        id INTEGER PRIMARY KEY, usn INTEGER, time INTEGER, currency TEXT, amount TEXT, reason TEXT);
)";

// A device's id is a guest's password, so it is not stored as it is.
std::string Digest(const Credential& credential) {
    // The kind is part of the digest, so the same id under two kinds makes two credentials: device
    // id 42 is hashed as "0:42", the Facebook one as "1:42".
    return Hash128::Of(fmt::format("{}:{}", static_cast<int>(credential.kind), credential.id)).ToString();
}

}  // namespace

Accounts::Accounts(Casino& casino) : casino_(casino) {
    casino.database.ExecuteScript(kSchema);
}

Account* Accounts::Find(int64_t usn) {
    if (!loaded_.contains(usn) &&
        casino_.database.Query("SELECT 1 FROM accounts WHERE usn = ?", {usn}).empty())
        return nullptr;
    // Map nodes do not move, so the pointer stays good while other accounts are loaded. An account
    // that is already loaded is returned as it is.
    return &loaded_.try_emplace(usn, casino_, usn).first->second;
}

Account* Accounts::Find(const Credential& credential) {
    const auto rows =
        casino_.database.Query("SELECT usn FROM credentials WHERE digest = ?", {Digest(credential)});
    return rows.empty() ? nullptr : Find(rows[0][0].AsInt64());
}

// Loads every account, and they stay loaded afterwards.
std::vector<Account*> Accounts::All() {
    std::vector<Account*> all;
    for (const auto& row : casino_.database.Query("SELECT usn FROM accounts ORDER BY usn"))
        all.push_back(Find(row[0].AsInt64()));
    return all;
}

Account& Accounts::Create(const Credential& credential) {
    Account* account = nullptr;
    try {
        casino_.database.Transaction([&] {
            // The first account gets 100001, since max() over an empty table is null, and the next
            // one 100002.
            casino_.database.Execute("INSERT INTO accounts SELECT coalesce(max(usn) + 1, ?), ? FROM accounts",
                                     {kFirstUsn, casino_.now()});
            account = Find(casino_.database.lastInsertId());
            AddCredential(*account, credential);
            // Listeners see an account that already has its row and credential, and what they
            // change in it is saved in the same transaction.
            Raise(AccountCreated{*account});
            account->Save();
        });
    } catch (...) {
        // The number goes to the next account that is made.
        if (account) loaded_.erase(account->usn);
        throw;
    }
    // Comes after the commit, so that pending changes are not forgotten before they are stored.
    account->Saved();
    return *account;
}

Account& Accounts::FindOrCreate(const Credential& credential) {
    Account* account = Find(credential);
    return account ? *account : Create(credential);
}

void Accounts::AddCredential(Account& account, const Credential& credential) {
    // The digest is the primary key, so one credential cannot lead to two accounts.
    casino_.database.Execute("INSERT INTO credentials VALUES (?, ?)", {Digest(credential), account.usn});
}

void Accounts::Save() {
    // Spares a transaction after work that touched no account.
    if (std::ranges::none_of(loaded_, [](const auto& entry) { return entry.second.mayHaveChanged(); }))
        return;
    casino_.database.Transaction([this] {
        for (auto& [usn, account] : loaded_) account.Save();
    });
    for (auto& [usn, account] : loaded_) account.Saved();
}

}  // namespace standin
