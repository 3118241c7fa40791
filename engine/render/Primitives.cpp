#include "engine/render/Primitives.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A quad from four corners given counter-clockwise as seen from outside.
void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    uint32_t base = uint32_t(m.vertices.size());
    m.vertices.push_back({a, n, {0, 0}});
    m.vertices.push_back({b, n, {1, 0}});
    m.vertices.push_back({c, n, {1, 1}});
    m.vertices.push_back({d, n, {0, 1}});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

void BuildBox(Mesh& m, Vec3 h) {
    // Each face: normal, and two axes u, v with cross(u, v) == normal.
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (auto& f : faces) {
        Vec3 c = f.n * h, u = f.u * h, v = f.v * h;
        Quad(m, c - u - v, c + u - v, c + u + v, c - u + v, f.n);
    }
}

// Rounded box: a grid on each face whose lines crowd into the rounded margins; each grid point is
// pulled onto the rounded surface (inner box grown by the radius). A face holds half of each
// rounded edge, the 45 degrees next to it, so a quarter circle of seg / 4 steps is seg / 8 on
// each face, at equal angles: a grid point at tan(angle) * r out past the inner box is pulled to
// that angle from the face's normal.
void BuildRoundedBox(Mesh& m, Vec3 h, float r, int seg) {
    r = std::clamp(r, 0.f, std::min({h.x, h.y, h.z}));
    const int q = std::max(1, seg / 8);
    Vec3 inner = h - Vec3(r);
    // Coordinates along one axis of half extent e: q steps over the margin, one across, q back.
    auto axis = [&](float e, std::vector<float>& out) {
        out.clear();
        float in = e - r;
        auto margin = [&](int i) { return r * (1 - std::tan(Math::Pi / 4 * float(q - i) / float(q))); };
        for (int i = 0; i <= q; ++i) out.push_back(-e + margin(i));
        if (in > 1e-6f) out.push_back(in);
        for (int i = q - 1; i >= 0; --i) out.push_back(e - margin(i));
        out.front() = -e;
        out.back() = e;
    };
    struct Face {
        int n, u, v;  // axis indices
        float s;      // sign of the normal
    };
    // cross(e_u, e_v) == s * e_n for each face.
    const Face faces[] = {{0, 1, 2, 1}, {0, 2, 1, -1}, {1, 2, 0, 1}, {1, 0, 2, -1}, {2, 0, 1, 1}, {2, 1, 0, -1}};
    std::vector<float> us, vs;
    for (auto& f : faces) {
        axis(h[f.u], us);
        axis(h[f.v], vs);
        uint32_t base = uint32_t(m.vertices.size());
        for (size_t j = 0; j < vs.size(); ++j)
            for (size_t i = 0; i < us.size(); ++i) {
                Vec3 p(0);
                p[f.n] = f.s * h[f.n];
                p[f.u] = us[i];
                p[f.v] = vs[j];
                Vec3 c = glm::clamp(p, -inner, inner);
                Vec3 d = p - c;
                float len = glm::length(d);
                Vec3 n = len > 1e-6f ? d / len : Vec3(0);
                if (len <= 1e-6f) n[f.n] = f.s;
                Vec3 pos = r > 0 ? c + n * r : p;
                Vec2 uv((us[i] / h[f.u]) * 0.5f + 0.5f, (vs[j] / h[f.v]) * 0.5f + 0.5f);
                m.vertices.push_back({pos, n, uv});
            }
        uint32_t w = uint32_t(us.size());
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < w; ++i) {
                uint32_t a = base + j * w + i, b = a + 1, c = a + w + 1, d = a + w;
                for (uint32_t k : {a, b, c, a, c, d}) m.indices.push_back(k);
            }
    }
}

