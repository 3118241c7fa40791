// FloorManager: places the floors of the tower from their templates (each template carries its
// own placement): the current floor and the one above it, and moves on to the next floor at a
// promotion. The floor just finished stays in view below the current one; the one under it goes,
// so the world holds at most three floors however high the worker climbs.
// Depends on: engine/assets, GameData, Floor, LevelManager, PlayerController.
#pragma once

#include "engine/assets/PrefabRef.h"
#include "engine/core/Engine.h"
#include "game/core/Floor.h"

#include <vector>

namespace GameCore::Manager {

class FloorManager : public Engine::Behaviour {
public:
    // One template per floor, indexed by the stored floor index (13 floors).
    std::vector<Engine::PrefabRef> allFloorPrefabs;
    // Item 0 the current floor, item 1 (if any) the next one.
    std::vector<Engine::Ref<Game::Floor>> curCreateFloors;

    // The current floor; none before Init or with a bad floor index.
    Game::Floor* CurFloor() const { return curCreateFloors.empty() ? nullptr : curCreateFloors[0].Get(); }

    // Places the current and the next floor and puts the worker's root on the current desk.
    void Init();
    // Stores the index of the floor above the current one (the current floor is done).
    void StoreNextFloorIndex();
    // Makes the next floor current and stores its index; returns it (none when there is no next
    // floor).
    Game::Floor* LoadNextFloor();

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("allFloorPrefabs", &FloorManager::allFloorPrefabs);
    }

private:
    Game::Floor* SpawnFloor(int rIndex);

    int mCurFloorIndex = 0;  // the index of CurFloor()
    // The floor finished last, below the current one; none before the first promotion.
    Engine::Ref<Game::Floor> mFinishedFloor;
};

}  // namespace GameCore::Manager
