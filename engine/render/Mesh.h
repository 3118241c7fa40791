// Mesh: CPU-side geometry (positions, normals, uvs, 32-bit indices) split into submeshes, one per
// material slot; and MeshLibrary, the process-wide table of meshes by name that renderers draw
// from. The GPU copy is the backend's business: it uploads a mesh the first time it is drawn and
// again whenever the mesh's version changes.
// Depends on: engine/core (Math, Log), engine/assets (the resource loader), nlohmann-json.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // at least one once the mesh is finished
    uint32_t id = 0;                 // set by MeshLibrary; 0 = not in the library
    uint32_t version = 1;            // bump after changing the data so the GPU copy follows
    Vec3 boundsMin{0}, boundsMax{0};
    // Every triangle's three vertices have the same normal (a box, a plane): its lighting is the
    // same over each triangle, so the renderer works it out once a vertex. Set by Finish.
    bool faceted = false;

    // One submesh over every index when none was given, the bounds and whether it is faceted.
    void Finish();
};

class MeshLibrary {
public:
    // Adds or replaces a mesh under its name; returns it (owned by the library).
    static Mesh* Add(Mesh rMesh);
    // nullptr when no mesh has that name.
    static Mesh* Find(std::string_view rName);
    static Mesh* FindById(uint32_t rId);
    // Reads a mesh asset (JSON: {"$type":"Mesh", "positions":[x,y,z,...], "normals":[...],
    // "uvs":[u,v,...], "submeshes":[[i,j,k,...], ...]}; normals and uvs optional) and adds it
    // under rName. A broken file gets one error line naming it and returns nullptr; the library is
    // unchanged. Game assets are found by resource path instead (see FindOrLoad).
    static Mesh* LoadJson(std::string_view rName, std::string_view rPath);
    // Same, from text already in memory; rWhere names the source in the error line.
    static Mesh* ParseJson(std::string_view rName, std::string_view rText, std::string_view rWhere);
    // The mesh of that name, else the mesh asset at that resource path ("Meshes/Desk" reads
    // Meshes/Desk.json from the assets folder through the resource loader); nullptr when neither.
    static Mesh* FindOrLoad(std::string_view rName);
    // Reads the mesh fields of a JSON document into rOut; false with the problem in rError.
    static bool Read(const nlohmann::json& rDocument, Mesh& rOut, std::string& rError);
    // Teaches the resource loader the "Mesh" kind of asset. Called by RegisterRenderTypes().
    static void RegisterAssetKind();
    // Counts the meshes replaced under their name (Add of a name already there): the same draw
    // lists with another count may show other shapes.
    static uint32_t Generation();
    // Every mesh, indexed by id - 1. Transient.
    static const std::vector<std::unique_ptr<Mesh>>& All();
};

}  // namespace Engine
