// Connection: one SQLite connection to a file of ours, closed when it goes out of scope. Opened with
// extended result codes and a busy wait of up to kBusyTimeoutMs in short steps (another connection,
// the prefs tool, the analytics command or the store's checkpointer, may hold the lock for a
// moment), in WAL mode when asked (a reader never waits on the writer).
// Depends on: SQLite3, engine/sqlite (SqliteFile for the immutable read).
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace Engine::Sqlite {

class Connection {
public:
    enum class Mode {
        ReadWrite,  // created when missing
        Existing,   // read-write, never created
        ReadOnly,   // never written, sees a running writer's latest commits (needs to make a -shm)
        Immutable,  // read as a file no one writes: no -wal or -shm read or made (a read-only folder)
    };
    static constexpr int kBusyTimeoutMs = 1000;

    Connection() = default;
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens rFile (closing what was open). False, with rError set, when it cannot be opened.
    bool Open(const std::filesystem::path& rFile, Mode rMode, std::string& rError);
    // An in-memory database of its own.
    bool OpenMemory(std::string& rError);
    void Close();
    bool IsOpen() const { return mDb != nullptr; }

    // Runs one or more statements with no outside values in them. False, with rError set, on failure.
    bool Exec(const char* rSql, std::string& rError);
    bool Exec(const char* rSql);
    // WAL journal, synced at checkpoints only (synchronous=NORMAL): a commit survives any crash
    // of the process, a power cut may lose the last few. False when the file stays in another mode.
    bool UseWal(std::string& rError);
    // Makes the journal now with a write that changes nothing, so that its header and the folder
    // that gains it are synced here rather than in the first real write.
    bool TouchJournal(std::string& rError);
    // True when asked for read-write SQLite could open the file for reading only.
    bool IsReadOnly() const;
    // The last error's text.
    std::string ErrorText() const;

    sqlite3* Handle() const { return mDb; }

    // The busy handler every connection opened here has (sqlite3_busy_handler's form).
    static int WaitInShortSteps(void* rUnused, int rTries);

private:
    sqlite3* mDb = nullptr;
};

}  // namespace Engine::Sqlite
