// JSON scenes: makes World::LoadScene("1") build the scene from the asset "Scenes/1"
// (assets/Scenes/1.json, "$type": "Scene"). Depends on: Resources, Template, Instantiate.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class World;

// The resource path of a scene: "Scenes/" + rName.
std::string SceneAssetPath(std::string_view rName);
// Sets rWorld's scene source to the JSON scenes of the assets folder. Scenes registered in code
// (World::RegisterScene) still come first.
void UseJsonScenes(World& rWorld);

}  // namespace Engine
