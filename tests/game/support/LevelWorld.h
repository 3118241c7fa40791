// A headless level scene built in code, the way the scene assets arrange it: the surviving
// "Game" object with the game manager and the UI root "Canvas", the analytics glue, the level
// manager with its board pool, the floor manager with a tower of floor templates, the worker
// (root with the touch control, body with the ragdoll, animation controller with the fatigue
// layer, promotion timeline, effects), the camera and the vibration manager, all real parts.
// Built once into the test-support library co_game_test_support (LevelWorld.cpp).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyBoardPool.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"
#include "tests/support/ScopedPrefs.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace GameTest {

struct LevelOptions {
    int floors = 13;
    int boardsPerFloor = 1000;   // the ceiling stands this many boards above the desk
    float moveToTargetAt = 1.f;  // the promotion timeline's MoveToTarget event
};

class LevelWorld {
public:
    // Template i stands at 4 * i, so the thirteen default floors reach from 0 to 48.
    static constexpr float kFloorHeight = 4.f;

    // Declared before the world, so it is set up first and destroyed last: the folder that holds
    // the analytics database outlives everything in the world.
    TestSupport::ScopedPrefs prefs;
    Engine::World world;
    LevelOptions options;
    // Both are parsed from the same text and differ only in identity, so a test can tell by the
    // pointer which one the worker is using.
    std::shared_ptr<const Engine::AnimatorController> controller, typingController;
    std::shared_ptr<Engine::TimelineAsset> timeline;
    // Copied to the camera in Build, so a test that wants another offset has to set it before
    // loading.
    Engine::Vec3 cameraOffset{0.5f, -1.5f, 4.f};

    explicit LevelWorld(LevelOptions rOptions = {});
    ~LevelWorld();

    // Loads the level scene now and runs its first frame.
    void Load() {
        world.LoadSceneNow("1");
        world.RunFrames(1);
    }
    // Loads the level and starts the game: the level in play, with the worker at the first desk.
    void Play() {
        Load();
        // No frame runs after this call; a test that needs the first frame of play has to run it
        // itself.
        Game()->GameStart();
    }

    // ---- the running scene ----
    GameCore::Manager::GameManager* Game() const { return GameCore::Manager::GameManager::Instance(); }
    GameCore::Manager::LevelManager* Level() const { return GameCore::Manager::LevelManager::Instance(); }
    GameCore::Manager::FloorManager* Floors() const { return Level()->GetFloorManager(); }
    GameCore::Game::Character* Worker() const { return GameCore::Game::PlayerController::Instance()->Character(); }
    GameCore::Game::Desk* Desk() const { return Floors()->CurFloor()->desk.Get(); }
    float DeskY() const { return Desk()->GetTransform()->GetPosition().y; }
    Engine::Animator* WorkerAnimator() const { return Worker()->GetComponent<Engine::Animator>(); }
    GameCore::Pools::MoneyBoardPool* Boards() const { return Level()->GetComponent<GameCore::Pools::MoneyBoardPool>(); }
    std::string DeskLabel() const {
        return Desk()->moneyAmountText->GetObject()->GetComponent<Engine::TextMesh>()->text;
    }
    Engine::ParticleSystem* Effect(const char* rPath) const {
        Engine::SceneObject* o = Worker()->GetObject()->Find(rPath);
        return o ? o->GetComponent<Engine::ParticleSystem>() : nullptr;
    }

    // ---- input ----
    void Press() { Push(Engine::InputEventType::PointerDown); }
    void Release() { Push(Engine::InputEventType::PointerUp); }
    void Push(Engine::InputEventType rType);

    // The analytics progression table as (status, name) pairs.
    std::vector<std::pair<std::string, std::string>> Events() const;

private:
    bool Build(Engine::World& w);
};

}  // namespace GameTest
