/*
 * Walks a table's rows past the column names, passing on those the rule admits, and reads big
 * amounts from cell text.
 */
#include "model/tables/table_row.h"

#include "platform/core/format.h"

BigInteger TableRow::Amount(int column) const {
    const std::string digits = Text(column);
    return digits.empty() ? 0 : BigInteger::Parse(digits);
}

void ForEachRow(const Json& table, RowRule rule, const std::function<void(const TableRow&)>& read) {
    const Json::Items& rows = table.items();
    // A table that is empty or holds only the names reads nothing.
    for (int number = 1; number < std::ssize(rows); ++number) {
        try {
            const TableRow row(rows[number], number);
            if (rule == RowRule::UntilNull && row.cell(0).isNull()) return;
            if (rule == RowRule::SkipEmpty && row.Text(0).empty()) continue;
            if (rule == RowRule::SkipZero && row.Int(0) == 0) continue;
            read(row);
        } catch (const Fault& fault) {
            // Readers can throw without knowing their row; the number is put in front here.
            throw Fault(Format("row {0}: {1}", number, fault.what()));
        }
    }
}
