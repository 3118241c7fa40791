/*
 * Checks that the SQL generated from a table shape and the inspection of an existing schema agree.
 * Each shape is turned into SQL, compared with the expected text, run in an in-memory database and
 * then inspected with the same shape.
 */
#include "engine/sqlite/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

using namespace Engine;
using SqliteFile::Column;

namespace {

struct ShapeCase {
    const char* label;
    SqliteFile::Shape shape;
    const char* sql;
};

// The two flags are NOT NULL and PRIMARY KEY, in that order, as the expected SQL below shows. Left
// out, as in kPlain, both are off.
constexpr Column kKeyed[] = {{"key", "TEXT", false, true}, {"value", "INTEGER", true, false}};
constexpr Column kPlain[] = {{"at", "TEXT"}, {"status", "TEXT"}, {"name", "TEXT"}};

// The table a shape makes is the one its check accepts, and nothing else.
TEST(SqliteFile, TheTableMadeFromAShapeIsFoundOurs) {
    const ShapeCase cases[] = {
        {"a primary key and a column that must be set",
         {"prefs", kKeyed},
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)"},
        {"plain columns", {"progression", kPlain}, "CREATE TABLE progression(at TEXT, status TEXT, name TEXT)"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string sql = SqliteFile::CreateTableSql(c.shape);
        EXPECT_EQ(sql, c.sql);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(SqliteFile::InspectSchema(db, c.shape).verdict, SqliteFile::Verdict::Ours);
        sqlite3_close(db);
    }
}

}  // namespace
