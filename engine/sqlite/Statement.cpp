/*
 * Owns one prepared statement and the result code of its preparation. A failed prepare leaves no
 * statement: binds and resets then do nothing and a step returns the stored code, so checking the
 * step is enough. Columns are valid to read only after a step that gave a row.
 */
#include "engine/sqlite/Statement.h"

#include <sqlite3.h>

#include <utility>

namespace Engine::Sqlite {

Statement::Statement(sqlite3* rDb, const char* rSql, Use rUse) {
    mRc = sqlite3_prepare_v3(rDb, rSql, -1, rUse == Use::Again ? SQLITE_PREPARE_PERSISTENT : 0, &mStmt, nullptr);
    // SQLite reports a text of only whitespace or comments as prepared with no statement.
    if (mRc == SQLITE_OK && !mStmt) mRc = SQLITE_MISUSE;
}

Statement::~Statement() { sqlite3_finalize(mStmt); }

// The source keeps no statement and SQLITE_MISUSE, so stepping it reports an error.
Statement::Statement(Statement&& rOther) noexcept
    : mStmt(std::exchange(rOther.mStmt, nullptr)), mRc(std::exchange(rOther.mRc, SQLITE_MISUSE)) {}

Statement& Statement::operator=(Statement&& rOther) noexcept {
    if (this != &rOther) {
        sqlite3_finalize(mStmt);
        mStmt = std::exchange(rOther.mStmt, nullptr);
        mRc = std::exchange(rOther.mRc, SQLITE_MISUSE);
    }
    return *this;
}

Statement& Statement::Bind(int rIndex, std::string_view rText) {
    // An empty string_view may carry a null pointer, which SQLite would bind as NULL.
    if (mStmt) sqlite3_bind_text(mStmt, rIndex, rText.data() ? rText.data() : "", int(rText.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::Bind(int rIndex, int64_t rValue) {
    if (mStmt) sqlite3_bind_int64(mStmt, rIndex, rValue);
    return *this;
}

int Statement::Step() { return mStmt ? sqlite3_step(mStmt) : mRc; }

int Statement::Run() {
    int rc = Step();
    // This clears the bindings too, so parameters must be bound again before the next run.
    Reset();
    return rc;
}

void Statement::Reset() {
    if (!mStmt) return;
    sqlite3_reset(mStmt);
    sqlite3_clear_bindings(mStmt);
}

std::string Statement::Text(int rColumn) const {
    const unsigned char* t = sqlite3_column_text(mStmt, rColumn);
    // The length is asked for after the text call, which may convert the value; it keeps embedded
    // zeros. NULL becomes an empty string.
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(mStmt, rColumn)))
             : std::string();
}

int Statement::Int(int rColumn) const { return sqlite3_column_int(mStmt, rColumn); }

}  // namespace Engine::Sqlite
