// Template: a prefab (one object tree) or a scene (a list of root trees) read from JSON, kept as
// inactive prototype objects in a world of its own, never stepped. Spawning a copy (Instantiate,
// Instantiate.h) clones the prototypes, so a template and a live object are copied the same way.
// Depends on: engine/core, JsonReader.
//
// Format (see docs/ARCHITECTURE.md):
//   { "$type": "Template", "name": "Coffee", "active": true, "layer": "Default",
//     "components": [ { "type": "Transform", "fields": { "position": [0, 1, 0] } },
//                     { "type": "CoffeeCup", "fields": { "lid": "Lid", "label": "Lid:Text" } } ],
//     "children": [ { "name": "Lid" } ] }
//   { "$type": "Scene", "roots": [ { "name": "Canvas", ... }, ... ] }
// "name" is required; "active" (default true), "layer" (a layer name or number, default 0),
// "components" and "children" are optional. References are paths relative to the template's root
// ("." is the root itself); in a scene they start with a root's name.
#pragma once

#include "engine/assets/AssetOrigin.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class World;

class Template {
public:
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // The resource path it was loaded from ("" when read from text).
    const std::string& Path() const { return mPath; }
    bool IsScene() const { return mIsScene; }
    // The prototype roots: the one root of a template, the roots of a scene. Inactive objects of
    // the template's own world: read them, never change them. Transient: do not store.
    const std::vector<SceneObject*>& Roots() const { return mRoots; }
    SceneObject* Root() const { return mRoots.empty() ? nullptr : mRoots.front(); }
    // Objects in all trees.
    size_t ObjectCount() const { return mObjectCount; }

    // Reads a template ("$type": "Template") or a scene ("$type": "Scene"). On a problem logs one
    // error line (file, JSON pointer, problem) and returns none; nothing is left behind.
    static std::shared_ptr<Template> FromJson(const nlohmann::json& rDocument, const AssetOrigin& rOrigin);
    // Parses rText first (broken JSON is one error line too).
    static std::shared_ptr<Template> FromText(std::string_view rText, const AssetOrigin& rOrigin);

private:
    friend class TemplateReader;
    Template();

    std::unique_ptr<World> mWorld;
    SceneObject* mHolder = nullptr;  // inactive parent of the prototype roots
    std::vector<SceneObject*> mRoots;
    std::string mPath;
    size_t mObjectCount = 0;
    bool mIsScene = false;
};

}  // namespace Engine
