// The game's own scene assets: the launch scene hands over to level scene "1", whose tower, worker
// and templates are what the game code expects, and a scripted run finishes the first floor.
#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "game/buffs/BuffManager.h"
#include "game/core/CameraFollow.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScreens.h"
#include "game/core/GameStartup.h"
#include "game/core/GameWorld.h"
#include "game/core/HeadlessReport.h"
#include "game/core/LevelManager.h"
#include "game/core/MoneyBoardPool.h"
#include "game/screens/ViewGamingPanel.h"
#include "game/worker/Character.h"
#include "game/worker/EarnMoney.h"
#include "game/worker/EarnMoneyPool.h"
#include "game/worker/PlayerController.h"
#include "tests/support/ProgressionEvents.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

using GameCore::Data::GameData;
using GameCore::Game::Character;
using GameCore::Game::PlayerController;
using GameCore::Manager::EGameStatus;
using GameCore::Manager::GameManager;
using GameCore::Manager::LevelManager;

namespace {

struct SceneRun {
    TestSupport::ScopedPrefs prefs;
    Engine::World world;
    Engine::LogCapture log;
    SceneRun() {
        Engine::Resources::SetRoot(CO_GAME_ASSETS);
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
    }
    ~SceneRun() { Engine::Analytics::Shutdown(); }
    // Starts the game the way the program does: the launch scene, which loads level scene "1".
    void Launch() {
        ASSERT_TRUE(world.LoadSceneNow("Launch"));
        world.RunFrames(3);
        ASSERT_EQ(world.ActiveSceneName(), "1");
    }
    Character* Worker() const { return PlayerController::Instance()->Character(); }
    std::vector<std::pair<std::string, std::string>> Events() const {
        return TestSupport::ProgressionEvents(prefs.Folder() / "analytics.db");
    }
};

}  // namespace

TEST(LevelScene, LaunchHandsOverToTheLevelAndTheGameObjectSurvives) {
    SceneRun run;
    run.Launch();
    // Every asset loads; the only complaint allowed is the begin screen's missing template, which
    // the screens bring.
    for (const std::string& line : run.log.Errors())
        EXPECT_EQ(line.rfind("[LanternView] cannot create view", 0), 0u) << line;
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->GetObject()->SurvivesSceneLoads());
    EXPECT_NE(run.world.FindObject("Game/Canvas"), nullptr);
    // A reload keeps the same manager; the level is placed again from the stored floor.
    gm->LoadSceneByLevel();
    run.world.RunFrames(2);
    EXPECT_EQ(GameManager::Instance(), gm);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    EXPECT_EQ(LevelManager::Instance()->GetFloorManager()->allFloorPrefabs.size(), 13u);
}

TEST(LevelScene, TheTowerStacksThirteenFloorsWithEverythingADeskNeeds) {
    SceneRun run;
    run.Launch();
    auto* floors = LevelManager::Instance()->GetFloorManager();
    float lastCeiling = -1e9f;
    for (size_t i = 0; i < floors->allFloorPrefabs.size(); ++i) {
        Engine::SceneObject* copy = Engine::Instantiate(floors->allFloorPrefabs[i]);
        ASSERT_NE(copy, nullptr) << i;
        auto* floor = copy->GetComponent<GameCore::Game::Floor>();
        ASSERT_TRUE(floor && floor->desk && floor->ceiling) << i;
        GameCore::Game::Desk* desk = floor->desk.Get();
        EXPECT_TRUE(desk->workPos && desk->moneyAmountText && desk->earnMoneyPool && desk->chair && desk->chairTarget &&
                    desk->photoTarget)
            << i;
        const float deskY = desk->GetTransform()->GetPosition().y;
        EXPECT_GT(deskY, lastCeiling) << "floor " << i << " stands above the ceiling of the one below";
        lastCeiling = floor->ceiling->GetPosition().y;
        // Every floor has a column to build (how many boards each takes is tested per floor below;
        // that the floors take longer on the way up is the balance simulator's to measure, since
        // the countdown slows with the floor as well).
        EXPECT_GT(lastCeiling - deskY, 10 * LevelManager::kBoardHeight) << i;
        run.world.Destroy(copy);
    }
}

