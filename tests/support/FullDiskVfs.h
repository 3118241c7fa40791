// FullDiskVfs: while one is alive, new SQLite connections open their files through it: the
// platform's own file system, but while Fill() is in force every write to a file answers
// SQLITE_FULL, as a disk with no room left does. Free() gives the room back. One at a time.
#pragma once

#include <sqlite3.h>

#include <atomic>

namespace TestSupport {

class FullDiskVfs {
public:
    FullDiskVfs() {
        mBase = sqlite3_vfs_find(nullptr);
        mVfs = *mBase;  // the platform's own calls for everything but opening a file
        mVfs.zName = "full-disk";
        mVfs.szOsFile = int(sizeof(File)) + mBase->szOsFile;
        mVfs.xOpen = &Open;
        sCurrent = this;
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&mVfs);
        sCurrent = nullptr;
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    void Fill() {
        mRefused = 0;
        mFull = true;
    }
    void Free() { mFull = false; }
    // Writes refused since the last Fill.
    int Refused() const { return mRefused; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* Real(sqlite3_file* rFile) { return reinterpret_cast<File*>(rFile)->Real(); }

    static int Open(sqlite3_vfs*, sqlite3_filename rName, sqlite3_file* rFile, int rFlags, int* rOutFlags) {
        File* f = reinterpret_cast<File*>(rFile);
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
        if (sCurrent && sCurrent->mFull) {
            ++sCurrent->mRefused;
            return SQLITE_FULL;
        }
        return Real(f)->pMethods->xWrite(Real(f), p, n, o);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
    static int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
    static int CheckReservedLock(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
    static int FileControl(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int i, int sz, int extend, void volatile** p) {
        return Real(f)->pMethods->xShmMap(Real(f), i, sz, extend, p);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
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

    static inline FullDiskVfs* sCurrent = nullptr;
    sqlite3_vfs* mBase = nullptr;
    sqlite3_vfs mVfs{};
    std::atomic<bool> mFull{false};
    std::atomic<int> mRefused{0};
};

}  // namespace TestSupport
