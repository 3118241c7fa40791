#include "engine/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace Engine::PrefsDetail {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& rFile) {
    std::string ignored;
    // Reading the journal mode also tells the connection the file is in WAL mode. NORMAL keeps the
    // restarting write to the one sync of the journal's header.
    if (!mDb.Open(rFile, Sqlite::Connection::Mode::Existing, ignored) || !mDb.UseWal(ignored)) {
        mDb.Close();
        return;
    }
    mServing = true;
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;  // and no thread starts from now on
    }
    mWake.notify_one();
    if (mThread.joinable()) mThread.join();
}

void WalCheckpointer::Watch(sqlite3* rDb) {
    if (!mServing) return;
    sqlite3_wal_hook(rDb, &WalCheckpointer::OnCommit, this);
    sqlite3_busy_handler(rDb, &WalCheckpointer::OnBusy, this);
}

void WalCheckpointer::Unwatch(sqlite3* rDb) {
    sqlite3_wal_hook(rDb, nullptr, nullptr);
    sqlite3_busy_handler(rDb, &Sqlite::Connection::WaitInShortSteps, nullptr);
}

int WalCheckpointer::OnBusy(void* rSelf, int rTries) {
    auto* self = static_cast<WalCheckpointer*>(rSelf);
    {
        // Our own restarting write holds the lock: wait for exactly that, no sleep in steps.
        std::unique_lock lock(self->mMutex);
        if (self->mRestarting) {
            self->mIdle.wait(lock, [self] { return !self->mRestarting; });
            return 1;
        }
    }
    return Sqlite::Connection::WaitInShortSteps(nullptr, rTries);
}

int WalCheckpointer::OnCommit(void* rSelf, sqlite3*, const char*, int rPages) {
    if (rPages >= kPages) static_cast<WalCheckpointer*>(rSelf)->Wake();
    return SQLITE_OK;
}

// The thread starts with the first checkpoint asked for, not with the store: a store opens while
// the window and its GL driver open, and a new thread waits for the program's libraries to be
// loaded (tens of milliseconds in which the store's opening would wait too).
void WalCheckpointer::Wake() {
    if (!mServing) return;
    {
        std::lock_guard lock(mMutex);
        mWoken = true;
        if (!mThread.joinable() && !mStop) mThread = std::thread([this] { Run(); });
    }
    mWake.notify_one();
}

void WalCheckpointer::WaitIdle() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [this] { return !mThread.joinable() || mStop || (!mWoken && !mBusy); });
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mMutex);
    while (!mStop) {
        mWake.wait(lock, [this] { return mStop || mWoken; });
        if (mStop) break;
        mWoken = false;
        mBusy = true;
        lock.unlock();
        Checkpoint();
        lock.lock();
        mBusy = false;
        mIdle.notify_all();
    }
    mIdle.notify_all();
}

void WalCheckpointer::Checkpoint() {
    int logFrames = 0, copied = 0;
    // A busy database is simply tried again after the next commit.
    if (sqlite3_wal_checkpoint_v2(mDb.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied) != SQLITE_OK)
        return;
    if (logFrames <= 0 || copied < logFrames) return;
    // The whole journal is in the file: this write starts it over and syncs its header here. Had
    // the game written in between, it only appends a frame that changes nothing.
    {
        std::lock_guard lock(mMutex);
        mRestarting = true;
    }
    std::string ignored;
    mDb.TouchJournal(ignored);
    {
        std::lock_guard lock(mMutex);
        mRestarting = false;
    }
    mIdle.notify_all();
}

}  // namespace Engine::PrefsDetail
