// Statement: one prepared SQLite statement, finalised when it goes out of scope. Outside values
// only ever reach the SQL as bound parameters (?1, ?2, ...), never as text spliced into it.
// Either run once (a schema check, a listing, BEGIN) or kept and run again (a store's get and
// set), when it is prepared as persistent. Depends on: SQLite3.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Sqlite {

class Statement {
public:
    enum class Use { Once, Again };

    Statement() = default;
    // Prepares rSql on rDb; a failed prepare shows as the error code of the first Step.
    Statement(sqlite3* rDb, const char* rSql, Use rUse = Use::Once);
    ~Statement();
    Statement(Statement&& rOther) noexcept;
    Statement& operator=(Statement&& rOther) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_OK when prepared, else the error of the prepare.
    int PrepareCode() const { return mRc; }
    bool IsPrepared() const { return mStmt != nullptr; }

    // Binds parameter rIndex (from 1). The text is copied, so it may go before the step.
    Statement& Bind(int rIndex, std::string_view rText);
    Statement& Bind(int rIndex, int64_t rValue);
    Statement& Bind(int rIndex, int32_t rValue) { return Bind(rIndex, int64_t(rValue)); }
    // SQLITE_ROW, SQLITE_DONE or an error code (also a failed prepare).
    int Step();
    // Steps once and resets: for a statement whose rows are not read. SQLITE_DONE on success.
    int Run();
    // Ready to step again from the start, with its parameters cleared.
    void Reset();

    std::string Text(int rColumn) const;
    int Int(int rColumn) const;
    // The statement itself, for reading a column's type and raw value. Transient: do not store.
    sqlite3_stmt* Handle() const { return mStmt; }

private:
    sqlite3_stmt* mStmt = nullptr;
    int mRc = 0;
};

}  // namespace Engine::Sqlite
