// WalCheckpointer: copies a WAL database's journal back into the file on a thread and a
// connection of its own, so that the connection the game writes through never waits on a disk
// sync in a frame. It takes over SQLite's automatic checkpoint of that connection: Watch(connection)
// hooks its commits, and once the journal holds kPages pages (the automatic checkpoint's own
// threshold) the thread checkpoints. Passive checkpoints never block a writer; what a crash
// interrupts SQLite finishes on the next open, so every committed set stays.
//
// After a checkpoint that copied the whole journal the next write starts it over from the top,
// and the connection that writes it syncs its new header (one fsync). The thread makes that write
// itself, one that changes nothing, so the game's next set only appends. When the game writes
// first, it restarts the journal and pays the sync, as without this thread; when it writes while
// the thread's write holds the lock, it waits for that write alone (its busy handler is replaced
// by one that wakes when the write ends rather than sleeping in steps).
// In the browser (one thread) it does nothing: WalCheckpointer.web.cpp.
// Internal to engine/prefs. Depends on: engine/sqlite.
#pragma once

#include "engine/sqlite/Connection.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace Engine::PrefsDetail {

class WalCheckpointer {
public:
    static constexpr int kPages = 1000;

    // Opens its own connection to rFile; its thread starts at the first Wake. Does nothing (and
    // never starts a thread) when the file cannot be opened.
    explicit WalCheckpointer(const std::filesystem::path& rFile);
    // Stops the thread (a checkpoint under way finishes first) and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Replaces rDb's automatic checkpoint with this thread's. rDb must outlive this object or be
    // given to Unwatch first.
    void Watch(sqlite3* rDb);
    // Undoes Watch: rDb no longer calls on this object.
    void Unwatch(sqlite3* rDb);
    // Asks the thread for a checkpoint.
    void Wake();
    // Returns once no checkpoint is asked for or under way: for tests and tools that look at the
    // journal after a series of writes.
    void WaitIdle();

private:
    static int OnCommit(void* rSelf, sqlite3* rDb, const char* rName, int rPages);
    static int OnBusy(void* rSelf, int rTries);
    void Run();
    void Checkpoint();

    Sqlite::Connection mDb;
    mutable std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    bool mServing = false;  // the connection is open: commits may be watched, checkpoints made
    bool mStop = false, mWoken = false, mBusy = false, mRestarting = false;
    std::thread mThread;  // under mMutex
};

}  // namespace Engine::PrefsDetail
