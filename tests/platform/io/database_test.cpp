/*
 * Checks, on databases held in memory, that bound values come back unchanged and that a failed
 * inner transaction leaves the outer one's work in place.
 */
#include "platform/io/database.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<SqlRow>;

TEST(DatabaseTest, ParametersAreDataAndKeepTheirType) {
    Database database = Database::InMemory();
    database.Execute("CREATE TABLE things (value)");
    // Covers null, the largest 64-bit integer, a real, empty text, text that looks like SQL, and
    // blobs that are empty or contain a zero byte.
    const SqlValue values[] = {nullptr, INT64_MAX,    0.5, "", "'); DROP TABLE things; --",
                               Bytes(), Bytes{0, 255}};
    for (const SqlValue& value : values) {
        EXPECT_EQ(database.Execute("INSERT INTO things VALUES (?)", {value}), 1);
        EXPECT_EQ(database.Query("SELECT value FROM things WHERE rowid = ?", {database.lastInsertId()}),
                  Rows{{value}});
    }
    // Bad syntax, an unbound parameter, two statements at once and a blank statement.
    for (const char* sql : {"SELEC 1", "SELECT ?", "SELECT 1; SELECT 2", " "}) {
        EXPECT_THROW(database.Query(sql), FileError) << sql;
    }
}

TEST(DatabaseTest, AFailedTransactionUndoesOnlyItsOwnWork) {
    Database database = Database::InMemory();
    database.Execute("CREATE TABLE ids (id UNIQUE)");
    const auto insert = [&](int id) { database.Execute("INSERT INTO ids VALUES (?)", {id}); };
    // The 2 goes in before the duplicate 1 fails, so there is work to undo.
    const auto insertWithDuplicate = [&] {
        insert(2);
        insert(1);
    };
    database.Transaction([&] {
        insert(1);
        EXPECT_THROW(database.Transaction(insertWithDuplicate), FileError);
    });
    EXPECT_EQ(database.Query("SELECT id FROM ids"), Rows{{1}});
}

}  // namespace
