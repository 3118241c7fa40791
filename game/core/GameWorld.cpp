#include "game/core/GameWorld.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UIModule.h"
#include "game/core/RegisterGameTypes.h"

namespace GameCore {

void RegisterAllTypes() {
    Engine::RegisterCoreTypes();
    Engine::RegisterAnimTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterUITypes();
    RegisterGameTypes();
}

void InstallGameModules(Engine::World& rWorld) {
    RegisterAllTypes();
    if (!rWorld.GetModule<Engine::InputModule>()) rWorld.AddModule<Engine::InputModule>();
    if (!rWorld.GetModule<Engine::TweenModule>()) rWorld.AddModule<Engine::TweenModule>();
    if (!rWorld.GetModule<Engine::AnimationSystem>()) Engine::AnimationSystem::Install(rWorld);
    if (!rWorld.GetModule<Engine::PhysicsWorld>()) Engine::PhysicsWorld::Install(rWorld);
    if (!rWorld.GetModule<Engine::AudioModule>())
        rWorld.AddModule<Engine::AudioModule>(std::make_unique<Engine::NullAudioBackend>());
    if (!rWorld.GetModule<Engine::UIModule>()) rWorld.AddModule<Engine::UIModule>(rWorld);
}

}  // namespace GameCore
