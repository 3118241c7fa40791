// ProfileLock: one game per profile. A game holds an exclusive lock on "<store>.lock" beside its
// preference store for as long as it runs; a second game on the same store finds it taken and
// must neither write the store nor record analytics (each game would read, add and write its own
// view of the money, and the second would lose its events to a locked database).
// Depends on: POSIX flock (ProfileLock.desktop.cpp); in the browser, the page's Web Locks
// (ProfileLock.web.cpp).
//
// The lock is the kernel's: it goes with the process, so a killed game never leaves a stale one.
// The tools (prefs, analytics) take no lock: they are meant to run beside a game.
#pragma once

#include <filesystem>

namespace Engine {

class ProfileLock {
public:
    enum class State {
        Held,        // this process holds the profile
        Taken,       // another process holds it
        Unlockable,  // the lock file cannot be made (a read-only folder): nothing can be saved anyway
    };

    // Tries to take the lock of the store rStoreFile at once (never waits); creates the lock
    // file and its folder when missing.
    explicit ProfileLock(const std::filesystem::path& rStoreFile);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    State GetState() const { return mState; }
    const std::filesystem::path& Path() const { return mPath; }
    static std::filesystem::path PathFor(const std::filesystem::path& rStoreFile);

private:
    std::filesystem::path mPath;
    State mState = State::Unlockable;
    [[maybe_unused]] int mFd = -1;  // the lock file (desktop); in the browser the page holds the lock
};

}  // namespace Engine
