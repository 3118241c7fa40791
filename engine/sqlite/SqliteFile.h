// SqliteFile: the checks that keep a one-table SQLite file of ours (the preference store, the
// analytics events) from being written over when it is damaged or another program's, and the
// move aside of such a file. Depends on: SQLite3, fmt, engine/sqlite (Statement).
//
// The header is read before SQLite opens the file, because SQLite discards a -wal it finds beside
// a file it cannot read, and what sits beside a bad file must go aside with it untouched.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine::SqliteFile {

enum class Verdict {
    Ours,       // the expected table, nothing else, and the file reads soundly
    Empty,      // no file, an empty file or a database with no tables: a fresh one may be made
    Foreign,    // not SQLite, damaged, or another schema: never ours to write
    CannotUse,  // it cannot be read (permissions, a lock); says nothing about the file itself
};

struct Check {
    Verdict verdict;
    std::string why;  // for Foreign and CannotUse: what was found, for the error line
};

struct Column {
    std::string_view name;
    std::string_view type;  // compared without regard to case
    bool notNull = false;
    bool primaryKey = false;
};

// The one table the file must hold (SQLite's own index for its primary key aside).
struct Shape {
    std::string_view table;
    std::span<const Column> columns;
};

// The CREATE TABLE statement that makes rShape's table, which InspectSchema then finds Ours.
std::string CreateTableSql(const Shape& rShape);
// Looks at the first 16 bytes only: no SQLite connection touches the file.
Check InspectHeader(const std::filesystem::path& rPath);
// Reads the schema of the open connection rDb and runs SQLite's quick check over every page.
Check InspectSchema(sqlite3* rDb, const Shape& rShape);
// True for the result codes that mean the file is not a sound database (NOTADB, CORRUPT).
bool IsDamage(int rCode);
// Renames rPath, with its -wal, -shm and -journal, to "<rPath>.corrupt-<UTC time>" (a number
// added when that name is taken). The new path, or an empty one with rError set.
std::filesystem::path MoveAside(const std::filesystem::path& rPath, std::string& rError);
// rPath as an SQLite URI with immutable=1: read with no -shm, for a folder that cannot be written.
std::string ImmutableUri(const std::filesystem::path& rPath);
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace Engine::SqliteFile
