// The move up a floor on the game's own assets, sampled every frame from the promotion until the
// begin screen: the worker's head and body never pass through a slab (the finished room's ceiling
// or the next floor's floor) nor through either desk, and the old desk's label and the banknotes
// are gone by the time the begin screen opens.
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Analytics.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/LevelManager.h"
#include "game/worker/Character.h"
#include "game/worker/PlayerController.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Engine::Vec3;
using GameCore::Data::GameData;
using GameCore::Game::ECharacterState;
using GameCore::Manager::GameManager;
using GameCore::Manager::LevelManager;

namespace {

struct Box {
    std::string name;
    Vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    bool Overlaps(const Box& o, float rSlack) const {
        for (int k = 0; k < 3; ++k)
            if (hi[k] - rSlack <= o.lo[k] || o.hi[k] - rSlack <= lo[k]) return false;
        return true;
    }
};

// The world box of the mesh on rObject (the mesh's bounds through its placement and stretch).
Box BoxOf(Engine::SceneObject* rObject) {
    Box b{rObject->GetName()};
    auto* r = rObject->GetComponent<Engine::MeshRenderer>();
    Engine::Mesh* m = r ? r->ResolveMesh() : nullptr;
    if (!m) return b;
    const Engine::Mat4& model = rObject->GetTransform()->LocalToWorld();
    for (int k = 0; k < 8; ++k) {
        const Vec3 local = Vec3(k & 1 ? m->boundsMax.x : m->boundsMin.x, k & 2 ? m->boundsMax.y : m->boundsMin.y,
                                k & 4 ? m->boundsMax.z : m->boundsMin.z) *
                           r->MeshScale();
        const Vec3 p = Vec3(model * Engine::Vec4(local, 1));
        b.lo = glm::min(b.lo, p), b.hi = glm::max(b.hi, p);
    }
    return b;
}

void Collect(Engine::SceneObject* rObject, std::vector<Engine::SceneObject*>& rOut) {
    if (rObject->GetComponent<Engine::MeshRenderer>()) rOut.push_back(rObject);
    for (Engine::Transform* c : rObject->GetTransform()->Children()) Collect(c->GetObject(), rOut);
}

struct LevelRun {
    TestSupport::ScopedPrefs prefs;
    Engine::World world;
    LevelRun() {
        Engine::Resources::SetRoot(CO_GAME_ASSETS);
        GameCore::InstallGameModules(world);
        Engine::UseJsonScenes(world);
    }
    ~LevelRun() { Engine::Analytics::Shutdown(); }
};

}  // namespace

class PromotionPath : public ::testing::TestWithParam<int> {};

TEST_P(PromotionPath, TheWorkerGoesRoundTheSlabsAndTheDesksAndLeavesNothingBehind) {
    const int index = GetParam();
    LevelRun run;
    GameData::SetCurFloorIndex(index);
    ASSERT_TRUE(run.world.LoadSceneNow("Launch"));
    run.world.RunFrames(3);
    GameManager::Instance()->GameStart();
    run.world.RunFrames(2);
    LevelManager* level = LevelManager::Instance();
    auto* floors = level->GetFloorManager();
    GameCore::Game::Floor* done = floors->CurFloor();
    ASSERT_NE(done, nullptr);
    ASSERT_GT(floors->curCreateFloors.size(), 1u);
    GameCore::Game::Floor* next = floors->curCreateFloors[1].Get();
    auto* worker = GameCore::Game::PlayerController::Instance()->Character();

    // What the worker must not pass through: the finished room's ceiling, the next floor's
    // floor, and both desks (top, legs, monitor).
    std::vector<Engine::SceneObject*> obstacles{done->GetObject()->Find("CeilingSlab"),
                                                next->GetObject()->Find("FloorSlab")};
    for (GameCore::Game::Floor* f : {done, next})
        for (const char* part : {"Top", "LegL", "LegR", "Monitor", "Stand"})
            obstacles.push_back(f->desk->GetObject()->Find(part));
    for (auto* o : obstacles) ASSERT_NE(o, nullptr);
    std::vector<Engine::SceneObject*> body;
    Collect(worker->GetObject()->Find("Body"), body);
    ASSERT_GT(body.size(), 8u);

    // The column fills and the promotion starts.
    const float ceiling = done->ceiling->GetPosition().y;
    while (done->desk->GetTransform()->GetPosition().y < ceiling && level->ColumnBoards() < 2000) {
        level->MoneyBoardLevelUp();
        run.world.RunFrames(1);
    }
    for (int f = 0; f < 60 && worker->CurState() != ECharacterState::Promoting; ++f) run.world.RunFrames(1);
    ASSERT_EQ(worker->CurState(), ECharacterState::Promoting);

    // From the promotion on, the head stays under the slab above while the worker stands and
    // dances; once the worker moves, no part of it enters a slab or a desk.
    Engine::Transform* player = GameCore::Game::PlayerController::Instance()->GetTransform();
    const Vec3 start = player->GetPosition();
    int frames = 0, clashes = 0, moving = 0;
    std::string first;
    float highest = -1e9f;
    while (worker->CurState() == ECharacterState::Promoting && frames < 60 * 8) {
        run.world.RunFrames(1);
        ++frames;
        if (glm::length(player->GetPosition() - start) > 1e-4f) ++moving;
        for (auto* part : body) {
            const bool head = part->GetName() == "HeadPart";
            if (!head && !moving) continue;
            const Box b = BoxOf(part);
            if (head) highest = std::max(highest, b.hi.y);
            for (size_t k = 0; k < obstacles.size(); ++k) {
                if (!moving && k >= 2) break;  // before the move: the slabs only
                if (b.Overlaps(BoxOf(obstacles[k]), 0.005f)) {
                    if (first.empty())
                        first =
                            part->GetName() + " in " + obstacles[k]->GetName() + " at frame " + std::to_string(frames);
                    ++clashes;
                }
            }
        }
    }
    EXPECT_GT(moving, 60) << "the move was sampled";
    EXPECT_EQ(worker->CurState(), ECharacterState::None) << "the move ends with the begin screen";
    EXPECT_GT(frames, 60 * 3) << "sampled over the whole move";
    EXPECT_GT(highest, next->GetTransform()->GetPosition().y + 1.f) << "the worker did arrive upstairs";
    EXPECT_EQ(clashes, 0) << "first: " << first;

    // Under the begin screen: the finished desk's label says nothing, no banknote flies.
    EXPECT_EQ(done->desk->moneyAmountText->text, "");
    run.world.RunFrames(1);
    EXPECT_EQ(worker->moneyFountainEffect->ParticleCount(), 0);
}

// Floors of each height class: the first, one in the middle, the one under the top.
INSTANTIATE_TEST_SUITE_P(Floors, PromotionPath, ::testing::Values(0, 5, 11));
