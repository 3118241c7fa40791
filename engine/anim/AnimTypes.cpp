/*
 * Connects the animation components and the three kinds of animation asset to the engine's
 * registries. Each loader runs a Read function inside AnimJson::Guard, so a bad document ends as
 * one reported error and a null result. Controllers and timelines also receive ClipAt, which sends
 * the clip paths they hold back through Resources.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Registry.h"

namespace Engine {

namespace {

std::shared_ptr<const AnimationClip> ClipAt(std::string_view rPath) { return Resources::Load<AnimationClip>(rPath); }

// The loader's own error line: file, JSON location, problem.
auto Reporter(const AssetOrigin& rOrigin) {
    // Holds rOrigin by reference, so the returned reporter must not outlive the loader call that
    // made it.
    return [&rOrigin](const AnimJson::Error& e) { ReportAssetError(rOrigin, e.pointer, e.problem); };
}

}  // namespace

void RegisterAnimTypes() {
    Registry::Register<Animator>();
    Registry::Register<TimelinePlayer>();
    Resources::RegisterLoader<AnimationClip>(
        "AnimationClip", [](const nlohmann::json& rDoc, const AssetOrigin& rOrigin) {
            return AnimJson::Guard([&] { return AnimationClip::Read(rDoc, rOrigin.path); }, Reporter(rOrigin));
        });
    Resources::RegisterLoader<AnimatorController>("AnimatorController", [](const nlohmann::json& rDoc,
                                                                           const AssetOrigin& rOrigin) {
        return AnimJson::Guard([&] { return AnimatorController::Read(rDoc, rOrigin.path, ClipAt); }, Reporter(rOrigin));
    });
    Resources::RegisterLoader<TimelineAsset>("Timeline", [](const nlohmann::json& rDoc, const AssetOrigin& rOrigin) {
        return AnimJson::Guard([&] { return TimelineAsset::Read(rDoc, rOrigin.path, ClipAt); }, Reporter(rOrigin));
    });
}

}  // namespace Engine
