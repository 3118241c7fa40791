#include "GameRun.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderModule.h"
#include "engine/render/UiPainter.h"
#include "game/core/GameWorld.h"
#include "game/core/Launch.h"
#include "game/screens/UIConfig.h"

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
    // The launch scene loads the level scene in the first frame, whose game manager opens the
    // begin screen: read both now, while the window opens, so that frame only has to build them.
    // The home scene and the two screens of the trip there are read too, so the switch never
    // waits on the disk. Their texts and icons go into the font atlas, at the size the screen
    // will ask for.
    const Engine::RenderModule* render = rWorld.GetModule<Engine::RenderModule>();
    const std::string& ui = Bastion::UI::UIConfig::AB_UIPath;
    for (const std::string& path : {Engine::SceneAssetPath(GameCore::Manager::Launch::LevelSceneName()),
                                    ui + "/BeginPanel", Engine::SceneAssetPath("Home"), ui + "/SwitchMaskPanel",
                                    ui + "/HomePanel"}) {
        if (!Engine::Resources::Preload<Engine::Template>(path) || !render) continue;
        Engine::WarmGlyphs(Engine::Resources::Load<Engine::Template>(path)->Roots(), render->CanvasScale());
    }
    return true;
}
