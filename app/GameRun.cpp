#include "GameRun.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/core/GameWorld.h"

bool PrepareGame(Engine::World& rWorld, const std::string& rScriptPath) {
    GameCore::InstallGameModules(rWorld);
    if (!rScriptPath.empty()) {
        Engine::InputScript script;
        if (!script.LoadFile(rScriptPath)) return false;
        script.AttachTo(*rWorld.GetModule<Engine::InputModule>());
    }
    if (!rWorld.LoadSceneNow("Launch")) {
        Engine::Log::Error("corneroffice: the launch scene (Scenes/Launch) could not be loaded");
        return false;
    }
    return true;
}
