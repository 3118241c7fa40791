// HeadlessReport: the one line of JSON a headless run prints at its end, for tests and tuning:
// frames run, the game status, the stored floor index and money, the worker's fatigue and state,
// the table names of the open views, bottom to top, the random seed and the kinds of the pickups
// on offer. Depends on: GameManager, GameData, PlayerController, Character, GameScreens,
// BuffManager.
#pragma once

#include <string>

namespace Engine {
class World;
}

namespace GameCore {

// {"frames":N,"status":"Gaming","floor":0,"money":120,"fatigue":12.5,"state":"Working","views":["GamingPanel"]}
// With no game manager the status reads "None"; with no worker the state reads "None" and fatigue 0.
std::string HeadlessReport(const Engine::World& rWorld);

}  // namespace GameCore
