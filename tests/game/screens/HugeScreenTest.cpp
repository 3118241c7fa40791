// A screen many thousand pixels across: every text and icon of the game's screens, at the size such
// a screen draws it, still finds room in the glyph atlas, so nothing goes undrawn.
#include "engine/assets/Assets.h"
#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/ui/UiPainter.h"
#include "game/core/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(HugeScreen, EveryScreensTextsAndIconsFitTheGlyphAtlas) {
    GameCore::RegisterAllTypes();
    Engine::Resources::SetRoot(CO_GAME_ASSETS);
    Engine::LogCapture log;
    const float scale = Engine::Display::Whole(16384, 16384).CanvasScale();
    size_t screens = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CO_GAME_ASSETS) / "UIPrefabs")) {
        const std::string path = "UIPrefabs/" + entry.path().stem().string();
        auto screen = Engine::Resources::Load<Engine::Template>(path);
        ASSERT_NE(screen, nullptr) << path;
        Engine::WarmGlyphs(screen->Roots(), scale);
        ++screens;
    }
    EXPECT_GT(screens, 8u);
    EXPECT_FALSE(log.Contains("atlas is full")) << log.Errors().front();
    Engine::Resources::Clear();
}
