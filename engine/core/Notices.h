// Notices: lasting lines for the player about the whole run, such as "this game is not saving".
// Whoever finds such a fact out (start-up, the preference store, the platform) posts it under a
// key of its own; the screens that have a place for notices show every one posted, in posting
// order, for as long as it stands. Posting under a key again replaces its text; withdrawing
// removes it. Process-wide, like the store it usually speaks for. Any thread may post; a screen
// reads Version() every frame and the texts only when it has moved.
// Depends on: nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Notices {
public:
    // Posts rText under rKey (replacing what rKey said before, keeping its place).
    static void Post(std::string_view rKey, std::string rText);
    // Removes what rKey said; nothing when it said nothing.
    static void Withdraw(std::string_view rKey);
    // Every standing notice's text, in the order they were first posted.
    static std::vector<std::string> Texts();
    // Changes whenever a notice is posted, replaced or withdrawn.
    static uint64_t Version();
    // Withdraws them all (tests, a fresh start of the process's state).
    static void Clear();
};

}  // namespace Engine
