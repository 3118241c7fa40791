// SyncCountingVfs: while one is alive, new SQLite connections open their files through it: the
// platform's own file system, with every disk sync of a journal ("...-wal") counted by the thread
// that asked for it. Shows where a sync happens without timing anything. One at a time.
#pragma once

#include "WrappingVfs.h"

#include <map>
#include <mutex>
#include <thread>

namespace TestSupport {

class SyncCountingVfs : public WrappingVfs<SyncCountingVfs> {
public:
    SyncCountingVfs() : WrappingVfs("sync-counting") {}

    // Journal syncs asked for by rThread, and by every other thread.
    int WalSyncsOn(std::thread::id rThread) const {
        std::lock_guard lock(mMutex);
        auto it = mWalSyncs.find(rThread);
        return it == mWalSyncs.end() ? 0 : it->second;
    }
    int WalSyncsOffThread(std::thread::id rThread) const {
        std::lock_guard lock(mMutex);
        int n = 0;
        // With counts A 2, B 1 and C 3, asking for A gives 4.
        for (auto& [thread, count] : mWalSyncs)
            if (thread != rThread) n += count;
        return n;
    }

private:
    friend class WrappingVfs<SyncCountingVfs>;

    static int Sync(sqlite3_file* f, int flags) {
        if ((Of(f)->openFlags & SQLITE_OPEN_WAL) && Current()) {
            std::lock_guard lock(Current()->mMutex);
            ++Current()->mWalSyncs[std::this_thread::get_id()];
        }
        return WrappingVfs::Sync(f, flags);
    }

    // Guards mWalSyncs, which any thread using a connection may change while a test reads it.
    mutable std::mutex mMutex;
    std::map<std::thread::id, int> mWalSyncs;
};

}  // namespace TestSupport
