/*
 * Keeps the process-wide table of meshes and turns JSON into geometry for it. Read checks a
 * document and fills the arrays; ParseJson then hands the mesh to Add, while the resource loader's
 * callback finishes it as a shared asset that FindOrLoad copies into the table. Add runs Finish
 * before storing a mesh, so entries have submeshes and bounds. RegisterAssetKind has to run before
 * FindOrLoad can load an asset.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// An id is the mesh's index plus one: meshes[0] has id 1, and 0 stays free for "none". This holds
// because no entry is erased or reordered. The unique_ptr keeps Mesh pointers valid while the
// vector grows.
struct LibraryState {
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::unordered_map<std::string, uint32_t> byName;
    uint32_t generation = 0;  // meshes replaced so far
};
LibraryState& State() {
    static LibraryState sState;
    return sState;
}
}  // namespace

void Mesh::Finish() {
    // A mesh of 36 indices without submeshes becomes the single range {0, 36}. Existing submeshes
    // stay, so finishing a mesh twice, as happens to FindOrLoad's copy, adds nothing.
    if (subMeshes.empty()) subMeshes.push_back({0, uint32_t(indices.size())});
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    boundsMin = boundsMax = vertices[0].position;
    for (auto& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
    // Normals are compared exactly, and the loop ends at the first triangle whose corners differ.
    // A triangle with an index past the vertices is skipped rather than read out of bounds.
    faceted = true;
    for (size_t i = 0; faceted && i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        faceted = vertices[a].normal == vertices[b].normal && vertices[a].normal == vertices[c].normal;
    }
}

Mesh* MeshLibrary::Add(Mesh rMesh) {
    auto& s = State();
    rMesh.Finish();
    auto it = s.byName.find(rMesh.name);
    if (it != s.byName.end()) {
        Mesh* m = s.meshes[it->second - 1].get();
        // The move below overwrites id and version too, so both are taken first. Assigning into
        // the existing object keeps pointers to it valid, and counting on from the old version,
        // say 3 to 4, shows the change even when the new mesh arrives with version 1.
        uint32_t version = m->version + 1;
        uint32_t id = m->id;
        *m = std::move(rMesh);
        m->id = id;
        m->version = version;
        ++s.generation;
        return m;
    }
    auto m = std::make_unique<Mesh>(std::move(rMesh));
    m->id = uint32_t(s.meshes.size() + 1);
    s.byName[m->name] = m->id;
    s.meshes.push_back(std::move(m));
    return s.meshes.back().get();
}

Mesh* MeshLibrary::Find(std::string_view rName) {
    auto& s = State();
    auto it = s.byName.find(std::string(rName));
    return it == s.byName.end() ? nullptr : s.meshes[it->second - 1].get();
}

Mesh* MeshLibrary::FindById(uint32_t rId) {
    auto& s = State();
    return rId == 0 || rId > s.meshes.size() ? nullptr : s.meshes[rId - 1].get();
}

uint32_t MeshLibrary::Generation() { return State().generation; }

const std::vector<std::unique_ptr<Mesh>>& MeshLibrary::All() { return State().meshes; }

Mesh* MeshLibrary::LoadJson(std::string_view rName, std::string_view rPath) {
    std::ifstream in{std::string(rPath), std::ios::binary};
    if (!in) {
        Log::ErrorFormat("Mesh '{}': cannot open {}", rName, rPath);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseJson(rName, ss.str(), rPath);
}

Mesh* MeshLibrary::ParseJson(std::string_view rName, std::string_view rText, std::string_view rWhere) {
    nlohmann::json doc = nlohmann::json::parse(rText, nullptr, false);
    Mesh m;
    std::string error = doc.is_discarded() ? "not valid JSON" : "";
    if (error.empty() && !Read(doc, m, error)) error = error.empty() ? "unreadable" : error;
    if (!error.empty()) {
        Log::ErrorFormat("Mesh '{}' ({}): {}", rName, rWhere, error);
        return nullptr;
    }
    m.name = std::string(rName);
    return Add(std::move(m));
}

Mesh* MeshLibrary::FindOrLoad(std::string_view rName) {
    if (Mesh* m = Find(rName)) return m;
    if (!Resources::Exists(rName)) return nullptr;
    std::shared_ptr<const Mesh> asset = Resources::Load<Mesh>(rName);
    if (!asset) return nullptr;
    Mesh copy = *asset;
    copy.name = std::string(rName);
    copy.id = 0;
    return Add(std::move(copy));
}

void MeshLibrary::RegisterAssetKind() {
    static bool sDone = false;
    if (sDone) return;
    sDone = true;
    Resources::RegisterLoader<Mesh>("Mesh", [](const nlohmann::json& rDoc, const AssetOrigin& rOrigin) {
        auto m = std::make_shared<Mesh>();
        std::string error;
        if (!Read(rDoc, *m, error)) {
            ReportAssetError(rOrigin, "", error);
            return std::shared_ptr<Mesh>();
        }
        m->name = rOrigin.path;
        // A loaded asset does not pass through Add, so it is finished here.
        m->Finish();
        return m;
    });
}

bool MeshLibrary::Read(const nlohmann::json& doc, Mesh& m, std::string& rError) {
    auto fail = [&](const char* rWhat) {
        rError = rWhat;
        return false;
    };
    if (!doc.is_object()) return fail("expected an object");
    auto numbers = [&](const char* rKey, std::vector<float>& rOut, bool rRequired) -> bool {
        auto it = doc.find(rKey);
        if (it == doc.end()) return !rRequired;
        if (!it->is_array()) return false;
        for (auto& v : *it) {
            if (!v.is_number()) return false;
            rOut.push_back(v.get<float>());
        }
        return true;
    };
    std::vector<float> pos, nrm, uv;
    if (!numbers("positions", pos, true) || pos.empty() || pos.size() % 3)
        return fail("\"positions\" must be x,y,z numbers");
    if (!numbers("normals", nrm, false) || (!nrm.empty() && nrm.size() != pos.size()))
        return fail("\"normals\" must match \"positions\"");
    if (!numbers("uvs", uv, false) || (!uv.empty() && uv.size() / 2 != pos.size() / 3))
        return fail("\"uvs\" must have one u,v per position");
    size_t n = pos.size() / 3;
    m.vertices.assign(n, {});
    m.indices.clear();
    m.subMeshes.clear();
    for (size_t i = 0; i < n; ++i) {
        m.vertices[i].position = {pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]};
        m.vertices[i].uv = uv.empty() ? Vec2(0) : Vec2(uv[i * 2], uv[i * 2 + 1]);
        if (!nrm.empty()) m.vertices[i].normal = {nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]};
    }
    auto subs = doc.find("submeshes");
    if (subs == doc.end() || !subs->is_array() || subs->empty())
        return fail("\"submeshes\" must be a list of index lists");
    for (auto& list : *subs) {
        if (!list.is_array() || list.size() % 3)
            return fail("each submesh must be a list of triangles (3 indices each)");
        // The start is taken before this list's indices are appended: after a first list of 36, a
        // second one of 6 becomes {36, 6}.
        SubMesh sm{uint32_t(m.indices.size()), uint32_t(list.size())};
        for (auto& i : list) {
            // Negative and fractional numbers are refused by the type test. The range is checked
            // in 64 bits before narrowing, as 4294967296 would otherwise wrap to a valid-looking
            // 0.
            if (!i.is_number_unsigned() || i.get<uint64_t>() >= n) return fail("index out of range");
            m.indices.push_back(i.get<uint32_t>());
        }
        m.subMeshes.push_back(sm);
    }
    if (nrm.empty()) {
        // Without normals we compute smooth ones from the faces, area weighted.
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            auto& a = m.vertices[m.indices[t]];
            auto& b = m.vertices[m.indices[t + 1]];
            auto& c = m.vertices[m.indices[t + 2]];
            // The cross product is as long as twice the triangle's area, so summing it
            // unnormalised does the weighting: a right triangle with legs 2 and 3 adds a vector of
            // length 6.
            Vec3 f = glm::cross(b.position - a.position, c.position - a.position);
            a.normal += f, b.normal += f, c.normal += f;
        }
        for (auto& v : m.vertices) {
            float len = glm::length(v.normal);
            // A vertex without triangles, or whose faces cancel out, has a zero sum and points
            // straight up instead of dividing by zero.
            v.normal = len > 0 ? v.normal / len : Vec3(0, 1, 0);
        }
    }
    return true;
}

}  // namespace Engine
