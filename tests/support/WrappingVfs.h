// WrappingVfs: what the tests' SQLite file layers share. While a layer is alive, new SQLite
// connections open their files through it: the platform's own file system, every call handed on
// as it is, but for the calls the layer defines itself (Write, Sync, Lock, ShmLock, ...: static
// functions of the same name and arguments, which hide the ones here). A layer derives from
// WrappingVfs<itself> and befriends it. One layer at a time.
#pragma once

#include <sqlite3.h>

namespace TestSupport {

template <class Layer>
class WrappingVfs {
public:
    WrappingVfs(const WrappingVfs&) = delete;
    WrappingVfs& operator=(const WrappingVfs&) = delete;

protected:
    explicit WrappingVfs(const char* rName) {
        mBase = sqlite3_vfs_find(nullptr);
        mVfs = *mBase;  // the platform's own calls for everything but opening a file
        mVfs.zName = rName;
        mVfs.szOsFile = int(sizeof(File)) + mBase->szOsFile;
        mVfs.xOpen = &Open;
        sCurrent = static_cast<Layer*>(this);
        sqlite3_vfs_register(&mVfs, 1);
    }
    ~WrappingVfs() {
        sqlite3_vfs_unregister(&mVfs);
        sCurrent = nullptr;
    }

    // Our file, with the platform's file right behind it in the same allocation.
    struct File {
        sqlite3_file base;
        int openFlags;  // what SQLite opened it as: SQLITE_OPEN_MAIN_DB, SQLITE_OPEN_WAL, ...
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* Of(sqlite3_file* rFile) { return reinterpret_cast<File*>(rFile); }
    static sqlite3_file* Real(sqlite3_file* rFile) { return Of(rFile)->Real(); }
    // The layer alive now; null once it is gone (a connection may outlive it).
    static Layer* Current() { return sCurrent; }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
        return Real(f)->pMethods->xRead(Real(f), p, n, o);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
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

    sqlite3_vfs* mBase = nullptr;

private:
    static int Open(sqlite3_vfs*, sqlite3_filename rName, sqlite3_file* rFile, int rFlags, int* rOutFlags) {
        File* f = Of(rFile);
        f->openFlags = rFlags;
        f->base.pMethods = nullptr;
        int rc = sCurrent->mBase->xOpen(sCurrent->mBase, rName, f->Real(), rFlags, rOutFlags);
        if (f->Real()->pMethods) f->base.pMethods = Methods();
        return rc;
    }
    // Built on first use, once the layer is a complete type: its own calls where it has them.
    static const sqlite3_io_methods* Methods() {
        static const sqlite3_io_methods kMethods = {3,
                                                    &Layer::Close,
                                                    &Layer::Read,
                                                    &Layer::Write,
                                                    &Layer::Truncate,
                                                    &Layer::Sync,
                                                    &Layer::FileSize,
                                                    &Layer::Lock,
                                                    &Layer::Unlock,
                                                    &Layer::CheckReservedLock,
                                                    &Layer::FileControl,
                                                    &Layer::SectorSize,
                                                    &Layer::DeviceCharacteristics,
                                                    &Layer::ShmMap,
                                                    &Layer::ShmLock,
                                                    &Layer::ShmBarrier,
                                                    &Layer::ShmUnmap,
                                                    &Layer::Fetch,
                                                    &Layer::Unfetch};
        return &kMethods;
    }

    static inline Layer* sCurrent = nullptr;
    sqlite3_vfs mVfs{};
};

}  // namespace TestSupport
