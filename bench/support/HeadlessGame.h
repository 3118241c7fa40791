// StartHeadlessGame: the game started in a benchmark's world the way the headless program starts
// it: with rWithRender, the input module first and then the render module (on its null backend)
// over a 540 x 960 display; then the game's modules, the scenes read from JSON, the launch scene
// and three frames, by which the level scene and its begin screen are up. The caller's
// BenchProfile holds the store and the assets. Depends on: engine/core, engine/input,
// engine/render, engine/assets, game/core.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "game/core/GameWorld.h"

namespace BenchSupport {

inline void StartHeadlessGame(Engine::World& rWorld, bool rWithRender) {
    if (rWithRender) {
        rWorld.AddModule<Engine::InputModule>();
        rWorld.SetDisplay(Engine::Display::Whole(540, 960));
        rWorld.AddModule<Engine::RenderModule>();
    }
    GameCore::InstallGameModules(rWorld);
    Engine::UseJsonScenes(rWorld);
    rWorld.LoadSceneNow("Launch");
    rWorld.RunFrames(3);
}

}  // namespace BenchSupport
