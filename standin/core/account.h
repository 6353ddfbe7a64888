#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/big_integer.h"
#include "platform/core/enum_names.h"
#include "platform/core/json_record.h"
#include "standin/core/events.h"

namespace standin {

class Casino;

NAMED_ENUM(Currency, int, Chips, Gems, Comps);

struct LedgerEntry {
    Currency currency;
    BigInteger amount;  // negative for what was paid
    std::string reason;

    bool operator==(const LedgerEntry&) const = default;
};

// One player, or one bot. It lives as long as the casino, and what changes is stored when the handler
// returns.
class Account {
public:
    Account(Casino& casino, int64_t usn) : casino(casino), usn(usn) {}
    Account(const Account&) = delete;

    // An area's own record of this account: a struct with a `kName` to store it under and JSON_FIELDS. Ask
    // again in every handler; a change through a reference that was kept may not be stored.
    template <JsonRecord T>
    T& State() {
        Stored& stored = states_[std::string(T::kName)];
        if (!stored.value) {
            const auto value = std::make_shared<T>(FromJson<T>(Load(T::kName)));
            stored = {value, [value] { return ToJson(*value); }, ToJson(*value)};
        }
        stored.isTouched = true;
        return *static_cast<T*>(stored.value.get());
    }

    // A reply or record about this account, to which every area has added its share through `Fills`.
    template <class Record>
    Record Describe() {
        Record record{};
        Raise(Describing<Record>{*this, record});
        return record;
    }

    BigInteger Balance(Currency currency = Currency::Chips);
    void Credit(Currency currency, const BigInteger& amount, std::string reason);
    // False, and nothing changes, when the balance does not cover the amount.
    [[nodiscard]] bool Debit(Currency currency, const BigInteger& amount, std::string reason);
    void SetBalance(Currency currency, const BigInteger& balance, std::string reason);

    // Every change of a balance, oldest first.
    std::vector<LedgerEntry> Ledger();

    // These belong to `Accounts`. `Save` writes what has changed inside a transaction; only once that has
    // been committed does `Saved` forget it, so that what a failed commit lost is written again next time.
    bool mayHaveChanged() const;
    void Save();
    void Saved();

    Casino& casino;
    const int64_t usn;

private:
    struct Stored {
        std::shared_ptr<void> value;
        std::function<Json()> write;
        Json saved;
        std::optional<Json> written{};
        bool isTouched = false;
    };

    Json Load(std::string_view name) const;
    void Book(LedgerEntry entry);

    std::map<std::string, Stored> states_;
    std::vector<LedgerEntry> unsavedEntries_;
};

// Raised on every change of a balance, once the wallet holds it.
struct BalanceChanged {
    Account& account;
    LedgerEntry entry;
};

}  // namespace standin
