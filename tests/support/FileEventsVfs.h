// FileEventsVfs: while one is alive, new SQLite connections open their files through it: the
// platform's own file system, with two events counted as they happen, so that a test waits for
// the event itself rather than for a time: a write lock refused to a connection (another one
// holds it; the refused one then waits in its busy handler), and a disk sync of a database file
// itself (not of a journal), which in WAL mode only a checkpoint makes. One at a time.
#pragma once

#include "WrappingVfs.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace TestSupport {

class FileEventsVfs : public WrappingVfs<FileEventsVfs> {
public:
    enum class Event { WriteLockRefused, DatabaseSynced };

    FileEventsVfs() : WrappingVfs("file-events") {}

    // How many times rEvent happened since this was made or last Reset.
    int Count(Event rEvent) const {
        std::lock_guard lock(mMutex);
        return mCounts[int(rEvent)];
    }
    void Reset() {
        std::lock_guard lock(mMutex);
        mCounts[0] = mCounts[1] = 0;
    }
    // Returns once rEvent has happened rTimes since the last Reset: true then. The bound is only
    // there so that an event that never comes fails the test instead of hanging it.
    bool WaitFor(Event rEvent, int rTimes = 1) const {
        std::unique_lock lock(mMutex);
        return mHappened.wait_for(lock, std::chrono::seconds(60), [&] { return mCounts[int(rEvent)] >= rTimes; });
    }

private:
    friend class WrappingVfs<FileEventsVfs>;

    static void Note(Event rEvent) {
        FileEventsVfs* layer = Current();
        if (!layer) return;
        {
            std::lock_guard lock(layer->mMutex);
            ++layer->mCounts[int(rEvent)];
        }
        layer->mHappened.notify_all();
    }

    // The database file itself, not a journal.
    static int Sync(sqlite3_file* f, int flags) {
        const int rc = WrappingVfs::Sync(f, flags);
        if (Of(f)->openFlags & SQLITE_OPEN_MAIN_DB) Note(Event::DatabaseSynced);
        return rc;
    }
    // Without WAL, a writer takes the file's reserved lock.
    static int Lock(sqlite3_file* f, int l) {
        const int rc = WrappingVfs::Lock(f, l);
        if (rc == SQLITE_BUSY && l == SQLITE_LOCK_RESERVED) Note(Event::WriteLockRefused);
        return rc;
    }
    // In WAL mode, a writer takes the shared memory's first lock (SQLite's WAL_WRITE_LOCK) alone.
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        const int rc = WrappingVfs::ShmLock(f, offset, n, flags);
        constexpr int kTakeAlone = SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE;
        if (rc == SQLITE_BUSY && offset == 0 && n == 1 && (flags & kTakeAlone) == kTakeAlone)
            Note(Event::WriteLockRefused);
        return rc;
    }

    mutable std::mutex mMutex;
    mutable std::condition_variable mHappened;
    int mCounts[2] = {0, 0};
};

}  // namespace TestSupport
