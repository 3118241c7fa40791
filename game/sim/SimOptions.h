// SimOptions: what a balance run plays and how: the policy in place of the player's finger, its
// fatigue thresholds, how many floors to climb, the random seed and when to give a floor up; and
// FloorRow, the one line a run reports per floor. Depends on nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GameCore::Sim {

enum class ESimPolicy {
    Hold,     // presses at the start and never lets go
    Careful,  // works up to one fatigue threshold, rests down to another
    Player,   // careful, and at every begin screen buys the cheapest upgrade it can, again and again
};

// "hold", "careful", "player"; none for anything else.
bool ParsePolicy(std::string_view rName, ESimPolicy& rOut);
std::string_view PolicyName(ESimPolicy rPolicy);

struct SimOptions {
    ESimPolicy policy = ESimPolicy::Player;
    float workTo = 70.f;  // careful and player let go before a frame of work would pass this fatigue
    float restTo = 0.f;   // ... and press again once fatigue is down to this
    int floors = 13;      // floors to climb, from the stored floor on (the tower starts again after the top)
    uint64_t seed = 1;    // the game's random source (where the pickups go)
    int maxDeaths = 3;    // a floor that kills the worker this many times ends the run
    double maxFloorSeconds = 30 * 60;  // game seconds on one floor, screens included, before the run gives up
};

// One floor of a run.
struct FloorRow {
    int floor = 0;
    std::string title;     // the profession of the floor
    double seconds = 0;    // game seconds of play on the floor, failed attempts included
    int deaths = 0;
    int64_t earned = 0;    // money credited while the floor was played
    int64_t spent = 0;     // money paid at the begin screens before it
    int energy = 1, income = 1, speed = 1;  // ability levels when the floor was first started
    bool climbed = false;  // false: the run stopped on this floor
    friend bool operator==(const FloorRow&, const FloorRow&) = default;
};

}  // namespace GameCore::Sim
