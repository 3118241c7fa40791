// OneShotStatement: an SQLite statement run once (schema checks, listing, transaction control),
// finalised when it goes out of scope. Internal to engine/prefs. Depends on: SQLite3.
#pragma once

#include <sqlite3.h>

#include <string>

namespace Engine::PrefsDetail {

class OneShotStatement {
public:
    OneShotStatement(sqlite3* rDb, const char* rSql) { mRc = sqlite3_prepare_v2(rDb, rSql, -1, &mStmt, nullptr); }
    ~OneShotStatement() { sqlite3_finalize(mStmt); }
    OneShotStatement(const OneShotStatement&) = delete;
    OneShotStatement& operator=(const OneShotStatement&) = delete;
    // SQLITE_ROW, SQLITE_DONE or an error code (also a failed prepare).
    int Step() { return mRc == SQLITE_OK ? sqlite3_step(mStmt) : mRc; }
    std::string Text(int rColumn) const {
        const unsigned char* t = sqlite3_column_text(mStmt, rColumn);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }
    int Int(int rColumn) const { return sqlite3_column_int(mStmt, rColumn); }
    // The statement itself, for reading a column's type and raw value. Transient: do not store.
    sqlite3_stmt* Handle() const { return mStmt; }

private:
    sqlite3_stmt* mStmt = nullptr;
    int mRc;
};

}  // namespace Engine::PrefsDetail
