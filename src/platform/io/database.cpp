/*
 * Runs SQL through one SQLite connection and converts values between SqlValue and SQLite's own
 * types. Query does the work for a single statement: it prepares, binds, steps to the end and
 * copies the cells, and Execute adds only the count of changes. ExecuteScript hands its text to
 * SQLite whole, and Transaction uses it to set savepoints. Copies of a Database share one
 * Connection, which turns bad result codes into FileErrors and closes the handle when the last
 * copy goes.
 */
#include "platform/io/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

template <class T, class Variant>
const T& Get(const Variant& variant, const char* expected) {
    if (const T* value = std::get_if<T>(&variant)) return *value;
    throw Fault(fmt::format("A database value is not {}", expected));
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (value.isNull()) return sqlite3_bind_null(statement, index);
    if (value.isInteger()) return sqlite3_bind_int64(statement, index, value.AsInt64());
    if (value.isDouble()) return sqlite3_bind_double(statement, index, value.AsDouble());
    if (value.isString()) {
        const std::string& text = value.AsString();
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text. That holds
        // because Query finalizes the statement before the caller's parameters go away.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // An empty vector's null data would be stored as NULL.
    const Bytes& bytes = value.AsBytes();
    if (bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

SqlValue Cell(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    // Text is read as raw bytes too, so a NUL inside it survives. An empty blob comes as a null
    // pointer with length 0, which still makes a valid empty range.
    const auto* first = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
    const uint8_t* last = first + sqlite3_column_bytes(statement, column);
    return type == SQLITE_TEXT ? SqlValue(std::string(first, last)) : SqlValue(Bytes(first, last));
}

}  // namespace

int64_t SqlValue::AsInt64() const {
    return Get<int64_t>(value_, "an integer");
}

double SqlValue::AsDouble() const {
    // The conversion goes one way: a stored 3 reads as 3.0, but AsInt64 refuses a stored 3.0.
    return isInteger() ? static_cast<double>(AsInt64()) : Get<double>(value_, "a number");
}

const std::string& SqlValue::AsString() const {
    return Get<std::string>(value_, "a text");
}

const Bytes& SqlValue::AsBytes() const {
    return Get<Bytes>(value_, "a block of bytes");
}

struct Database::Connection {
    // SQLite will not close a handle that has unfinalized statements, so no statement may outlive
    // the call that prepared it.
    ~Connection() { sqlite3_close(handle); }

    // A finished step reports SQLITE_DONE, other calls SQLITE_OK. The message belongs to the
    // handle's latest call, so check a result before making another call.
    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_DONE) throw FileError(file, sqlite3_errmsg(handle));
    }

    std::filesystem::path file;
    sqlite3* handle = nullptr;
};

Database::Database(const std::filesystem::path& file, const std::function<void(Database&)>& inspect)
    : connection_(std::make_shared<Connection>()) {
    connection_->file = file;
    // SQLite usually sets the handle even when opening fails, so the message can be read from it
    // and the destructor still closes it.
    connection_->Check(sqlite3_open(file.c_str(), &connection_->handle));
    sqlite3_busy_timeout(connection_->handle, kBusyTimeoutMilliseconds);
    connection_->Check(sqlite3_db_config(connection_->handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr));
    connection_->Check(sqlite3_db_config(connection_->handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr));
    // This must come before the script below, because the switch to WAL is stored in the file. A
    // throw from here destroys the connection and so closes the file.
    if (inspect) inspect(*this);
    // With a write-ahead log a commit does not wait for the disk, so it fits inside a frame.
    ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

Database Database::Open(const std::filesystem::path& file, const std::function<void(Database&)>& inspect) {
    // A failure shows on opening, under the file's own name.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return Database(file, inspect);
}

Database Database::InMemory() {
    // SQLite's special name for a private database in memory. Calling the constructor directly
    // skips the making of folders.
    return Database(":memory:", nullptr);
}

int Database::Execute(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    Query(sql, parameters);
    // SQLite keeps this count from the latest insert, update or delete, so after another kind of
    // statement it is an older number.
    return sqlite3_changes(connection_->handle);
}

std::vector<SqlRow> Database::Query(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    connection_->Check(
        sqlite3_prepare_v2(connection_->handle, sql.data(), static_cast<int>(sql.size()), &prepared, &rest));
    const Statement statement(prepared, &sqlite3_finalize);
    // Only spaces and newlines may follow the first statement: "SELECT 1; " passes, "SELECT 1;
    // SELECT 2" does not. Text without a statement prepares to null. The parameter count is
    // compared because SQLite would quietly read an unbound parameter as NULL.
    if (!prepared || sql.find_first_not_of(" \n", rest - sql.data()) != std::string_view::npos ||
        sqlite3_bind_parameter_count(prepared) != static_cast<int>(parameters.size())) {
        throw FileError(connection_->file, fmt::format("\"{}\" is not one statement with {} parameters", sql,
                                                       parameters.size()));
    }
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const SqlValue& parameter : parameters) connection_->Check(Bind(prepared, ++index, parameter));

    std::vector<SqlRow> rows;
    int result;
    // All rows are copied out before returning, so a caller may run other statements while looping
    // over them. A statement without results goes straight to SQLITE_DONE and leaves the list
    // empty.
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(Cell(prepared, column));
    }
    connection_->Check(result);
    return rows;
}

void Database::ExecuteScript(const std::string& sql) {
    connection_->Check(sqlite3_exec(connection_->handle, sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Transaction(const std::function<void()>& work) {
    // Outside a transaction a savepoint opens one, and its release commits. Nested calls can share
    // the name because SQLite picks the most recent savepoint that bears it.
    ExecuteScript("SAVEPOINT work");
    try {
        work();
        ExecuteScript("RELEASE work");
    } catch (...) {
        // Unchecked, because SQLite has already rolled back after some errors.
        sqlite3_exec(connection_->handle, "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(connection_->handle);
}