TEST(LevelScene, TheWorkerIsBuiltAsTheGameExpects) {
    SceneRun run;
    run.Launch();
    Character* worker = run.Worker();
    ASSERT_NE(worker, nullptr);
    // The ragdoll under the body: kinematic bodies, trigger colliders, on a layer of their own.
    std::vector<Engine::Rigidbody*> bodies;
    std::vector<Engine::Collider*> colliders;
    Engine::SceneObject* body = worker->GetTransform()->GetChild(0)->GetObject();
    body->GetComponentsInChildren(bodies, true);
    body->GetComponentsInChildren(colliders, true);
    EXPECT_GE(bodies.size(), 5u);
    for (auto* b : bodies) EXPECT_TRUE(b->IsKinematic()) << b->GetObject()->GetName();
    for (auto* c : colliders) {
        EXPECT_TRUE(c->IsTrigger()) << c->GetObject()->GetName();
        EXPECT_NE(c->GetObject()->GetLayer(), Engine::Layers::kWorker);
    }
    // Exactly one collider on the "Worker" layer, outside the ragdoll, for the pickups to touch.
    std::vector<Engine::Collider*> all;
    worker->GetObject()->GetComponentsInChildren(all, true);
    int onWorkerLayer = 0;
    for (auto* c : all) onWorkerLayer += c->GetObject()->GetLayer() == Engine::Layers::kWorker;
    EXPECT_EQ(onWorkerLayer, 1);

    EXPECT_GE(worker->skinMR->MaterialCount(), 2);
    EXPECT_EQ(worker->skinMR->GetMaterial(1)->GetFloat("_Amount", -1.f), 0.f);
    EXPECT_EQ(worker->GetObject()->GetComponentInChildren<Engine::ParticleSystem>()->GetObject()->GetName(), "Sweat");
    EXPECT_TRUE(worker->deadEffect && worker->moneyFountainEffect && worker->sleepEffect && worker->coffeeCup &&
                worker->Head);
    EXPECT_TRUE(worker->heartAudioSource->IsPlaying()) << "the heartbeat loops from the start";

    auto* animator = worker->GetComponent<Engine::Animator>();
    for (auto* controller : {worker->writeAniController.Get(), worker->typingAniController.Get()}) {
        ASSERT_NE(controller, nullptr);
        for (const char* p : {"Kotow", "Stand", "Drink", "Sleep", "Dance"})
            EXPECT_GE(controller->FindParameter(p), 0) << p;
        EXPECT_GE(controller->layers.size(), 2u);
    }
    EXPECT_EQ(animator->GetController().get(), worker->writeAniController.Get()) << "floor 0 writes by hand";

    // The clips end coffee and sleep through their events; the timeline moves the worker up.
    auto methodsOf = [](const Engine::AnimatorController& rC, const char* rState) {
        std::vector<std::string> out;
        for (auto& layer : rC.layers)
            for (auto& s : layer.states)
                if (s.name == rState && s.clip)
                    for (auto& e : s.clip->events) out.push_back(e.method);
        return out;
    };
    EXPECT_EQ(methodsOf(*worker->writeAniController, "Drink"), std::vector<std::string>{"CoffeeTimeOver"});
    EXPECT_EQ(methodsOf(*worker->writeAniController, "Sleep"),
              (std::vector<std::string>{"SleepEffect", "SleepTimeOver"}));
    auto* timeline = worker->GetComponent<Engine::TimelinePlayer>()->GetTimeline().get();
    ASSERT_NE(timeline, nullptr);
    int moves = 0;
    for (auto& e : timeline->events) moves += e.method == "MoveToTarget";
    EXPECT_EQ(moves, 1);
}

