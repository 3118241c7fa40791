#include "engine/sqlite/Connection.h"

#include "engine/sqlite/SqliteFile.h"
#include "engine/sqlite/Statement.h"

#include <sqlite3.h>

#include <unistd.h>

namespace Engine::Sqlite {

// SQLite's own busy wait sleeps 1, 2, 5, 10 ms and more between tries: a lock that another
// connection holds for the fraction of a millisecond one disk sync takes would cost the frame
// several milliseconds. We try again in short steps instead, for as long in all.
int Connection::WaitInShortSteps(void*, int rTries) {
    constexpr int kStepUs = 100;
    // rTries starts at 0 for each lock waited on. The limit is 1000 * 1000 / 100 = 10000, so tries
    // 0 to 9999 sleep and the next returns 0, which makes SQLite give up with a busy error.
    if (rTries >= kBusyTimeoutMs * 1000 / kStepUs) return 0;
    usleep(kStepUs);
    return 1;
}

bool Connection::Open(const std::filesystem::path& rFile, Mode rMode, std::string& rError) {
    Close();
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = rFile.string();
    switch (rMode) {
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::Existing:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Mode::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = SqliteFile::ImmutableUri(rFile);
            break;
    }
    int rc = sqlite3_open_v2(name.c_str(), &mDb, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the detailed message and must
        // be closed too.
        rError = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(mDb, 1);
    sqlite3_busy_handler(mDb, &WaitInShortSteps, nullptr);
    return true;
}

bool Connection::OpenMemory(std::string& rError) {
    Close();
    int rc =
        sqlite3_open_v2(":memory:", &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        rError = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(mDb, 1);
    return true;
}

void Connection::Close() {
    // The v2 form tolerates unfinalised statements: the connection is then freed when the last of
    // them is finalised.
    if (mDb) sqlite3_close_v2(mDb);
    mDb = nullptr;
}

bool Connection::Exec(const char* rSql, std::string& rError) {
    char* message = nullptr;
    if (sqlite3_exec(mDb, rSql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    rError = message ? message : sqlite3_errmsg(mDb);
    // SQLite allocated the message, so its own free must release it; null is accepted.
    sqlite3_free(message);
    return false;
}

bool Connection::Exec(const char* rSql) {
    std::string ignored;
    return Exec(rSql, ignored);
}

bool Connection::UseWal(std::string& rError) {
    {
        Statement q(mDb, "PRAGMA journal_mode=WAL");
        if (q.Step() != SQLITE_ROW) {
            rError = ErrorText();
            return false;
        }
        // SQLite answers a refused switch with an ordinary row naming the mode still in force, so
        // only comparing the text reveals it.
        if (std::string mode = q.Text(0); !SqliteFile::EqualsNoCase(mode, "wal")) {
            rError = "the file cannot be put in WAL mode (it stays in " + mode + " mode)";
            return false;
        }
    }
    return Exec("PRAGMA synchronous=NORMAL", rError);
}

bool Connection::TouchJournal(std::string& rError) {
    int version = 0;
    {
        Statement q(mDb, "PRAGMA user_version");
        if (q.Step() != SQLITE_ROW) {
            rError = ErrorText();
            return false;
        }
        version = q.Int(0);
    }
    // A pragma takes no bound parameter; the value is our own number, read just above.
    return Exec(("PRAGMA user_version = " + std::to_string(version)).c_str(), rError);
}

bool Connection::IsReadOnly() const { return sqlite3_db_readonly(mDb, "main") == 1; }

std::string Connection::ErrorText() const { return mDb ? sqlite3_errmsg(mDb) : "no open database"; }

}  // namespace Engine::Sqlite
