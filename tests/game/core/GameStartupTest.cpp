// The game's start-up reads the first scene and screen ahead and leaves the trip home to the
// frames after the first.
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "game/core/GameStartup.h"
#include "tests/support/ScopedPrefs.h"

#include <gtest/gtest.h>

namespace {

using Engine::Resources;
using Engine::SceneAssetPath;

TEST(GameStartup, TheFirstScreenIsReadAheadAndTheTripHomeOnlyAfterTheFirstFrames) {
    TestSupport::ScopedPrefs prefs;
    Resources::SetRoot(CO_GAME_ASSETS);  // an empty cache
    Engine::World world;
    world.AddModule<Engine::RenderModule>();
    Engine::UseJsonScenes(world);
    bool damaged = false;
    ASSERT_TRUE(GameCore::PrepareGame(world, "", false, damaged));
    EXPECT_FALSE(damaged);

    EXPECT_TRUE(Resources::IsCached(SceneAssetPath("1")));
    EXPECT_TRUE(Resources::IsCached("UIPrefabs/BeginPanel"));
    const std::string later[] = {SceneAssetPath("Home"), "UIPrefabs/SwitchMaskPanel", "UIPrefabs/HomePanel"};
    for (const std::string& path : later) EXPECT_FALSE(Resources::IsCached(path)) << path << " is read before the first frame";
    EXPECT_EQ(world.Deferred().Pending(), std::size(later)) << "one job a frame";

    world.Deferred().RunAll();
    for (const std::string& path : later) EXPECT_TRUE(Resources::IsCached(path)) << path;
    Engine::Analytics::Shutdown();
}

}  // namespace
