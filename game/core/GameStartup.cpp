#include "game/core/GameStartup.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Notices.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/ProfileLock.h"
#include "engine/render/RenderModule.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UiPainter.h"
#include "game/core/GameWorld.h"
#include "game/core/Launch.h"
#include "game/core/ShippedAssets.h"
#include "game/screens/DamagedInstallScreen.h"
#include "game/screens/UIConfig.h"

#include <initializer_list>
#include <memory>

namespace GameCore {

namespace {

// Puts the texts and icons of each template into the font atlas at the size the screen will ask
// for, when there is a renderer to draw them (a damaged one is left alone: its feature is off).
void WarmGlyphsOf(Engine::World& rWorld, std::initializer_list<std::string> rPaths) {
    if (!rWorld.GetModule<Engine::RenderModule>()) return;
    for (const std::string& path : rPaths) {
        if (ShippedAssets::DamageOf(path)) continue;
        if (auto asset = Engine::Resources::Load<Engine::Template>(path))
            Engine::WarmGlyphs(asset->Roots(), rWorld.GetDisplay().CanvasScale());
    }
}

}  // namespace

bool OpenProfile(const std::filesystem::path& rPrefsFile, bool rHeadless) {
    static std::unique_ptr<Engine::ProfileLock> sLock;
    sLock = std::make_unique<Engine::ProfileLock>(rPrefsFile);
    if (sLock->GetState() != Engine::ProfileLock::State::Taken) {
        Engine::Notices::Withdraw(kProfileHeldNotice);
        Engine::Prefs::Open(rPrefsFile);
        // The events' store beside it too, which the game's services would otherwise open in
        // the first frame.
        Engine::Analytics::Initialize(Engine::Analytics::FileBeside(Engine::Prefs::Path()));
        return true;
    }
    if (rHeadless) {
        Engine::Log::ErrorFormat("corneroffice: another game is running on the profile '{}'; stopping",
                                 rPrefsFile.string());
        return false;
    }
    Engine::Log::ErrorFormat(
        "corneroffice: another game is running on the profile '{}'; this one plays on without saving anything",
        rPrefsFile.string());
    Engine::Prefs::Open(rPrefsFile, Engine::PrefStore::Access::Session);
    Engine::Analytics::Disable();
    // The log line is for the terminal; the player sees this on the begin screen.
    Engine::Notices::Post(kProfileHeldNotice, "Another Corner Office is running: this one is not saving");
    return true;
}

bool PrepareGame(Engine::World& rWorld, const std::string& rScriptPath, bool rShowDamage, bool& rDamaged) {
    InstallGameModules(rWorld);
    if (!rScriptPath.empty()) {
        Engine::InputScript script;
        if (!script.LoadFile(rScriptPath)) return false;
        script.AttachTo(*rWorld.GetModule<Engine::InputModule>());
    }
    // Before anything of the game is built: a game that would be stuck shows why instead.
    std::string damaged = ShippedAssets::FirstDamagedRequired();
    if (damaged.empty() && !rWorld.LoadSceneNow("Launch")) damaged = Engine::SceneAssetPath("Launch") + ".json";
    if (!damaged.empty()) {
        rDamaged = true;
        Engine::Log::Error("corneroffice: " + UI::Scripts::DamagedInstallScreen::Message(damaged));
        if (!rShowDamage) return false;
        UI::Scripts::DamagedInstallScreen::Show(rWorld, damaged);
        return true;
    }
    // The files the begin screen's store and home buttons depend on are checked now too, and the
    // rest listed for the first frames (ShippedAssetsStep), so a damaged store, home or pickup is
    // named and its feature turned off before a player reaches for it. What loads stays in the
    // asset cache: the launch scene loads the level scene in the first frame, whose game manager
    // opens the begin screen, and neither waits on the disk; nor do the screen of play that the
    // first tap opens, the home scene and the two screens of the trip there. The begin screen's
    // texts and icons go into the font atlas now, the later screens' in PrepareLaterScreens.
    ShippedAssets::CheckAtStart();
    const std::string& ui = Bastion::UI::UIConfig::AB_UIPath;
    WarmGlyphsOf(rWorld, {Engine::SceneAssetPath(Manager::Launch::LevelSceneName()), ui + "/BeginPanel"});
    return true;
}

void PrepareLaterScreens(Engine::World& rWorld) {
    const std::string& ui = Bastion::UI::UIConfig::AB_UIPath;
    WarmGlyphsOf(rWorld,
                 {ui + "/GamingPanel", Engine::SceneAssetPath("Home"), ui + "/SwitchMaskPanel", ui + "/HomePanel"});
}

}  // namespace GameCore
