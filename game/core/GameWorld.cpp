/*
 * Prepares a world in two stages: the types and the loaders for animation files are registered
 * first, for the whole process, then the modules this one world lacks are added. Controllers and
 * timelines are parsed with ResolveClip as their source of clips, so a clip they name by path is
 * loaded the same way as one asked for directly. The set-up can be run again for a second world or
 * for the same one.
 */
#include "game/core/GameWorld.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UIModule.h"
#include "game/core/RegisterGameTypes.h"
#include "lanternview/LanternView.h"

namespace GameCore {

namespace {

// Clips named by path inside controllers and timelines come through the same loader.
std::shared_ptr<const Engine::AnimationClip> ResolveClip(std::string_view rPath) {
    return Engine::Resources::Load<Engine::AnimationClip>(rPath);
}

void RegisterAnimationAssets() {
    // One flag for the process, not one per world: the loaders are handed to Engine::Resources,
    // which every world shares, so the second world's set-up skips them.
    static bool sDone = false;
    if (sDone) return;
    sDone = true;
    using Engine::AssetOrigin;
    using nlohmann::json;
    Engine::Resources::RegisterLoader<Engine::AnimationClip>(
        "AnimationClip", [](const json& rDoc, const AssetOrigin& rOrigin) {
            return Engine::AnimationClip::FromJson(rDoc, rOrigin.file);
        });
    Engine::Resources::RegisterLoader<Engine::AnimatorController>(
        "AnimatorController", [](const json& rDoc, const AssetOrigin& rOrigin) {
            return Engine::AnimatorController::FromJson(rDoc, rOrigin.file, &ResolveClip);
        });
    Engine::Resources::RegisterLoader<Engine::TimelineAsset>(
        "Timeline", [](const json& rDoc, const AssetOrigin& rOrigin) {
            return Engine::TimelineAsset::FromJson(rDoc, rOrigin.file, &ResolveClip);
        });
}

}  // namespace

// Only the animation loaders are guarded by a flag here; the other registrations run again on each
// call, so whatever is added to them has to bear being repeated.
void RegisterAllTypes() {
    RegisterAnimationAssets();
    Engine::RegisterCoreTypes();
    Engine::RegisterAnimTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterUITypes();
    LanternView::RegisterLanternViewTypes();
    RegisterGameTypes();
}

void InstallGameModules(Engine::World& rWorld) {
    RegisterAllTypes();
    if (!rWorld.GetModule<Engine::InputModule>()) rWorld.AddModule<Engine::InputModule>();
    if (!rWorld.GetModule<Engine::TweenModule>()) rWorld.AddModule<Engine::TweenModule>();
    if (!rWorld.GetModule<Engine::AnimationSystem>()) Engine::AnimationSystem::Install(rWorld);
    if (!rWorld.GetModule<Engine::PhysicsWorld>()) Engine::PhysicsWorld::Install(rWorld);
    // A caller that wants real sound has to add its AudioModule before this call. Once the silent
    // one is in, the check finds it and a later call leaves it in place.
    if (!rWorld.GetModule<Engine::AudioModule>())
        rWorld.AddModule<Engine::AudioModule>(std::make_unique<Engine::NullAudioBackend>());
    if (!rWorld.GetModule<Engine::UIModule>()) rWorld.AddModule<Engine::UIModule>(rWorld);
}

}  // namespace GameCore