TEST(LevelScene, FloatingMoneyRisesAndComesBackThroughItsAnimation) {
    SceneRun run;
    run.Launch();
    GameManager::Instance()->GameStart();
    auto* desk = LevelManager::Instance()->GetFloorManager()->CurFloor()->desk.Get();
    run.Worker()->Work();
    Engine::Transform* pool = desk->earnMoneyPool->GetTransform();
    ASSERT_EQ(pool->GetChildCount(), 1);
    auto* popup = pool->GetChild(0)->GetObject()->GetComponent<GameCore::Game::EarnMoney>();
    const float y0 = popup->GetTransform()->GetPosition().y;
    run.world.RunSeconds(0.4f);
    EXPECT_GT(popup->GetTransform()->GetPosition().y, y0 + 0.2f) << "it rises";
    EXPECT_EQ(popup->text->text, "+$10");
    run.world.RunSeconds(0.5f);
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf()) << "Head at the end of Show hands it back";
    EXPECT_EQ(desk->earnMoneyPool->PooledCount(), 1);
}

TEST(LevelScene, AtEnergyAndSpeedTwentyHoldingSixSecondsFinishesTheFirstFloor) {
    SceneRun run;
    GameData::SetEnergyAbilityLevel(20);
    GameData::SetSpeedAbilityLevel(20);
    Engine::InputScript script;
    // A tap on the start area, then a hold of 6 s.
    ASSERT_TRUE(script.Parse("at 0.5 down 0.5 0.5\nat 0.6 up\nat 1.0 down 0.5 0.4\nat 7.0 up\n"));
    script.AttachTo(*run.world.GetModule<Engine::InputModule>());
    run.Launch();
    // The begin screen's start control is the screens' part; until it is in, start from here.
    GameManager::Instance()->GameStart();
    run.world.RunSeconds(12.f);
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(run.Events(), (E{{"start", "Floor001"}, {"complete", "Floor001"}}));
    EXPECT_EQ(GameData::CurFloorIndex(), 1);
    const auto report = nlohmann::json::parse(GameCore::HeadlessReport(run.world));
    EXPECT_EQ(report["floor"], 1);
    EXPECT_EQ(report["status"], "Halftime");
    EXPECT_EQ(report["state"], "None");
    EXPECT_GT(report["money"].get<int>(), 0);
}

// Quitting mid-floor and starting the game again (the launch scene, as the program starts) brings
// back the column of boards already built on the floor.
TEST(LevelScene, AGameStartedAgainMidFloorHasItsColumnBack) {
    SceneRun run;
    run.Launch();
    GameManager::Instance()->GameStart();
    Character* worker = run.Worker();
    while (LevelManager::Instance()->ColumnBoards() < 6) {
        worker->fatigueValue = 0;
        worker->Work();
        run.world.RunFrames(1);
    }
    run.world.RunSeconds(0.5f);
    const float deskY = LevelManager::Instance()->GetFloorManager()->CurFloor()->desk->GetTransform()->GetPosition().y;
    ASSERT_TRUE(run.world.LoadSceneNow("Launch"));
    run.world.RunFrames(3);
    ASSERT_EQ(run.world.ActiveSceneName(), "1");
    EXPECT_EQ(LevelManager::Instance()->ColumnBoards(), 6);
    EXPECT_FLOAT_EQ(LevelManager::Instance()->GetFloorManager()->CurFloor()->desk->GetTransform()->GetPosition().y,
                    deskY);
}

