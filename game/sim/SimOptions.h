// SimOptions: what a balance run plays and how: the policy in place of the player's finger, its
// fatigue thresholds (or the human's reaction time, aim and jitter), how many floors to climb, the
// random seed and when to give a floor up; and FloorRow, the one line a run reports per floor.
// Depends on nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GameCore::Sim {

enum class ESimPolicy {
    Hold,     // presses at the start and never lets go
    Careful,  // works up to one fatigue threshold, rests down to another
    Player,   // careful, and at every begin screen buys the cheapest upgrade it can, again and again
    Human,    // a person: sees the gauge late, aims at a fatigue with a jitter, takes what is offered
};

// What the human spends on besides upgrades, with what is left once no upgrade is affordable.
enum class ECosmetics {
    None,   // nothing
    Skins,  // a random skin whenever one is left and affordable
    All,    // skins, and at home the cheapest decoration left while it costs at most kHomeShare of the money
};

// "none", "skins", "all"; false for anything else.
bool ParseCosmetics(std::string_view rName, ECosmetics& rOut);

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
    // The human: what it sees of the gauge is this old (seconds of game time)...
    float react = 0.25f;
    // ... it lets go once it sees this fatigue, moved by a draw from -jitter to +jitter per hold ...
    float aim = 65.f;
    float jitter = 8.f;
    // ... and, adapting, aims this much lower after every second death on a floor (down to
    // kLowestAim), for the rest of the run.
    bool adapt = false;
    static constexpr float kAdaptStep = 10.f, kLowestAim = 55.f;
    ECosmetics cosmetics = ECosmetics::All;
    // A decoration is bought when it costs at most this share of the money upgrades left (all of
    // it: upgrades come first, what they leave goes to the home).
    static constexpr float kHomeShare = 1.0f;
};

// One floor of a run.
struct FloorRow {
    int floor = 0;
    std::string title;   // the profession of the floor
    double seconds = 0;  // game seconds of play on the floor, failed attempts included
    int deaths = 0;
    int64_t earned = 0;                     // money credited while the floor was played
    int64_t spent = 0;                      // money paid at the begin screens before it
    int energy = 1, income = 1, speed = 1;  // ability levels when the floor was first started
    int64_t moneyAtEnd = 0;                 // the balance when the floor was climbed (or the run stopped)
    int homeBought = -1;                    // decorations bought by then; -1: the home not seen yet
    int homeTotal = 0;                      // decorations in the home
    int cheapestDecoration = 0;             // the price of the cheapest one left then; 0: none left
    bool climbed = false;                   // false: the run stopped on this floor
    friend bool operator==(const FloorRow&, const FloorRow&) = default;
};

}  // namespace GameCore::Sim
