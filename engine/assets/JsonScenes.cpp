/*
 * Ties World's scene loading to asset files: one callback only checks that the scene's file is
 * there, the other loads it and instantiates its objects.
 */
#include "engine/assets/JsonScenes.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"

namespace Engine {

std::string SceneAssetPath(std::string_view rName) { return "Scenes/" + std::string(rName); }

void UseJsonScenes(World& rWorld) {
    SceneSource source;
    source.exists = [](std::string_view rName) { return Resources::Exists(SceneAssetPath(rName)); };
    source.build = [](World& rTarget, std::string_view rName) {
        auto scene = Resources::Load<Template>(SceneAssetPath(rName));
        // The failed load has already logged its reason.
        if (!scene) return false;
        return InstantiateScene(rTarget, *scene);
    };
    rWorld.SetSceneSource(std::move(source));
}

}  // namespace Engine
