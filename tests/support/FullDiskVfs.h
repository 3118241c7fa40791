// FullDiskVfs: while one is alive, new SQLite connections open their files through it: the
// platform's own file system, but while Fill() is in force every write to a file answers
// SQLITE_FULL, as a disk with no room left does. Free() gives the room back. One at a time.
#pragma once

#include "WrappingVfs.h"

#include <atomic>

namespace TestSupport {

class FullDiskVfs : public WrappingVfs<FullDiskVfs> {
public:
    FullDiskVfs() : WrappingVfs("full-disk") {}

    void Fill() {
        mRefused = 0;
        mFull = true;
    }
    void Free() { mFull = false; }
    // Writes refused since the last Fill.
    int Refused() const { return mRefused; }

private:
    friend class WrappingVfs<FullDiskVfs>;

    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        if (Current() && Current()->mFull) {
            ++Current()->mRefused;
            return SQLITE_FULL;
        }
        return WrappingVfs::Write(f, p, n, o);
    }

    std::atomic<bool> mFull{false};
    std::atomic<int> mRefused{0};
};

}  // namespace TestSupport
