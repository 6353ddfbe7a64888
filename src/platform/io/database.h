#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/io/files.h"

// A parameter or a cell. Reading it as another type than it holds throws a Fault; an integer also reads as a
// double.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    template <std::integral T>
    SqlValue(T value) : value_(static_cast<int64_t>(value)) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}
    SqlValue(Bytes value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }

    int AsInt() const { return static_cast<int>(AsInt64()); }
    int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Bytes& AsBytes() const;

    bool operator==(const SqlValue&) const = default;

private:
    std::variant<std::monostate, int64_t, double, std::string, Bytes> value_;
};

using SqlRow = std::vector<SqlValue>;

// An SQLite database. A finished statement survives the death of the process. Failures throw a FileError.
// A file is opened defensively: its schema cannot be written to directly, and its views and triggers run no
// function that has effects outside them.
//
//     for (const SqlRow& row : database.Query("SELECT name FROM players WHERE level > ?", {10})) ...
class Database {
public:
    // Creates the file and its folders when they are missing. `inspect`, when given, sees the file before
    // anything is written to it, and refuses it, untouched, by throwing.
    static Database Open(const std::filesystem::path& file,
                         const std::function<void(Database&)>& inspect = nullptr);
    static Database InMemory();

    // One statement; returns how many rows an insert, update or delete changed.
    int Execute(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    std::vector<SqlRow> Query(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    // Any number of statements without parameters, such as a schema.
    void ExecuteScript(const std::string& sql);

    // Undoes all that `work` did if it throws. May be nested.
    void Transaction(const std::function<void()>& work);
    int64_t lastInsertId() const;

private:
    struct Connection;
    Database(const std::filesystem::path& file, const std::function<void(Database&)>& inspect);

    std::shared_ptr<Connection> connection_;
};
