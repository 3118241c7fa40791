/*
 * Builds a small playable level in code, so that game tests need no scene file. The constructor
 * installs the game modules, makes the animator controllers and the timeline, and registers Build
 * as scene "1"; the objects appear when that scene is loaded. Build then creates the managers, the
 * floor templates, the worker and the camera, and wires their fields by hand. It reads the
 * options, the shared assets and the camera offset from the LevelWorld at that moment, so changes
 * to them must come before the load. Push and Events are the test's way in and out: touches go in,
 * recorded progression events come back.
 */
#include "tests/game/support/LevelWorld.h"

#include "engine/assets/PrefabRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Analytics.h"
#include "game/core/CameraFollow.h"
#include "game/core/GameWorld.h"
#include "game/core/sdk/SDKManager.h"
#include "game/fx/VibrationManager.h"
#include "game/worker/EarnMoney.h"
#include "game/worker/EarnMoneyPool.h"
#include "tests/support/ProgressionEvents.h"

#include <nlohmann/json.hpp>

namespace GameTest {

namespace {

// Both of the worker's controllers are parsed from this text. Each layer has a single state and no
// transitions, so setting a parameter is accepted but leads to no other state. The Fatigue layer
// starts at weight 0 and adds nothing until its weight is raised.
const char* kWorkerController = R"({
  "parameters": [{"name": "Kotow", "type": "bool"}, {"name": "Stand", "type": "bool"},
                 {"name": "Drink", "type": "bool"}, {"name": "Sleep", "type": "bool"},
                 {"name": "Dance", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]},
             {"name": "Fatigue", "weight": 0, "defaultState": "Tired", "states": [{"name": "Tired"}]}]})";

// rLocal is relative to rParent, so positions in Build add up down the tree.
Engine::SceneObject* Child(Engine::World& w, const char* rName, Engine::SceneObject* rParent,
                           Engine::Vec3 rLocal = {0, 0, 0}) {
    Engine::SceneObject* o = w.CreateObject(rName, rParent->GetTransform());
    o->GetTransform()->SetLocalPosition(rLocal);
    return o;
}

// An effect that plays only when told to.
Engine::ParticleSystem* StoppedEffect(Engine::World& w, const char* rName, Engine::SceneObject* rParent) {
    auto* p = Child(w, rName, rParent)->AddComponent<Engine::ParticleSystem>();
    // Clearing the flag prevents an automatic start, and the Stop after it ends one that may
    // already have happened.
    p->playOnAwake = false;
    p->Stop();
    return p;
}

}  // namespace

LevelWorld::LevelWorld(LevelOptions rOptions) : options(rOptions) {
    GameCore::InstallGameModules(world);
    controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(kWorkerController), "test worker");
    // Same content as the writing controller but a separate object, so the two can be told apart
    // by identity or name.
    typingController = Engine::AnimatorController::FromJson(nlohmann::json::parse(kWorkerController), "test typist");
    timeline = std::make_shared<Engine::TimelineAsset>();
    // With moveToTargetAt at 2, the worker is told to move at 2 s and to dance at 2.5 s. The
    // length is fixed at 8 s, so a value above 7.5 would put the dance past the end.
    timeline->Event(options.moveToTargetAt, "MoveToTarget").Event(options.moveToTargetAt + 0.5f, "Dance");
    timeline->duration = 8.f;
    timeline->Finish();
    // The builder captures this, so the LevelWorld must stay at its address for as long as the
    // scene can be loaded.
    world.RegisterScene("1", [this](Engine::World& w) { return Build(w); });
}

// A destructor's body runs before the members go, so analytics is shut down while the folder
// holding its database still exists.
LevelWorld::~LevelWorld() { Engine::Analytics::Shutdown(); }

void LevelWorld::Push(Engine::InputEventType rType) {
    Engine::InputEvent e;
    e.type = rType;
    e.fingerId = Engine::InputModule::kMouseFingerId;
    // Every event has the same finger and the same point, so a press and a later release form one
    // touch that does not move.
    e.position = {270, 480};
    world.GetModule<Engine::InputModule>()->Push(e);
}

// The analytics progression table as (status, name) pairs.
std::vector<std::pair<std::string, std::string>> LevelWorld::Events() const {
    return TestSupport::ProgressionEvents(prefs.Folder() / "analytics.db");
}

