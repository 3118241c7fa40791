// WalCheckpointer: copies a WAL database's journal back into the file on a thread and a
// connection of its own, so that the connection the game writes through never waits on a
// checkpoint's disk syncs in a frame. It takes over SQLite's automatic checkpoint of that
// connection: Watch(connection) hooks its commits, and once the journal holds kPages pages (the
// automatic checkpoint's own threshold) the thread checkpoints. Passive checkpoints never block a
// writer; what a crash interrupts SQLite finishes on the next open, so every committed set stays.
// Internal to engine/prefs. Depends on: SQLite3.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace Engine::PrefsDetail {

class WalCheckpointer {
public:
    static constexpr int kPages = 1000;

    // Opens its own connection to rFile and starts its thread; does nothing (with no thread) when
    // the file cannot be opened.
    explicit WalCheckpointer(const std::filesystem::path& rFile);
    // Stops the thread (a checkpoint under way finishes first) and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Replaces rDb's automatic checkpoint with this thread's. rDb must outlive this object or be
    // unhooked (sqlite3_wal_hook(rDb, nullptr, nullptr)) first.
    void Watch(sqlite3* rDb);
    // Asks the thread for a checkpoint.
    void Wake();

private:
    static int OnCommit(void* rSelf, sqlite3* rDb, const char* rName, int rPages);
    void Run();
    void Checkpoint();

    sqlite3* mDb = nullptr;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false, mWoken = false;
    std::thread mThread;
};

}  // namespace Engine::PrefsDetail
