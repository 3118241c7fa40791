#include "engine/prefs/ProfileLock.h"

#include <emscripten.h>

namespace fs = std::filesystem;

// In the browser the lock is the page's: before the program starts, the page asks the browser's
// Web Locks for the profile and keeps what it got for as long as the tab lives (the browser
// drops it with the tab). Module.coProfileLock is "held" or "taken"; a page without Web Locks
// (an insecure origin) holds it, as the one game it can tell of.
namespace Engine {

namespace {
// JavaScript, left as written: the formatter would read it as C++.
// clang-format off
EM_JS(int, co_profile_lock_state, (), { return Module["coProfileLock"] === "taken" ? 1 : 0; });
// clang-format on
}  // namespace

fs::path ProfileLock::PathFor(const fs::path& rStoreFile) { return rStoreFile.string() + ".lock"; }

ProfileLock::ProfileLock(const fs::path& rStoreFile) : mPath(PathFor(rStoreFile)) {
    mState = co_profile_lock_state() == 1 ? State::Taken : State::Held;
}

ProfileLock::~ProfileLock() = default;

}  // namespace Engine
