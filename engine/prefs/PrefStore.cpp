#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/WalCheckpointer.h"
#include "engine/sqlite/SqliteFile.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace fs = std::filesystem;

namespace Engine {

using Sqlite::Statement;
using SqliteFile::Verdict;
using Mode = Sqlite::Connection::Mode;

namespace {

constexpr SqliteFile::Column kColumns[] = {{"key", "TEXT", false, true}, {"value", "INTEGER", true, false}};
constexpr SqliteFile::Shape kShape{"prefs", kColumns};

// What the value column of the current row of rStmt holds.
PrefStore::Stored ReadValue(sqlite3_stmt* rStmt, int rColumn) {
    using Kind = PrefStore::Stored::Kind;
    switch (sqlite3_column_type(rStmt, rColumn)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(rStmt, rColumn);
            if (v >= INT32_MIN && v <= INT32_MAX) return {Kind::Value, int32_t(v), {}};
            return {Kind::Unreadable, 0, fmt::format("{}, outside the 32-bit range", v)};
        }
        case SQLITE_FLOAT:
            return {Kind::Unreadable, 0, fmt::format("the fraction {}", sqlite3_column_double(rStmt, rColumn))};
        case SQLITE_TEXT: {
            std::string text(reinterpret_cast<const char*>(sqlite3_column_text(rStmt, rColumn)),
                             size_t(sqlite3_column_bytes(rStmt, rColumn)));
            constexpr size_t kShown = 40;
            bool cut = text.size() > kShown;
            if (cut) text.resize(kShown);
            return {Kind::Unreadable, 0, fmt::format("text '{}{}'", text, cut ? "..." : "")};
        }
        case SQLITE_BLOB:
            return {Kind::Unreadable, 0, fmt::format("a blob of {} bytes", sqlite3_column_bytes(rStmt, rColumn))};
        default:
            return {Kind::Unreadable, 0, "no value (NULL)"};
    }
}

}  // namespace

PrefStore::PrefStore(fs::path rPath, Access rAccess) : mPath(std::move(rPath)) {
    if (rAccess == Access::ReadWrite) {
        OpenOrRecover();
        return;
    }
    OpenForReading();
    if (rAccess == Access::Session) OpenMemory(mState == OpenState::ReadOnly ? All() : decltype(All()){});
}

void PrefStore::OpenOrRecover() {
    std::string error;
    std::error_code ec;
    if (fs::path folder = mPath.parent_path(); !folder.empty()) fs::create_directories(folder, ec);

    auto cannotWrite = [this](const std::string& rWhy) {
        CloseDb();
        // Keep what the file holds readable for this session, when it can still be read.
        std::vector<std::pair<std::string, int32_t>> seed;
        std::string ignored;
        // A WAL-mode file whose folder is read-only can only be read as immutable (no -shm).
        for (Mode mode : {Mode::ReadOnly, Mode::Immutable}) {
            if (OpenFile(mode, ignored) && SqliteFile::InspectSchema(mDb.Handle(), kShape).verdict == Verdict::Ours) {
                seed = All();
                break;
            }
        }
        Log::ErrorFormat("prefs: cannot write '{}' ({}); playing on, but nothing of this session will be kept",
                         mPath.string(), rWhy);
        OpenMemory(seed);
    };

    if (ec) return cannotWrite("cannot create its folder: " + ec.message());
    SqliteFile::Check check = SqliteFile::InspectHeader(mPath);
    if (check.verdict != Verdict::Foreign) {
        if (!OpenFile(Mode::ReadWrite, error)) return cannotWrite(error);
        check = SqliteFile::InspectSchema(mDb.Handle(), kShape);
    }
    if (check.verdict == Verdict::Foreign) {
        CloseDb();
        mMovedAside = SqliteFile::MoveAside(mPath, error);
        if (mMovedAside.empty()) {
            Log::ErrorFormat(
                "prefs: '{}' is not a preference store ({}) and cannot be moved aside ({}); playing from defaults, "
                "nothing of this session will be kept",
                mPath.string(), check.why, error);
            OpenMemory({});
            return;
        }
        Log::ErrorFormat("prefs: '{}' is not a preference store ({}); moved it to '{}', starting from defaults",
                         mPath.string(), check.why, mMovedAside.string());
        mState = OpenState::MovedAside;
        if (!OpenFile(Mode::ReadWrite, error)) return cannotWrite(error);
        check = SqliteFile::InspectSchema(mDb.Handle(), kShape);
    }
    if (check.verdict == Verdict::CannotUse || check.verdict == Verdict::Foreign) return cannotWrite(check.why);
    // Asked for read-write, SQLite falls back to reading a write-protected file.
    if (mDb.IsReadOnly()) return cannotWrite("the file is read-only");
    if (check.verdict == Verdict::Empty && !mDb.Exec(SqliteFile::CreateTableSql(kShape).c_str(), error))
        return cannotWrite(error);
    if (!mDb.UseWal(error) || !Prepare(error)) return cannotWrite(error);
    KeepJournalOffTheFrame();
}

