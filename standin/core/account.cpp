/*
 * Keeps one account's balances, ledger and named state records, and writes them to the database.
 * Credit, Debit and SetBalance all end in Book, which changes the wallet, queues a ledger entry
 * and tells the listeners. Nothing reaches the database until Save, and what is pending is dropped
 * only by Saved, so the two must be called in that order with the commit between them.
 */
#include "standin/core/account.h"

#include "standin/core/casino.h"

namespace standin {
namespace {

struct Wallet {
    static constexpr std::string_view kName = "wallet";
    BigInteger chips, gems, comps;
    JSON_FIELDS(chips, gems, comps)

    BigInteger& operator[](Currency currency) {
        // Whatever is neither chips nor gems lands in comps, so a new currency needs its own case
        // here.
        return currency == Currency::Chips ? chips : currency == Currency::Gems ? gems : comps;
    }
};

void RequireNotNegative(const BigInteger& amount, std::string_view reason) {
    if (amount < 0) throw Fault(fmt::format("Negative amount {} for {}", amount.ToString(), reason));
}

}  // namespace

BigInteger Account::Balance(Currency currency) {
    return State<Wallet>()[currency];
}

void Account::Credit(Currency currency, const BigInteger& amount, std::string reason) {
    RequireNotNegative(amount, reason);
    Book({currency, amount, std::move(reason)});
}

bool Account::Debit(Currency currency, const BigInteger& amount, std::string reason) {
    RequireNotNegative(amount, reason);
    if (amount > Balance(currency)) return false;
    Book({currency, -amount, std::move(reason)});
    return true;
}

// Books the difference, so the ledger still adds up: going from 100 to 40 books -60, and setting
// the present balance books nothing.
void Account::SetBalance(Currency currency, const BigInteger& balance, std::string reason) {
    RequireNotNegative(balance, reason);
    Book({currency, balance - Balance(currency), std::move(reason)});
}

void Account::Book(LedgerEntry entry) {
    if (entry.amount.isZero()) return;
    State<Wallet>()[entry.currency] += entry.amount;
    unsavedEntries_.push_back(std::move(entry));
    // The event holds its own copy of the entry, so a listener may book again even though that can
    // move the queue's elements.
    Raise(BalanceChanged{*this, unsavedEntries_.back()});
}

std::vector<LedgerEntry> Account::Ledger() {
    std::vector<LedgerEntry> entries;
    for (const SqlRow& row : casino.database.Query(
             "SELECT currency, amount, reason FROM ledger WHERE usn = ? ORDER BY id", {usn})) {
        entries.push_back({ParseEnum<Currency>(row[0].AsString()).value(),
                           BigInteger::Parse(row[1].AsString()), row[2].AsString()});
    }
    // Unsaved entries are newer than the stored rows, so appending them keeps the order.
    entries.insert(entries.end(), unsavedEntries_.begin(), unsavedEntries_.end());
    return entries;
}

Json Account::Load(std::string_view name) const {
    const auto rows =
        casino.database.Query("SELECT json FROM states WHERE usn = ? AND name = ?", {usn, name});
    return rows.empty() ? Json() : Json::Parse(rows[0][0].AsString(), name);
}

// May say yes for a record that was only read, since State marks what it hands out; Save then
// compares the contents.
bool Account::mayHaveChanged() const {
    return !unsavedEntries_.empty() ||
           std::ranges::any_of(states_, [](const auto& state) { return state.second.isTouched; });
}

void Account::Save() {
    for (auto& [name, stored] : states_) {
        // Clears what a failed commit left behind. Otherwise a record since changed back to its
        // saved form would be skipped below, and Saved would take the lost text for the stored
        // one.
        stored.written.reset();
        if (!stored.isTouched) continue;
        Json json = stored.write();
        // A new record starts with its defaults as the saved form, so it gets no row until
        // something differs.
        if (json == stored.saved) continue;
        casino.database.Execute("REPLACE INTO states VALUES (?, ?, ?)", {usn, name, json.Dump()});
        stored.written = std::move(json);
    }
    for (const LedgerEntry& entry : unsavedEntries_) {
        casino.database.Execute(
            "INSERT INTO ledger (usn, time, currency, amount, reason) VALUES (?, ?, ?, ?, ?)",
            {usn, casino.now(), EnumName(entry.currency), entry.amount.ToString(), entry.reason});
    }
}

void Account::Saved() {
    for (auto& [name, stored] : states_) {
        stored.isTouched = false;
        if (stored.written) stored.saved = *std::exchange(stored.written, std::nullopt);
    }
    unsavedEntries_.clear();
}

}  // namespace standin
