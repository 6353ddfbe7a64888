/*
 * Each get, set and delete goes through one `Store`, which holds the settings in a map and repeats
 * each change in an SQLite table. `Store::Current` loads the file through `ReadBack` at first use,
 * after `Reread`, and when the data folder has changed. If the file cannot be loaded, the map
 * carries on alone.
 */
#include "platform/io/stored_settings.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/core/console.h"
#include "platform/core/immortal.h"
#include "platform/io/app_paths.h"
#include "platform/io/database.h"

namespace StoredSettings {
namespace {

constexpr std::string_view kFileName = "settings.db";
// `ReadBack` compares the schema in the file with this very text, so changing even a space makes
// it turn down existing files. `value` has no declared type, so SQLite keeps 1.0 as a real number;
// a numeric column would turn it into an integer, which `GetFloat` does not accept.
constexpr std::string_view kTable = "settings (key TEXT PRIMARY KEY NOT NULL, value)";

// Reads come from memory; changes go to the file as well.
class Store {
public:
    // The store of the present data folder.
    static Store& Current() {
        Store& store = Immortal<Store>();
        // A new or forgotten store has an empty `folder_`, so this test also brings about the
        // first load.
        if (auto folder = AppPaths::dataFolder(); folder != store.folder_) store.Load(std::move(folder));
        return store;
    }

    const SqlValue* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, const SqlValue& value) {
        // Memory comes first, so the value can be read back even if the write fails.
        values_[std::string(key)] = value;
        Write("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", {key, value});
    }

    void Delete(std::string_view key) {
        values_.erase(std::string(key));
        Write("DELETE FROM settings WHERE key = ?", {key});
    }

    void DeleteAll() {
        values_.clear();
        Write("DELETE FROM settings", {});
    }

    void Forget() { *this = Store(); }

private:
    void Load(std::filesystem::path folder) {
        *this = Store();
        // Set before the file is tried, so that a bad file is not opened again at each call.
        // `database_` then stays empty, and `Write` skips the file.
        folder_ = std::move(folder);
        try {
            File file = ReadBack(folder_ / kFileName);
            values_ = std::move(file.values);
            database_ = std::move(file.database);
        } catch (const FileError& error) {
            Report(error);
        }
    }

    // The file stays open after a failure: a full disk or another process's lock may pass.
    void Write(std::string_view sql, std::initializer_list<SqlValue> parameters) {
        try {
            if (database_) database_->Execute(sql, parameters);
        } catch (const FileError& error) {
            Report(error);
        }
    }

    void Report(const FileError& error) {
        if (std::exchange(reported_, true)) return;
        Console::Error(std::string("Settings cannot be stored, and last for this run only. ") + error.what());
    }

    std::filesystem::path folder_;
    std::optional<Database> database_;
    Values values_;
    bool reported_ = false;
};

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    const SqlValue* value = Store::Current().Find(key);
    return value && value->isString() ? value->AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const SqlValue* value = Store::Current().Find(key);
    return value && value->isInteger() ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const SqlValue* value = Store::Current().Find(key);
    return value && value->isDouble() ? static_cast<float>(value->AsDouble()) : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Store::Current().Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Store::Current().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Store::Current().Set(key, value);
}

bool HasKey(std::string_view key) {
    return Store::Current().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store::Current().Delete(key);
}

void DeleteAll() {
    Store::Current().DeleteAll();
}

void Reread() {
    // Goes round `Current`, which could load the file just to have it forgotten.
    Immortal<Store>().Forget();
}

File ReadBack(const std::filesystem::path& file) {
    // Anything beside the one table, such as a trigger that undoes each write or a view that never ends, is
    // damage or another program's: such a file is not ours to read or to change.
    const auto inspect = [&](Database& database) {
        const std::vector<SqlRow> schema = database.Query("SELECT type, name, sql FROM sqlite_schema");
        // A new file has nothing in it yet; its table is created below.
        if (schema.empty()) return;
        // SQLite makes the index itself for the text primary key and records no SQL for it. The
        // two rows may come in either order.
        const std::vector<SqlRow> ours = {{"table", "settings", "CREATE TABLE " + std::string(kTable)},
                                          {"index", "sqlite_autoindex_settings_1", nullptr}};
        if (schema.size() != ours.size() || !std::ranges::is_permutation(schema, ours))
            throw FileError(file, "it holds more or other than the settings table");
    };
    File read{.database = Database::Open(file, inspect), .values = {}};
    read.database.Execute("CREATE TABLE IF NOT EXISTS " + std::string(kTable));
    // A text column still keeps a blob as a blob; the cast turns such a key into text.
    for (const SqlRow& row : read.database.Query("SELECT CAST(key AS TEXT), value FROM settings")) {
        if (row[0].isNull()) throw FileError(file, "a setting has no name");
        read.values[row[0].AsString()] = row[1];
    }
    return read;
}

}  // namespace StoredSettings