// The disk syncs of the journal are kept out of the frames that set values. The journal is made
// now, by a first write: its header and the folder that gains it are synced at start-up rather
// than in the frame of the first set. And the game's connection never checkpoints (a checkpoint
// syncs the journal and the file, tens of milliseconds on a slow disk): a connection on a thread
// of its own does, at the same size of journal as SQLite's automatic checkpoint would.
void PrefStore::KeepJournalOffTheFrame() {
    std::string ignored;  // without it the first set makes the journal, as SQLite does anyway
    mDb.TouchJournal(ignored);
    mCheckpointer = std::make_unique<PrefsDetail::WalCheckpointer>(mPath);
    mCheckpointer->Watch(mDb.Handle());
}

void PrefStore::OpenForReading() {
    auto noValues = [this](OpenState rState) {
        OpenMemory({});
        mState = rState;
    };
    SqliteFile::Check check = SqliteFile::InspectHeader(mPath);
    std::string error;
    if (check.verdict == Verdict::Ours) {
        // With no -wal beside it no connection is open on the file: read it as immutable, which
        // makes no -wal and -shm beside it. Otherwise plainly, to see a running game's latest
        // sets, and as immutable still when no -shm can be made (a read-only folder).
        std::error_code ec;
        const bool inUse = fs::exists(mPath.string() + "-wal", ec);
        for (Mode mode : {inUse ? Mode::ReadOnly : Mode::Immutable, Mode::Immutable}) {
            if (!OpenFile(mode, error)) {
                check = {Verdict::CannotUse, error};
                continue;
            }
            check = SqliteFile::InspectSchema(mDb.Handle(), kShape);
            if (check.verdict != Verdict::CannotUse) break;
        }
    }
    switch (check.verdict) {
        case Verdict::Ours:
            if (Prepare(error)) {
                mState = OpenState::ReadOnly;
                return;
            }
            Log::ErrorFormat("prefs: cannot read '{}' ({})", mPath.string(), error);
            return noValues(OpenState::NotAStore);
        case Verdict::Empty:
            return noValues(OpenState::ReadOnly);
        case Verdict::Foreign:
            Log::ErrorFormat("prefs: '{}' is not a preference store ({}); left as it is (the game moves it aside)",
                             mPath.string(), check.why);
            return noValues(OpenState::NotAStore);
        case Verdict::CannotUse:
            Log::ErrorFormat("prefs: cannot read '{}' ({})", mPath.string(), check.why);
            return noValues(OpenState::NotAStore);
    }
}

PrefStore::~PrefStore() {
    // A last try for what the disk refused; what it still refuses is gone with the process.
    if (!Flush())
        Log::ErrorFormat("prefs: {} values of this session could not be written to '{}' ({}); they are lost",
                         mUnsaved.size(), mPath.string(), mUnsavedReason);
    CloseDb();
}

bool PrefStore::OpenFile(Mode rMode, std::string& rError) {
    CloseDb();
    return mDb.Open(mPath, rMode, rError);
}

