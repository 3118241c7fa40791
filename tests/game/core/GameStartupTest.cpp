#include "game/core/GameStartup.h"

#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Both stores open while the window does, so that the first frame, where the game's services
// start, finds the events' store already open instead of opening it on the main thread.
TEST(GameStartup, TheProfileOpensWithTheAnalyticsStoreBesideIt) {
    TestSupport::TempFolder tmp;
    ASSERT_TRUE(GameCore::OpenProfile(tmp / "p.db", true));
    EXPECT_TRUE(Engine::Prefs::IsOpen());
    EXPECT_TRUE(Engine::Analytics::IsInitialized());
    EXPECT_TRUE(fs::exists(tmp / "analytics.db"));
    Engine::Analytics::Shutdown();
    Engine::Prefs::Close();
}
