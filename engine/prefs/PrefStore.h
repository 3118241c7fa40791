// PrefStore: persistent 32-bit integers by string key, read with a default; the game's only
// saved state. Depends on: engine/core (log), engine/sqlite.
//
// One SQLite file, table prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL), in WAL mode. Every
// set is its own committed transaction before it returns, so a process killed at any moment keeps
// every set that had returned. We run synchronous=NORMAL: in WAL mode that survives any crash of
// the process; only a power cut can lose the last few sets, and the file stays sound. FULL would
// cost an fsync per set, and the game sets values several times a frame.
//
// A file that is not a store (corrupt, not a database, another schema) is never written over: it
// is renamed aside to "<file>.corrupt-<UTC time>", one error line says so, and play starts from an
// empty store. When the file cannot be written at all (read-only folder) the store keeps this
// session's values in memory, starting from what the file holds when it can still be read.
//
// A write the disk refuses (full, failing, locked for too long) loses nothing: the store keeps the
// value in memory, reads it back from there, says so in one error line, and tries again every
// RetryInterval(); the try writes every value it keeps in one transaction. A write refused for
// another reason (a constraint of another program's) fails as before, the old value staying.
//
// A value that is not a 32-bit whole number (text, a blob, a fraction or a 64-bit number that
// another program wrote) reads as no value: the caller's default, with one error line per key.
// A store opened for reading only (the prefs tool's list and get) never creates, changes or moves
// a file; a file that is not a store is reported and left as it is.
#pragma once

#include "engine/sqlite/Connection.h"
#include "engine/sqlite/Statement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>  // std::less<> for the key set
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

namespace PrefsDetail {
class WalCheckpointer;
}

class PrefStore {
public:
    // How the store came to be what it is; for tools and tests.
    enum class OpenState {
        Opened,      // the file at Path() was a store (or new) and is written through
        MovedAside,  // the file was not a store; it is at MovedAsidePath(), a fresh one is in use
        MemoryOnly,  // the file cannot be written; values live until the process ends
        ReadOnly,    // opened for reading: the file as it is (none: no values), never written
        NotAStore,   // opened for reading, and the file is not a store: no values, left untouched
    };
    enum class Access {
        ReadWrite,  // the game's store: sets reach the file
        ReadOnly,   // the tools' reads: nothing created, changed or moved
        Session,    // reads like ReadOnly, then keeps this session's sets in memory (MemoryOnly)
    };

    // What a key holds, as it is stored; for tools that show it.
    struct Stored {
        enum class Kind { Absent, Value, Unreadable };
        Kind kind = Kind::Absent;
        int32_t value = 0;  // for Value
        std::string what;   // for Unreadable: what is there instead, e.g. "text 'lots'"
    };

    // Opens or creates the store file at rPath (its folder is created when missing). Never fails:
    // the worst case is a memory-only store, reported with one error line. With Access::ReadOnly
    // nothing is created or written: a missing file reads as no values, a bad one is reported;
    // Access::Session plays on from what the file holds without ever writing it.
    explicit PrefStore(std::filesystem::path rPath, Access rAccess = Access::ReadWrite);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The value stored under rKey, or rDefault when the key is absent or holds no 32-bit whole
    // number (one error line names the key, once per key until it is set again).
    int32_t GetInt(std::string_view rKey, int32_t rDefault) const;
    // What rKey holds, with no line logged (but for a read that fails).
    Stored Find(std::string_view rKey) const;
    // Stores rValue under rKey, committed when it returns, or kept in memory when the disk refuses
    // it (see HasUnsaved). False (with an error line) when the write was refused otherwise; the
    // old value then stays.
    bool SetInt(std::string_view rKey, int32_t rValue);
    // Stores every pair in one transaction, committed when it returns: all of them or, when any
    // write is refused (one error line), none, the old values staying. When the disk refuses it,
    // all of them are kept in memory together. For what must change together, such as money and
    // what it bought.
    bool SetInts(std::span<const std::pair<std::string_view, int32_t>> rValues);
    // True when rKey holds a value GetInt can read.
    bool HasKey(std::string_view rKey) const;
    bool DeleteKey(std::string_view rKey);
    // Removes every key: the game reads its defaults again.
    bool DeleteAll();
    // Every stored key and readable value, ordered by key (the others get their line and are left out).
    std::vector<std::pair<std::string, int32_t>> All() const;

