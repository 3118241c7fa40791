#include "engine/prefs/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace Engine {

fs::path ProfileLock::PathFor(const fs::path& rStoreFile) { return rStoreFile.string() + ".lock"; }

ProfileLock::ProfileLock(const fs::path& rStoreFile) : mPath(PathFor(rStoreFile)) {
    std::error_code ec;
    if (fs::path folder = mPath.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    // Close-on-exec: a program this one starts must not keep the profile after it ends.
    mFd = ::open(mPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mFd < 0) return;
    if (::flock(mFd, LOCK_EX | LOCK_NB) == 0) {
        mState = State::Held;
        return;
    }
    mState = errno == EWOULDBLOCK ? State::Taken : State::Unlockable;
    ::close(mFd);
    mFd = -1;
}

ProfileLock::~ProfileLock() {
    if (mFd >= 0) ::close(mFd);  // releases the lock; the empty file stays for the next game
}

}  // namespace Engine
