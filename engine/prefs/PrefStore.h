// PrefStore: persistent 32-bit integers by string key, read with a default; the game's only
// saved state. Depends on: engine/core (log), SQLite3.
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
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PrefStore {
public:
    // How the store came to be what it is; for tools and tests.
    enum class OpenState {
        Opened,        // the file at Path() was a store (or new) and is written through
        MovedAside,    // the file was not a store; it is at MovedAsidePath(), a fresh one is in use
        MemoryOnly,    // the file cannot be written; values live until the process ends
    };

    // Opens or creates the store file at rPath (its folder is created when missing). Never fails:
    // the worst case is a memory-only store, reported with one error line.
    explicit PrefStore(std::filesystem::path rPath);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The value stored under rKey, or rDefault when the key is absent (or cannot be read).
    int32_t GetInt(std::string_view rKey, int32_t rDefault) const;
    // Stores rValue under rKey, committed when it returns. False (with an error line) when the
    // write failed; the old value then stays.
    bool SetInt(std::string_view rKey, int32_t rValue);
    // Stores every pair in one transaction, committed when it returns: all of them or, when any
    // write fails (one error line), none, the old values staying. For what must change together,
    // such as money and what it bought.
    bool SetInts(std::span<const std::pair<std::string_view, int32_t>> rValues);
    bool HasKey(std::string_view rKey) const;
    bool DeleteKey(std::string_view rKey);
    // Removes every key: the game reads its defaults again.
    bool DeleteAll();
    // Every stored key and value, ordered by key.
    std::vector<std::pair<std::string, int32_t>> All() const;

    const std::filesystem::path& Path() const { return mPath; }
    OpenState State() const { return mState; }
    // Where a file that was not a store went; empty unless State() is MovedAside.
    const std::filesystem::path& MovedAsidePath() const { return mMovedAside; }
    // False when values are only kept in memory.
    bool IsPersistent() const { return mState != OpenState::MemoryOnly; }

    // $XDG_DATA_HOME/corneroffice/prefs.db, or ~/.local/share/corneroffice/prefs.db.
    static std::filesystem::path DefaultPath();

private:
    enum class Verdict { Store, Empty, NotAStore, CannotUse };
    struct Check {
        Verdict verdict;
        std::string why;
    };

    void OpenOrRecover();
    bool OpenFile(int rFlags, std::string& rError);
    Check InspectHeader() const;
    Check Inspect();
    bool CreateSchema(std::string& rError);
    bool UseWal(std::string& rError);
    bool Prepare(std::string& rError);
    void OpenMemory(const std::vector<std::pair<std::string, int32_t>>& rSeed);
    bool MoveAside(std::string& rError);
    void CloseDb();
    void ReportStep(const char* rWhat, std::string_view rKey) const;

    std::filesystem::path mPath;
    std::filesystem::path mMovedAside;
    OpenState mState = OpenState::Opened;
    sqlite3* mDb = nullptr;
    sqlite3_stmt* mGet = nullptr;
    sqlite3_stmt* mSet = nullptr;
    sqlite3_stmt* mDelete = nullptr;
};

}  // namespace Engine