bool PrefStore::Prepare(std::string& rError) {
    mGet = Statement(mDb.Handle(), "SELECT value FROM prefs WHERE key = ?1", Statement::Use::Again);
    mSet =
        Statement(mDb.Handle(),
                  "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                  Statement::Use::Again);
    mDelete = Statement(mDb.Handle(), "DELETE FROM prefs WHERE key = ?1", Statement::Use::Again);
    if (!mGet.IsPrepared() || !mSet.IsPrepared() || !mDelete.IsPrepared()) {
        rError = mDb.ErrorText();
        return false;
    }
    return true;
}

void PrefStore::OpenMemory(const std::vector<std::pair<std::string, int32_t>>& rSeed) {
    CloseDb();
    mState = OpenState::MemoryOnly;
    mMovedAside.clear();
    std::string error;
    // An in-memory database cannot fail to open short of running out of memory.
    mDb.OpenMemory(error);
    mDb.Exec(SqliteFile::CreateTableSql(kShape).c_str(), error);
    Prepare(error);
    for (auto& [key, value] : rSeed) SetInt(key, value);
}

void PrefStore::CloseDb() {
    if (mCheckpointer) {
        mCheckpointer->Unwatch(mDb.Handle());
        mCheckpointer.reset();
    }
    mGet = {};
    mSet = {};
    mDelete = {};
    mDb.Close();
}

void PrefStore::ReportStep(const char* rWhat, std::string_view rKey) const {
    Log::ErrorFormat("prefs: cannot {} '{}' in '{}': {}", rWhat, rKey, mPath.string(), mDb.ErrorText());
}

bool PrefStore::Readable(std::string_view rKey, const Stored& rStored) const {
    if (rStored.kind != Stored::Kind::Unreadable) return rStored.kind == Stored::Kind::Value;
    // The game reads some keys several times a frame: one line per key is enough.
    if (mReported.find(rKey) == mReported.end()) {
        mReported.emplace(rKey);
        Log::ErrorFormat("prefs: '{}' in '{}' holds {}, not a 32-bit whole number; it reads as no value", rKey,
                         mPath.string(), rStored.what);
    }
    return false;
}

void PrefStore::Forget(std::string_view rKey) const {
    if (auto it = mReported.find(rKey); it != mReported.end()) mReported.erase(it);
}

PrefStore::Stored PrefStore::Find(std::string_view rKey) const {
    if (auto it = mUnsaved.find(rKey); it != mUnsaved.end()) return {Stored::Kind::Value, it->second, {}};
    int rc = mGet.Bind(1, rKey).Step();
    Stored out;
    if (rc == SQLITE_ROW)
        out = ReadValue(mGet.Handle(), 0);
    else if (rc != SQLITE_DONE)
        ReportStep("read", rKey);
    mGet.Reset();
    return out;
}

int32_t PrefStore::GetInt(std::string_view rKey, int32_t rDefault) const {
    Stored stored = Find(rKey);
    return Readable(rKey, stored) ? stored.value : rDefault;
}

namespace {

std::chrono::milliseconds gRetryInterval{3000};

// The disk's refusals, which pass: a full disk, a failing or vanished device, a file made read-only
// under us, a lock held too long. Anything else (a constraint) would be refused again.
bool IsDiskRefusal(int rCode) {
    switch (rCode & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::chrono::milliseconds PrefStore::RetryInterval() { return gRetryInterval; }
void PrefStore::SetRetryInterval(std::chrono::milliseconds rInterval) { gRetryInterval = rInterval; }

int PrefStore::WriteAll(std::span<const std::pair<std::string_view, int32_t>> rValues, std::string& rError) {
    auto failed = [&](int rCode) {
        rError = mDb.ErrorText();
        mDb.Exec("ROLLBACK");  // SQLite may have rolled back already: then this one fails, harmlessly
        return rCode;
    };
    if (!mDb.Exec("BEGIN IMMEDIATE")) return failed(sqlite3_extended_errcode(mDb.Handle()));
    for (auto& [key, value] : rValues)
        if (int rc = mSet.Bind(1, key).Bind(2, value).Run(); rc != SQLITE_DONE) return failed(rc);
    if (!mDb.Exec("COMMIT")) return failed(sqlite3_extended_errcode(mDb.Handle()));
    for (auto& [key, value] : rValues) Forget(key);
    return SQLITE_DONE;
}

void PrefStore::KeepUnsaved(std::span<const std::pair<std::string_view, int32_t>> rValues, const std::string& rWhy) {
    if (mUnsaved.empty()) {
        // One line for the whole spell: the sets that follow go to memory without one each.
        Log::ErrorFormat(
            "prefs: cannot write '{}' ({}); playing on with this session's values in memory, "
            "trying again every {} s",
            mPath.string(), rWhy, std::max<long long>(1, gRetryInterval.count() / 1000));
        mNextTry = std::chrono::steady_clock::now() + gRetryInterval;
    }
    mUnsavedReason = rWhy;
    for (auto& [key, value] : rValues) {
        if (auto it = mUnsaved.find(key); it != mUnsaved.end())
            it->second = value;
        else
            mUnsaved.emplace(std::string(key), value);
        Forget(key);
    }
}

void PrefStore::Retry() {
    if (!mUnsaved.empty() && std::chrono::steady_clock::now() >= mNextTry) Flush();
}

bool PrefStore::Flush() {
    if (mUnsaved.empty()) return true;
    std::vector<std::pair<std::string_view, int32_t>> values(mUnsaved.begin(), mUnsaved.end());
    std::string why;
    if (int rc = WriteAll(values, why); rc != SQLITE_DONE) {
        mUnsavedReason = why;
        mNextTry = std::chrono::steady_clock::now() + gRetryInterval;
        return false;
    }
    Log::InfoFormat("prefs: wrote the {} values kept in memory to '{}'; saving as usual again", mUnsaved.size(),
                    mPath.string());
    mUnsaved.clear();
    mUnsavedReason.clear();
    return true;
}

bool PrefStore::SetInt(std::string_view rKey, int32_t rValue) {
    const std::pair<std::string_view, int32_t> one[] = {{rKey, rValue}};
    if (!mUnsaved.empty()) {
        KeepUnsaved(one, mUnsavedReason);
        Retry();
        return true;
    }
    if (int rc = mSet.Bind(1, rKey).Bind(2, rValue).Run(); rc != SQLITE_DONE) {
        if (IsPersistent() && IsDiskRefusal(rc)) {
            KeepUnsaved(one, mDb.ErrorText());
            return true;
        }
        ReportStep("write", rKey);
        return false;
    }
    Forget(rKey);
    return true;
}

bool PrefStore::SetInts(std::span<const std::pair<std::string_view, int32_t>> rValues) {
    if (rValues.empty()) return true;
    if (!mUnsaved.empty()) {
        KeepUnsaved(rValues, mUnsavedReason);
        Retry();
        return true;
    }
    std::string why;
    const int rc = WriteAll(rValues, why);
    if (rc == SQLITE_DONE) return true;
    if (IsPersistent() && IsDiskRefusal(rc)) {
        KeepUnsaved(rValues, why);
        return true;
    }
    Log::ErrorFormat("prefs: cannot write '{}' and what goes with it in '{}': {}", rValues.front().first,
                     mPath.string(), why);
    return false;
}

bool PrefStore::HasKey(std::string_view rKey) const { return Readable(rKey, Find(rKey)); }

bool PrefStore::DeleteKey(std::string_view rKey) {
    if (auto it = mUnsaved.find(rKey); it != mUnsaved.end()) mUnsaved.erase(it);
    if (mDelete.Bind(1, rKey).Run() != SQLITE_DONE) {
        ReportStep("delete", rKey);
        return false;
    }
    Forget(rKey);
    return true;
}

bool PrefStore::DeleteAll() {
    std::string error;
    if (!mDb.Exec("DELETE FROM prefs", error)) {
        Log::ErrorFormat("prefs: cannot reset '{}': {}", mPath.string(), error);
        return false;
    }
    mUnsaved.clear();
    mUnsavedReason.clear();
    mReported.clear();
    return true;
}

std::vector<std::pair<std::string, int32_t>> PrefStore::All() const {
    std::vector<std::pair<std::string, int32_t>> out;
    Statement q(mDb.Handle(), "SELECT key, value FROM prefs ORDER BY key");
    int rc;
    while ((rc = q.Step()) == SQLITE_ROW) {
        std::string key = q.Text(0);
        if (Stored stored = ReadValue(q.Handle(), 1); Readable(key, stored))
            out.emplace_back(std::move(key), stored.value);
    }
    if (rc != SQLITE_DONE) Log::ErrorFormat("prefs: cannot list '{}': {}", mPath.string(), mDb.ErrorText());
    if (mUnsaved.empty()) return out;
    // What waits in memory is newer than the file.
    std::map<std::string, int32_t, std::less<>> merged(out.begin(), out.end());
    for (auto& [key, value] : mUnsaved) merged[key] = value;
    return {merged.begin(), merged.end()};
}

fs::path PrefStore::DefaultPath() {
    fs::path base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return base / "corneroffice" / "prefs.db";
}

}  // namespace Engine
