// GameStartup: what the game does before the engine's main loop: the profile taken, the game's
// types and modules installed, scripted input (--script) attached, every shipped file checked (a
// damaged install caught), the launch scene loaded and the first scenes' glyphs warmed.
// Depends on: Prefs, ProfileLock, Analytics, InputScript, Assets, GameWorld, Launch,
// ShippedAssets, DamagedInstallScreen, UIConfig.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class World;
}

namespace GameCore {

// Opens the process's preference store at rPrefsFile for this game, and the analytics store
// beside it, one game per profile: when another game holds the profile, this one says so in one
// line and plays on without saving (its store kept in memory, no analytics; the notice
// kProfileHeldNotice tells the player on the begin screen), or, for a headless run, returns false. The profile stays
// held until the process ends. Touches neither SDL nor GL, so it may run while the window opens.
bool OpenProfile(const std::filesystem::path& rPrefsFile, bool rHeadless);
// The key of that notice (Engine::Notices).
inline constexpr const char* kProfileHeldNotice = "profile-held";

// Installs the game's modules and types, attaches the input script when one is given, checks
// the files the game cannot run without, loads the launch scene, then checks every other shipped
// file (ShippedAssets: each damaged one named, its feature turned off), which leaves the level
// scene it will load and the first screens in the asset cache. False (after one error line) when
// the script cannot be read. A damaged required file sets rDamaged and gets its error line; with
// rShowDamage the world then shows the plain error screen (and true is returned, the run going on
// until it is closed), else false. Touches neither SDL nor GL.
bool PrepareGame(Engine::World& rWorld, const std::string& rScriptPath, bool rShowDamage, bool& rDamaged);
// After PrepareGame, what the first frame does not need: puts the texts and icons of the screens
// that come after the begin screen (the screen of play that the first tap opens, the home and the
// trip there) into the font atlas, so that none waits on its glyphs when it opens. Touches
// neither SDL nor GL.
void PrepareLaterScreens(Engine::World& rWorld);

}  // namespace GameCore