    // True while some values of this session live only in memory because the disk refused them.
    bool HasUnsaved() const { return !mUnsaved.empty(); }
    // How many values wait to be written; the disk's last refusal in SQLite's words ("database or
    // disk is full"), empty when nothing waits.
    size_t UnsavedCount() const { return mUnsaved.size(); }
    const std::string& UnsavedReason() const { return mUnsavedReason; }
    // Writes the values kept in memory when a try is due (RetryInterval() after the last refusal).
    // Costs a clock read when something waits and nothing otherwise: meant to be called every frame.
    void Retry();
    // Tries to write the values kept in memory now. True when nothing waits any more.
    bool Flush();
    // Drops the values kept in memory (a tool that reports its failed write instead).
    void ForgetUnsaved() {
        mUnsaved.clear();
        mUnsavedReason.clear();
    }
    // Time between two tries (3 s); tests shorten it.
    static std::chrono::milliseconds RetryInterval();
    static void SetRetryInterval(std::chrono::milliseconds rInterval);

    const std::filesystem::path& Path() const { return mPath; }
    OpenState State() const { return mState; }
    // Where a file that was not a store went; empty unless State() is MovedAside.
    const std::filesystem::path& MovedAsidePath() const { return mMovedAside; }
    // True when sets reach the file.
    bool IsPersistent() const { return mState == OpenState::Opened || mState == OpenState::MovedAside; }

    // $XDG_DATA_HOME/corneroffice/prefs.db, or ~/.local/share/corneroffice/prefs.db.
    static std::filesystem::path DefaultPath();

private:
    void OpenOrRecover();
    void OpenForReading();
    bool OpenFile(Sqlite::Connection::Mode rMode, std::string& rError);
    void KeepJournalOffTheFrame();
    bool Prepare(std::string& rError);
    void OpenMemory(const std::vector<std::pair<std::string, int32_t>>& rSeed);
    void CloseDb();
    void ReportStep(const char* rWhat, std::string_view rKey) const;
    // Keeps rValues in memory after the disk refused them; the first refusal of a run gets its line.
    void KeepUnsaved(std::span<const std::pair<std::string_view, int32_t>> rValues, const std::string& rWhy);
    // One transaction of rValues; SQLITE_DONE or the failing step's code (rError: its text), nothing logged.
    int WriteAll(std::span<const std::pair<std::string_view, int32_t>> rValues, std::string& rError);
    // True when rStored is a value; for an unreadable one, logs its line (once per key).
    bool Readable(std::string_view rKey, const Stored& rStored) const;
    void Forget(std::string_view rKey) const;

    std::filesystem::path mPath;
    std::filesystem::path mMovedAside;
    OpenState mState = OpenState::Opened;
    Sqlite::Connection mDb;
    mutable Sqlite::Statement mGet;
    Sqlite::Statement mSet;
    Sqlite::Statement mDelete;
    // Checkpoints the journal off the game's thread while sets reach the file.
    std::unique_ptr<PrefsDetail::WalCheckpointer> mCheckpointer;
    // Values the disk refused, by key, and when they are tried again.
    std::map<std::string, int32_t, std::less<>> mUnsaved;
    std::string mUnsavedReason;
    std::chrono::steady_clock::time_point mNextTry;
    // Keys whose unreadable value has had its line; cleared when the key is set or deleted.
    mutable std::set<std::string, std::less<>> mReported;
};

}  // namespace Engine
