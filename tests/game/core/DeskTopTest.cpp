// What stands on a desk stays on it as the column lifts the desk: over the real level assets, every
// prop that stands on a floor's desk top when the floor begins (a lamp, a cactus, a trophy) still
// stands on the desk top, and not inside the column under it, once the floor's fullest column is
// built.
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Analytics.h"
#include "game/core/Desk.h"
#include "game/core/Floor.h"
#include "game/core/FloorManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/LevelManager.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;
using GameCore::Data::GameData;
using GameCore::Manager::GameManager;
using GameCore::Manager::LevelManager;

namespace {

// The world box of the meshes drawn under an object (itself included).
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};
    int meshes = 0;
    Vec3 Centre() const { return (min + max) * 0.5f; }
};

void Grow(Bounds& rBounds, Transform* t) {
    if (!t->GetObject()->IsActiveInHierarchy()) return;
    if (auto* r = t->GetObject()->GetComponent<MeshRenderer>())
        if (Mesh* m = r->ResolveMesh()) {
            ++rBounds.meshes;
            const Vec3 s = r->MeshScale();
            for (int k = 0; k < 8; ++k) {
                const Vec3 local((k & 1 ? m->boundsMax.x : m->boundsMin.x) * s.x,
                                 (k & 2 ? m->boundsMax.y : m->boundsMin.y) * s.y,
                                 (k & 4 ? m->boundsMax.z : m->boundsMin.z) * s.z);
                const Vec3 p = Vec3(t->LocalToWorld() * Vec4(local, 1));
                rBounds.min = glm::min(rBounds.min, p);
                rBounds.max = glm::max(rBounds.max, p);
            }
        }
    for (Transform* c : t->Children()) Grow(rBounds, c);
}

Bounds BoundsOf(SceneObject* rObject) {
    Bounds b;
    Grow(b, rObject->GetTransform());
    return b;
}

// Every prop of a floor: the children of each of its objects named "Props", wherever they hang.
void CollectProps(Transform* t, std::vector<Transform*>& rOut) {
    for (Transform* c : t->Children()) {
        if (c->GetObject()->GetName() == "Props")
            for (Transform* prop : c->Children()) rOut.push_back(prop);
        CollectProps(c, rOut);
    }
}

// The path of rObject below rRoot ("Props/Trophy").
std::string PathBelow(Transform* rRoot, Transform* rObject) {
    std::string path = rObject->GetObject()->GetName();
    for (Transform* t = rObject->GetParent(); t && t != rRoot; t = t->GetParent())
        path = t->GetObject()->GetName() + "/" + path;
    return path;
}

constexpr float kTolerance = 0.01f;

bool Over(const Bounds& rProp, const Bounds& rTop) {
    const Vec3 c = rProp.Centre();
    return c.x > rTop.min.x && c.x < rTop.max.x && c.z > rTop.min.z && c.z < rTop.max.z;
}

}  // namespace

TEST(DeskTop, WhatStandsOnTheDeskRidesUpTheColumnWithIt) {
    TestSupport::ScopedPrefs prefs;
    World world;
    Resources::SetRoot(CO_GAME_ASSETS);
    GameCore::InstallGameModules(world);
    UseJsonScenes(world);
    ASSERT_TRUE(world.LoadSceneNow("Launch"));
    world.RunFrames(3);

    int onDesks = 0;
    for (int floor = 0; floor <= GameData::kTopFloorIndex; ++floor) {
        SCOPED_TRACE(fmt::format("floor index {}", floor));
        // Which props stand on the desk top as the floor begins: a fresh copy of its template.
        SceneObject* fresh = Instantiate(LevelManager::Instance()->GetFloorManager()->allFloorPrefabs[size_t(floor)]);
        ASSERT_NE(fresh, nullptr);
        const Bounds freshTop = BoundsOf(fresh->Find("Desk/Top"));
        ASSERT_GT(freshTop.meshes, 0);
        std::vector<Transform*> props;
        CollectProps(fresh->GetTransform(), props);
        std::vector<std::string> onDesk;
        for (Transform* prop : props) {
            const Bounds b = BoundsOf(prop->GetObject());
            if (b.meshes > 0 && std::abs(b.min.y - freshTop.max.y) < kTolerance && Over(b, freshTop))
                onDesk.push_back(PathBelow(fresh->GetTransform(), prop));
        }
        onDesks += int(onDesk.size());
        // The fullest column the floor takes: one board short of its ceiling.
        auto* plan = fresh->GetComponent<GameCore::Game::Floor>();
        ASSERT_TRUE(plan && plan->desk && plan->ceiling);
        const float rise = plan->ceiling->GetPosition().y - plan->desk->GetTransform()->GetPosition().y;
        const int boards = int(std::ceil(rise / LevelManager::kBoardHeight)) - 1;
        world.Destroy(fresh);

        GameData::SetCurFloorIndex(floor);
        GameData::StoreFloorBoards(boards, 0);
        GameManager::Instance()->LoadSceneByLevel();
        world.RunFrames(3);
        LevelManager* level = LevelManager::Instance();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->ColumnBoards(), boards);

        // On the raised desk each of them still stands on the top.
        SceneObject* current = level->GetFloorManager()->CurFloor()->GetObject();
        const Bounds top = BoundsOf(current->Find("Desk/Top"));
        ASSERT_GT(top.min.y, freshTop.min.y + 4.f) << "the column lifted the desk";
        for (const std::string& path : onDesk) {
            SceneObject* prop = current->Find(path);
            ASSERT_NE(prop, nullptr) << path;
            const Bounds b = BoundsOf(prop);
            EXPECT_NEAR(b.min.y, top.max.y, kTolerance) << path << " stands on the desk top";
            EXPECT_TRUE(Over(b, top)) << path;
        }
    }
    // The trainee's lamp and cactus and the executives' trophies.
    EXPECT_GE(onDesks, 5);
    Resources::Clear();
    Analytics::Shutdown();
}