// A surface of revolution about y from a profile of (radius, y, normal radial part, normal y).
struct ProfilePoint {
    float r, y, nr, ny;
};
void BuildLathe(Mesh& m, const std::vector<ProfilePoint>& rProfile, int seg) {
    uint32_t base = uint32_t(m.vertices.size());
    uint32_t ring = uint32_t(seg + 1);
    for (size_t j = 0; j < rProfile.size(); ++j) {
        auto& p = rProfile[j];
        for (int i = 0; i <= seg; ++i) {
            float a = 2 * Math::Pi * i / seg;
            float c = std::cos(a), s = std::sin(a);
            m.vertices.push_back({{p.r * c, p.y, p.r * s},
                                  glm::normalize(Vec3(p.nr * c, p.ny, p.nr * s)),
                                  {float(i) / seg, float(j) / (rProfile.size() - 1)}});
        }
    }
    // Profile runs bottom to top; with x = cos, z = sin the outward winding is (a, a+ring, a+1).
    for (uint32_t j = 0; j + 1 < rProfile.size(); ++j)
        for (uint32_t i = 0; i < uint32_t(seg); ++i) {
            uint32_t a = base + j * ring + i, b = a + 1, c = a + ring + 1, d = a + ring;
            if (rProfile[j].r == 0 && rProfile[j + 1].r == 0) continue;
            for (uint32_t k : {a, d, c, a, c, b}) m.indices.push_back(k);
        }
}

void BuildCap(Mesh& m, float r, float y, float ny, int seg) {
    uint32_t center = uint32_t(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
    for (int i = 0; i <= seg; ++i) {
        float a = 2 * Math::Pi * i / seg;
        m.vertices.push_back({{r * std::cos(a), y, r * std::sin(a)},
                              {0, ny, 0},
                              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (uint32_t i = 0; i < uint32_t(seg); ++i) {
        uint32_t a = center + 1 + i, b = a + 1;
        if (ny > 0) {
            for (uint32_t k : {center, b, a}) m.indices.push_back(k);
        } else {
            for (uint32_t k : {center, a, b}) m.indices.push_back(k);
        }
    }
}

}  // namespace

Mesh Primitives::Build(const PrimitiveParams& p) {
    Mesh m;
    Vec3 h = glm::max(p.size, Vec3(1e-4f)) * 0.5f;
    int seg = std::clamp(p.segments, 3, 256);
    switch (p.type) {
        case PrimitiveType::None:
            break;
        case PrimitiveType::Box:
            BuildBox(m, h);
            break;
        case PrimitiveType::RoundedBox:
            BuildRoundedBox(m, h, p.radius, std::max(4, seg));
            break;
        case PrimitiveType::Cylinder:
            BuildLathe(m, {{h.x, -h.y, 1, 0}, {h.x, h.y, 1, 0}}, seg);
            BuildCap(m, h.x, h.y, 1, seg);
            BuildCap(m, h.x, -h.y, -1, seg);
            break;
        case PrimitiveType::Sphere:
        case PrimitiveType::Capsule: {
            float r = h.x;
            float half = p.type == PrimitiveType::Capsule ? std::max(0.f, h.y - r) : 0.f;
            int rings = std::max(2, seg / 2);
            rings += rings % 2;  // an even count puts a ring on the equator, where a capsule splits
            std::vector<ProfilePoint> prof;
            for (int j = 0; j <= rings; ++j) {
                float a = -Math::Pi / 2 + Math::Pi * j / rings;
                float y = r * std::sin(a);
                float rr = r * std::cos(a);
                // A capsule splits the sphere at its equator and stretches it by the middle part.
                if (half > 0 && j * 2 == rings) {
                    prof.push_back({rr, -half, std::cos(a), 0});
                    prof.push_back({rr, half, std::cos(a), 0});
                    continue;
                }
                float off = half > 0 ? (j * 2 < rings ? -half : half) : 0;
                if (j == 0 || j == rings) rr = 0;
                prof.push_back({rr, y + off, std::cos(a), std::sin(a)});
            }
            BuildLathe(m, prof, seg);
            break;
        }
        case PrimitiveType::Plane:
            Quad(m, {-h.x, 0, -h.z}, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z}, {0, 1, 0});
            break;
    }
    m.Finish();
    return m;
}

Mesh* Primitives::Get(const PrimitiveParams& p) {
    if (p.type == PrimitiveType::None) return nullptr;
    std::string name = fmt::format("primitive:{}:{}x{}x{}:{}:{}", EnumName(p.type), p.size.x, p.size.y, p.size.z,
                                   p.type == PrimitiveType::RoundedBox ? p.radius : 0.f,
                                   p.type == PrimitiveType::Box || p.type == PrimitiveType::Plane ? 0 : p.segments);
    if (Mesh* m = MeshLibrary::Find(name)) return m;
    Mesh m = Build(p);
    m.name = std::move(name);
    return MeshLibrary::Add(std::move(m));
}

}  // namespace Engine
