/*
 * Checkpoints a WAL database on a second connection and thread. Each commit on the watched
 * connection reports the journal's size in pages, and from kPages up the hook wakes the thread.
 * mMutex guards mStop and mWoken but is released during the checkpoint, so a commit never waits
 * for one here.
 */
#include "engine/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace Engine::PrefsDetail {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& rFile) {
    if (sqlite3_open_v2(rFile.string().c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(mDb);
        mDb = nullptr;
        return;
    }
    // A connection knows the file is in WAL mode only once it has read it.
    sqlite3_exec(mDb, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    mThread = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (mThread.joinable()) {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mWake.notify_one();
        mThread.join();
    }
    if (mDb) sqlite3_close_v2(mDb);
}

void WalCheckpointer::Watch(sqlite3* rDb) {
    // Setting a WAL hook replaces SQLite's automatic checkpoint, so without a running thread the
    // connection keeps its own.
    if (mThread.joinable()) sqlite3_wal_hook(rDb, &WalCheckpointer::OnCommit, this);
}

int WalCheckpointer::OnCommit(void* rSelf, sqlite3*, const char*, int rPages) {
    if (rPages >= kPages) static_cast<WalCheckpointer*>(rSelf)->Wake();
    return SQLITE_OK;
}

void WalCheckpointer::Wake() {
    {
        std::lock_guard lock(mMutex);
        mWoken = true;
    }
    mWake.notify_one();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mMutex);
    while (!mStop) {
        mWake.wait(lock, [this] { return mStop || mWoken; });
        if (mStop) break;
        // Cleared before the checkpoint: a wake during it sets the flag again and gets another
        // pass, several merging into one.
        mWoken = false;
        lock.unlock();
        Checkpoint();
        lock.lock();
    }
}

void WalCheckpointer::Checkpoint() {
    int logFrames = 0, copied = 0;
    // A busy database is simply tried again after the next commit.
    sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
}

}  // namespace Engine::PrefsDetail
