#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/tables/json_util.h"
#include "platform/core/big_integer.h"

// The cells of a row, by position. A cell that is missing, or is not the number asked for, throws a Fault.
class TableRow {
public:
    TableRow(const Json& cells, int number) : cells_(cells), number_(number) {}

    // Rows count from 1, after the column names.
    int number() const { return number_; }
    int size() const { return cells_.size(); }
    const Json& cell(int column) const { return cells_.at(column); }

    int Int(int column) const { return JsonUtil::get_int(cell(column)); }
    int64_t Long(int column) const { return JsonUtil::get_long(cell(column)); }
    uint8_t Byte(int column) const { return static_cast<uint8_t>(Int(column)); }
    float Float(int column) const { return JsonUtil::get_float(cell(column)); }
    bool Bool(int column) const { return JsonUtil::get_bool(cell(column)); }
    bool Flag(int column) const { return Int(column) > 0; }
    std::string Text(int column) const { return JsonUtil::get_string(cell(column)).value_or(""); }
    // Of any size; an empty cell is 0.
    BigInteger Amount(int column) const;

private:
    Json cells_;
    int number_;
};

// Which rows count, judged by their first cell.
enum class RowRule { All, UntilNull, SkipEmpty, SkipZero };

// Walks a table whose first row holds the column names. A Fault names the row in which it arose.
void ForEachRow(const Json& table, RowRule rule, const std::function<void(const TableRow&)>& read);
