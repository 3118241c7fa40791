// FileEventsVfs: while one is alive, new SQLite connections open their files through it: the
// platform's own file system, with two events counted as they happen, so that a test waits for
// the event itself rather than for a time: a write lock refused to a connection (another one
// holds it; the refused one then waits in its busy handler), and a disk sync of a database file
// itself (not of a journal), which in WAL mode only a checkpoint makes. One at a time.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace TestSupport {

class FileEventsVfs {
public:
    enum class Event { WriteLockRefused, DatabaseSynced };

    FileEventsVfs() {
        mBase = sqlite3_vfs_find(nullptr);
        mVfs = *mBase;  // the platform's own calls for everything but opening a file
        mVfs.zName = "file-events";
        mVfs.szOsFile = int(sizeof(File)) + mBase->szOsFile;
        mVfs.xOpen = &Open;
        sCurrent = this;
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~FileEventsVfs() {
        sqlite3_vfs_unregister(&mVfs);
        sCurrent = nullptr;
    }
    FileEventsVfs(const FileEventsVfs&) = delete;
    FileEventsVfs& operator=(const FileEventsVfs&) = delete;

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
    struct File {
        sqlite3_file base;
        bool database;  // the database file itself, not a journal
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* rFile) { return reinterpret_cast<File*>(rFile); }
    static sqlite3_file* Real(sqlite3_file* rFile) { return Of(rFile)->Real(); }

    static void Note(Event rEvent) {
        if (!sCurrent) return;
        {
            std::lock_guard lock(sCurrent->mMutex);
            ++sCurrent->mCounts[int(rEvent)];
        }
        sCurrent->mHappened.notify_all();
    }

    static int Open(sqlite3_vfs*, sqlite3_filename rName, sqlite3_file* rFile, int rFlags, int* rOutFlags) {
        File* f = Of(rFile);
        f->database = (rFlags & SQLITE_OPEN_MAIN_DB) != 0;
        f->base.pMethods = nullptr;
        int rc = sCurrent->mBase->xOpen(sCurrent->mBase, rName, f->Real(), rFlags, rOutFlags);
        if (f->Real()->pMethods) f->base.pMethods = &kMethods;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), p, n, o);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xWrite(Real(f), p, n, o);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
    static int Sync(sqlite3_file* f, int flags) {
        const int rc = Real(f)->pMethods->xSync(Real(f), flags);
        if (Of(f)->database) Note(Event::DatabaseSynced);
        return rc;
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
    // Without WAL, a writer takes the file's reserved lock.
    static int Lock(sqlite3_file* f, int l) {
        const int rc = Real(f)->pMethods->xLock(Real(f), l);
        if (rc == SQLITE_BUSY && l == SQLITE_LOCK_RESERVED) Note(Event::WriteLockRefused);
        return rc;
    }
    static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
    static int CheckReservedLock(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
    static int FileControl(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int i, int sz, int extend, void volatile** p) {
        return Real(f)->pMethods->xShmMap(Real(f), i, sz, extend, p);
    }
    // In WAL mode, a writer takes the shared memory's first lock (SQLite's WAL_WRITE_LOCK) alone.
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        const int rc = Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        constexpr int kTakeAlone = SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE;
        if (rc == SQLITE_BUSY && offset == 0 && n == 1 && (flags & kTakeAlone) == kTakeAlone)
            Note(Event::WriteLockRefused);
        return rc;
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

    static constexpr sqlite3_io_methods kMethods = {3,
                                                    &Close,
                                                    &Read,
                                                    &Write,
                                                    &Truncate,
                                                    &Sync,
                                                    &FileSize,
                                                    &Lock,
                                                    &Unlock,
                                                    &CheckReservedLock,
                                                    &FileControl,
                                                    &SectorSize,
                                                    &DeviceCharacteristics,
                                                    &ShmMap,
                                                    &ShmLock,
                                                    &ShmBarrier,
                                                    &ShmUnmap,
                                                    &Fetch,
                                                    &Unfetch};

    static inline FileEventsVfs* sCurrent = nullptr;
    sqlite3_vfs* mBase = nullptr;
    sqlite3_vfs mVfs{};
    mutable std::mutex mMutex;
    mutable std::condition_variable mHappened;
    int mCounts[2] = {0, 0};
};

}  // namespace TestSupport