// The climb keeps in the world the floor just finished (in view below), the current one and the
// one above it. A floor further down is out of sight for good, and every later frame would walk
// its renderers, colliders and label.
TEST(LevelScene, TheClimbKeepsOnlyTheFinishedFloorBelowTheCurrentOne) {
    SceneRun run;
    run.Launch();
    LevelManager* level = LevelManager::Instance();
    auto* floors = level->GetFloorManager();
    Character* worker = run.Worker();
    for (int climbed = 1; climbed <= 3; ++climbed) {
        GameManager::Instance()->GameStart();
        run.world.RunFrames(2);
        GameCore::Game::Floor* done = floors->CurFloor();
        const float ceiling = done->ceiling->GetPosition().y;
        while (done->desk->GetTransform()->GetPosition().y < ceiling && level->ColumnBoards() < 2000) {
            level->MoneyBoardLevelUp();
            run.world.RunFrames(1);
        }
        for (int f = 0; f < 60 && worker->CurState() != GameCore::Game::ECharacterState::Promoting; ++f)
            run.world.RunFrames(1);
        ASSERT_EQ(worker->CurState(), GameCore::Game::ECharacterState::Promoting) << climbed;
        for (int f = 0; f < 60 * 10 && worker->CurState() == GameCore::Game::ECharacterState::Promoting; ++f)
            run.world.RunFrames(1);
        ASSERT_EQ(GameData::CurFloorIndex(), climbed);

        std::vector<GameCore::Game::Floor*> found;
        run.world.FindAllOfType(found, true);
        std::vector<std::string> standing, expected;
        for (GameCore::Game::Floor* f : found) standing.push_back(f->GetObject()->GetName());
        for (GameCore::Game::Floor* f : {done, floors->CurFloor(), floors->curCreateFloors[1].Get()})
            expected.push_back(f->GetObject()->GetName());
        std::sort(standing.begin(), standing.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(standing, expected) << "after climbing " << climbed << " floors";
    }
}

TEST(LevelScene, TheDeadWorkerFallsAsARagdollAndLandsInTheRoom) {
    SceneRun run;
    run.Launch();
    GameManager::Instance()->GameStart();
    Character* worker = run.Worker();
    Engine::Transform* hips = worker->GetObject()->Find("Body/Hips")->GetTransform();
    const float floorY = LevelManager::Instance()->GetFloorManager()->CurFloor()->GetTransform()->GetPosition().y;
    worker->fatigueValue = 100.5f;
    worker->Work();
    ASSERT_EQ(worker->CurState(), GameCore::Game::ECharacterState::Dead);
    const float startY = hips->GetPosition().y;
    run.world.RunSeconds(3.f);
    EXPECT_LT(hips->GetPosition().y, startY - 0.05f) << "it falls";
    EXPECT_GT(hips->GetPosition().y, floorY - 0.05f) << "and lands on the desk or the floor, not through them";
    EXPECT_EQ(GameManager::Instance()->CurStatus(), EGameStatus::Fail);
}

// A worker who burns out is seen: from the death until the failed screen opens, his head stays on
// the screen below the gaming screen's bars, on a short column and a tall one, and nothing of play
// (the flash, the coffee offer) carries on over him.
TEST(LevelScene, TheCameraKeepsTheDyingWorkerInViewUntilTheFailedScreenOpens) {
    for (int boards : {5, 50}) {
        SceneRun run;
        const int w = 540, h = 960;
        run.world.SetDisplay(Engine::Display::Whole(w, h));
        run.world.AddModule<Engine::RenderModule>();
        Engine::Prefs::SetInt(GameData::kFloorBoards, boards);
        run.Launch();
        GameManager::Instance()->GameStart();
        run.world.RunFrames(2);
        Character* worker = run.Worker();
        Engine::Transform* head = worker->GetObject()->Find("Body/Hips/Torso/HeadPart")->GetTransform();
        auto* panel = dynamic_cast<UI::Scripts::ViewPanel::ViewGamingPanel*>(GameManager::Instance()->GamingPanel());
        ASSERT_NE(panel, nullptr);
        // Tired and flashing, with the coffee on offer, when he dies.
        worker->fatigueValue = 90.f;
        worker->Work();
        worker->SetIsTired(true);
        run.world.RunFrames(2);
        ASSERT_TRUE(panel->IsWarning());
        Engine::SceneObject* bubble = panel->GetObject()->Find("Coffee");
        ASSERT_TRUE(bubble && bubble->IsActiveSelf()) << "the coffee is offered";
        worker->fatigueValue = 100.5f;
        worker->Work();
        ASSERT_EQ(worker->CurState(), GameCore::Game::ECharacterState::Dead);
        const float hud = 400.f * float(w) / 1080.f;
        int frames = 0;
        for (; frames < 400; ++frames) {
            run.world.RunFrames(1);
            const auto open = GameCore::Manager::GameScreens::OpenViewTables();
            if (std::find(open.begin(), open.end(), "GameFailPanel") != open.end()) break;
            EXPECT_FALSE(panel->IsWarning()) << frames;
            EXPECT_FALSE(bubble->IsActiveSelf()) << frames;
            const Engine::Vec3 p = Engine::Camera::Main(&run.world)->WorldToScreenPoint(head->GetPosition());
            ASSERT_TRUE(p.z > 0 && p.x > 0 && p.x < float(w) && p.y > 0 && p.y < float(h) - hud)
                << boards << " boards, frame " << frames << ": the head at " << p.x << "," << p.y;
        }
        EXPECT_GT(frames, 100) << "the failed screen opens 2 s after the death";
        EXPECT_LT(frames, 400);
    }
}

TEST(LevelScene, EveryFloorNeedsExactlyTheBoardsItsCeilingStandsAbove) {
    for (int index = 0; index < 13; ++index) {
        SceneRun run;
        GameData::SetCurFloorIndex(index);
        run.Launch();
        GameManager::Instance()->GameStart();
        LevelManager* level = LevelManager::Instance();
        GameCore::Game::Floor* floor = level->GetFloorManager()->CurFloor();
        Engine::Transform* desk = floor->desk->GetTransform();
        const float base = desk->GetPosition().y, ceiling = floor->ceiling->GetPosition().y;
        const float share = (ceiling - base) / LevelManager::kBoardHeight;
        const int boards = int(std::ceil(share));
        ASSERT_GT(boards - share, 0.f) << index;
        ASSERT_LT(boards - share, 0.2f) << index << ": the ceiling stands a hair below a whole board";
        // One board short of the ceiling: the floor goes on.
        for (int i = 0; i < boards - 1; ++i) level->MoneyBoardLevelUp();
        run.world.RunFrames(13);
        EXPECT_LT(desk->GetPosition().y, ceiling) << index;
        EXPECT_NE(run.Worker()->CurState(), GameCore::Game::ECharacterState::Promoting) << index;
        EXPECT_EQ(GameData::CurFloorIndex(), index);
        // The last board finishes it: the promotion, or on the top floor the tower again.
        level->MoneyBoardLevelUp();
        EXPECT_EQ(level->ColumnBoards(), boards) << index;
        run.world.RunFrames(13);
        if (index < 12)
            EXPECT_EQ(run.Worker()->CurState(), GameCore::Game::ECharacterState::Promoting) << index;
        else
            EXPECT_EQ(GameData::CurFloorIndex(), 0);
    }
}

TEST(LevelScene, TheCameraFramesTheWorkerTheLabelThePickupsAndTheCeilingOnEveryFloorAndAspect) {
    // 3:4, 9:16 and 9:19.5 phones, on the bottom floor and on the tallest one.
    const std::pair<int, int> screens[] = {{540, 720}, {540, 960}, {540, 1170}};
    for (int index : {0, 12})
        for (auto [w, h] : screens) {
            SceneRun run;
            run.world.SetDisplay(Engine::Display::Whole(w, h));
            run.world.AddModule<Engine::RenderModule>();
            GameData::SetCurFloorIndex(index);
            run.Launch();
            GameManager::Instance()->GameStart();
            LevelManager* level = LevelManager::Instance();
            GameCore::Game::Floor* floor = level->GetFloorManager()->CurFloor();
            // Seen means on the screen and below the gaming screen's bars at the top (400 canvas
            // units of the 1080-wide canvas).
            const float hud = 400.f * float(w) / 1080.f;
            auto seen = [&](Engine::Vec3 rWorld) {
                run.world.RunFrames(14);  // the last rise ends and the camera follows
                const Engine::Vec3 p = Engine::Camera::Main(&run.world)->WorldToScreenPoint(rWorld);
                return p.z > 0 && p.x > 0 && p.x < float(w) && p.y > 0 && p.y < float(h) - hud;
            };
            const std::string where = fmt::format("floor {} at {}x{}", index, w, h);
            EXPECT_TRUE(seen(run.Worker()->Head->GetPosition())) << where << ": the worker's head";
            EXPECT_TRUE(seen(floor->desk->moneyAmountText->GetTransform()->GetPosition()))
                << where << ": the desk label";
            const float base = level->mOriY;
            // Each pickup comes into view by the time the worker rises to it.
            for (const auto& pickup : GameCore::Game::Buff::BuffManager::Instance()->CreatedBuffs()) {
                const Engine::Vec3 at = pickup->GetTransform()->GetPosition();
                while (level->ColumnBoards() < int((at.y - base) / LevelManager::kBoardHeight))
                    level->MoneyBoardLevelUp();
                EXPECT_TRUE(seen(at)) << where << ": a pickup at " << at.y - base;
            }
            // One board short of the ceiling, the room's ceiling is in view right above the head.
            const float ceiling = floor->ceiling->GetPosition().y;
            while (level->mOriY + float(level->ColumnBoards() + 1) * LevelManager::kBoardHeight < ceiling)
                level->MoneyBoardLevelUp();
            Engine::SceneObject* slab = floor->GetObject()->Find("CeilingSlab");
            ASSERT_NE(slab, nullptr);
            const Engine::Vec3 head = run.Worker()->Head->GetPosition();
            EXPECT_TRUE(seen({head.x, slab->GetTransform()->GetPosition().y - 0.1f, head.z}))
                << where << ": the ceiling";
        }
}

// The frame drawn right after a level load (at launch, and after a reload on a high floor) already
// frames the worker: the camera does not wait for its first after-frame step.
TEST(LevelScene, TheFirstFrameAfterALoadFramesTheWorker) {
    for (int floor : {0, 9}) {
        SCOPED_TRACE(floor);
        SceneRun run;
        GameCore::Data::GameData::SetCurFloorIndex(floor);
        ASSERT_TRUE(run.world.LoadSceneNow("Launch"));
        // Launch asks for scene "1"; it is built at the end of this frame, right before the draw.
        for (int frame = 0; frame < 3 && run.world.ActiveSceneName() != "1"; ++frame) run.world.RunFrames(1);
        ASSERT_EQ(run.world.ActiveSceneName(), "1");
        auto check = [&] {
            auto* cam = run.world.FindFirstOfType<GameCore::Camera::CameraFollow>();
            ASSERT_NE(cam, nullptr);
            const Engine::Vec3 expected = cam->Target->GetPosition() - cam->offsetVec3;
            EXPECT_NEAR(glm::distance(cam->GetTransform()->GetPosition(), expected), 0.f, 1e-4f);
        };
        check();
        GameManager::Instance()->LoadSceneByLevel();
        run.world.RunFrames(1);  // the reload happens at the end of this frame
        check();
    }
}

// The first tap opens the screen of play; its texts and their outlines are in the font atlas from
// the start, so that frame neither makes the atlas taller nor sends a new texture of it.
TEST(LevelScene, TheFirstTapNeedsNoTallerFontAtlas) {
    TestSupport::ScopedPrefs prefs;
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    {
        Engine::World world;
        world.SetDisplay(Engine::Display::Whole(540, 960));
        world.AddModule<Engine::InputModule>();
        world.AddModule<Engine::RenderModule>();  // the null backend still paints the UI's texts
        Engine::UseJsonScenes(world);
        bool damaged = false;
        ASSERT_TRUE(GameCore::PrepareGame(world, "", false, damaged));
        GameCore::PrepareLaterScreens(world);  // as the program does before the first tap
        world.RunFrames(3);
        ASSERT_EQ(world.ActiveSceneName(), "1");
        const int rows = Engine::FontAtlas::Shared().Rows();
        GameManager::Instance()->GameStart();
        world.RunFrames(60);
        EXPECT_TRUE(GameManager::Instance()->IsGaming());
        EXPECT_EQ(Engine::FontAtlas::Shared().Rows(), rows);
    }
    Engine::Analytics::Shutdown();
}
