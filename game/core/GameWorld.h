// GameWorld: what a world needs before the game's scenes can run in it: every engine and game
// type registered, and the input, tween, animation, physics, audio and widget modules. The app
// calls it for every run mode and tests call it for their headless worlds, so both run the same
// set-up. Depends on: engine modules, RegisterGameTypes.
#pragma once

namespace Engine {
class World;
}

namespace GameCore {

// Registers every engine and game type, and teaches the resource loader the animation assets
// ("AnimationClip", "AnimatorController", "Timeline" files). Safe to call more than once.
void RegisterAllTypes();
// Registers the types and adds the modules the world lacks; audio gets the null backend unless
// the world has an audio module already.
void InstallGameModules(Engine::World& rWorld);

}  // namespace GameCore