bool LevelWorld::Build(Engine::World& w) {
    using namespace GameCore;
    // The object that survives scene loads: the game manager and the UI root.
    Engine::SceneObject* game = w.CreateObject("Game");
    auto* gm = game->AddComponent<Manager::GameManager>();
    gm->DontDestroy = true;
    w.DontDestroyOnLoad(game);
    Child(w, "Canvas", game);
    w.CreateObject("SDKManager")->AddComponent<SDK::SDKManager>();
    w.CreateObject("VibrationManager")->AddComponent<Manager::VibrationManager>();

    // Templates live under an inactive holder, as copies of live objects.
    Engine::SceneObject* templates = w.CreateObject("Templates", nullptr, false);
    Engine::SceneObject* board = Child(w, "MoneyBoard", templates);
    Engine::SceneObject* popup = Child(w, "EarnMoney", templates, {0, 0.6f, 0.3f});
    auto* popupText = Child(w, "Text", popup)->AddComponent<Engine::TextMesh>();
    // The popup's text object is made first, because the component needs it for its text field.
    popup->AddComponent<Game::EarnMoney>()->text = popupText;

    std::vector<Engine::PrefabRef> floors;
    for (int i = 0; i < options.floors; ++i) {
        // Each template already carries its height: floor 0 sits at 0 and floor 2 at twice
        // kFloorHeight. With no floors asked for, the list stays empty.
        Engine::SceneObject* f = Child(w, "Floor", templates, {0, kFloorHeight * float(i), 0});
        auto* floor = f->AddComponent<Game::Floor>();
        Engine::SceneObject* d = Child(w, "Desk", f, {0, 0.5f, 0});
        auto* desk = d->AddComponent<Game::Desk>();
        desk->workPos = Child(w, "WorkPos", d, {0, 0.4f, -0.5f})->GetTransform();
        desk->moneyAmountText = Child(w, "Label", d, {0, 0.2f, 0.6f})->AddComponent<Engine::TextMesh>();
        auto* pool = Child(w, "EarnMoneyPool", d)->AddComponent<Pools::EarnMoneyPool>();
        // Every desk has a pool of its own, but all of them copy the one popup template.
        pool->SetPrefab(Engine::PrefabRef(popup));
        desk->earnMoneyPool = pool;
        // The chair and its target hang from the floor, not the desk, so their positions compare
        // directly: the chair has 0.6 to travel, from z -1.5 to -0.9.
        desk->chair = Child(w, "Chair", f, {0, 0.3f, -1.5f})->GetTransform();
        desk->chairTarget = Child(w, "ChairTarget", f, {0, 0.3f, -0.9f})->GetTransform();
        desk->photoTarget = Child(w, "PhotoTarget", d, {0.4f, 0.3f, 0})->GetTransform();
        floor->desk = desk;
        // The ceiling starts at the desk's height of 0.5 and rises 0.088 for each board: ten
        // boards put it at 1.38 above the floor's origin.
        floor->ceiling = Child(w, "Ceiling", f, {0, 0.5f + 0.088f * float(options.boardsPerFloor), 0})->GetTransform();
        floors.emplace_back(f);
    }

    // The worker: the root with the touch control, the worker below it, its body first.
    Engine::SceneObject* root = w.CreateObject("Player");
    root->AddComponent<Game::PlayerController>();
    Engine::SceneObject* worker = Child(w, "Worker", root);
    Engine::SceneObject* body = Child(w, "Body", worker);
    Engine::SceneObject* hips = Child(w, "Hips", body, {0, 0.5f, 0});
    auto* rb = hips->AddComponent<Engine::Rigidbody>();
    // A kinematic body is not moved by gravity or forces, and the trigger collider below reports
    // contacts without pushing anything.
    rb->SetKinematic(true);
    hips->AddComponent<Engine::BoxCollider>()->SetTrigger(true);
    hips->SetLayer(Engine::Layers::kRagdoll);
    auto* skin = body->AddComponent<Engine::MeshRenderer>();
    skin->materials.push_back(Engine::Material::Lit(Engine::Color(0.9f, 0.3f, 0.2f)));
    Child(w, "Sweat", worker, {0, 1.2f, 0})->AddComponent<Engine::ParticleSystem>();
    Engine::SceneObject* head = Child(w, "Head", worker, {0, 1.1f, 0});
    // The fields are filled in further down, so nothing the character does while being added can
    // rely on them.
    auto* character = worker->AddComponent<Game::Character>();
    auto* animator = worker->AddComponent<Engine::Animator>();
    (void)animator;
    worker->AddComponent<Engine::AudioSource>();
    worker->AddComponent<Engine::TimelinePlayer>()->SetTimeline(timeline);
    // The heartbeat has a source on its own child, so it can loop without taking over the worker's
    // main source.
    auto* heart = Child(w, "Heart", worker)->AddComponent<Engine::AudioSource>();
    heart->loop = true;
    heart->clip = "Heartbeat";
    heart->playOnAwake = true;
    character->skinMR = skin;
    character->Head = head->GetTransform();
    character->deadEffect = StoppedEffect(w, "DeadEffect", worker);
    character->moneyFountainEffect = StoppedEffect(w, "MoneyFountain", worker);
    character->sleepEffect = StoppedEffect(w, "SleepEffect", worker);
    Engine::SceneObject* cup = Child(w, "CoffeeCup", worker);
    cup->SetActive(false);
    character->coffeeCup = cup;
    character->heartAudioSource = heart;
    // Each reference pairs a path with a controller already built in the constructor. The animator
    // itself is given none here.
    character->writeAniController = Engine::AssetRef<Engine::AnimatorController>("test/write", controller);
    character->typingAniController = Engine::AssetRef<Engine::AnimatorController>("test/typing", typingController);
    character->writeAudio = "PenScratch";
    character->typingAudio = "KeyboardTyping";

    Engine::SceneObject* level = w.CreateObject("LevelManager");
    level->AddComponent<Manager::LevelManager>();
    level->AddComponent<Pools::MoneyBoardPool>()->moneyBoard = Engine::PrefabRef(board);
    // The templates are handed over from the lowest floor to the highest, in the order the loop
    // made them.
    w.CreateObject("FloorManager")->AddComponent<Manager::FloorManager>()->allFloorPrefabs = floors;

    auto* cam = w.CreateObject("Main Camera")->AddComponent<Camera::CameraFollow>();
    // The camera follows the root that holds the touch control, not the worker below it.
    cam->Target = root->GetTransform();
    cam->offsetVec3 = cameraOffset;
    return true;
}

}  // namespace GameTest
