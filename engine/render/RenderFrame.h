// RenderFrame: everything one frame draws, as plain CPU lists that RenderModule fills from the
// scene and a backend consumes. Lists are cleared, never freed, so a steady frame allocates
// nothing once they reached their size.
// Depends on: Shaders, UiDrawList.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Shaders.h"
#include "engine/render/UiDrawList.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace Engine {

class FontAtlas;

// One mesh submesh with one material; the backend draws runs of equal (shader, mesh, submesh) as
// one instanced draw, nearest runs first and each run's instances near to far.
struct MeshDraw {
    uint32_t meshId = 0;
    uint32_t subMesh = 0;
    ShaderId shader = ShaderId::Lit;
    Mat4 model{1.f};
    Vec4 color{1, 1, 1, 1};
    Vec4 params{0, 0, 0, 0};  // Lit: y = _Emission (x is free: the tint is in color)
    float depth = 0;          // of the mesh's centre along the camera's forward axis
    friend bool operator==(const MeshDraw&, const MeshDraw&) = default;
};

// A vertex of world-space alpha-blended quads (particles, 3D text); four per quad.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    uint32_t rgba;  // 8 bits per channel, r in the lowest byte
};

struct LineVertex {
    Vec3 position;
    uint32_t rgba;
};

struct RenderFrame {
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Vec3 cameraPosition{0};
    bool hasCamera = false;

    bool clearSky = true;
    Color clearColor;
    Color skyTop;
    Color skyBottom;

    Vec3 lightDirection{0, -1, 0};
    Color lightColor;
    float lightIntensity = 1.f;
    Color ambient;        // the hemisphere's half from above
    Color groundAmbient;  // and from below

    std::vector<MeshDraw> meshes;
    std::vector<SpriteVertex> sprites;  // quads: 4 vertices each
    std::vector<LineVertex> lines;      // pairs
    UiDrawList ui;
    const FontAtlas* atlas = nullptr;
    uint32_t meshGeneration = 0;  // MeshLibrary::Generation() when collected: a mesh's data changed

    // Whether rOther shows the same picture: every list and value equal (floats compared by
    // their bits, so a frame only ever counts as changed when in doubt).
    bool SameContent(const RenderFrame& rOther) const;

    void Clear() {
        meshes.clear();
        sprites.clear();
        lines.clear();
        ui.Clear();
        hasCamera = false;
    }
};

namespace RenderFrameDetail {
// Plain vertex lists compare as bytes: their types have no padding.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace RenderFrameDetail

inline bool RenderFrame::SameContent(const RenderFrame& o) const {
    using RenderFrameDetail::SameBytes;
    static_assert(sizeof(SpriteVertex) == 6 * 4 && sizeof(LineVertex) == 4 * 4 && sizeof(UiVertex) == 11 * 4,
                  "vertices compared as bytes must have no padding");
    return view == o.view && projection == o.projection && cameraPosition == o.cameraPosition &&
           hasCamera == o.hasCamera && clearSky == o.clearSky && clearColor == o.clearColor && skyTop == o.skyTop &&
           skyBottom == o.skyBottom && lightDirection == o.lightDirection && lightColor == o.lightColor &&
           lightIntensity == o.lightIntensity && ambient == o.ambient && groundAmbient == o.groundAmbient &&
           atlas == o.atlas && meshGeneration == o.meshGeneration && meshes == o.meshes &&
           SameBytes(sprites, o.sprites) && SameBytes(lines, o.lines) && ui.SameContent(o.ui);
}

inline uint32_t PackColor(const Color& c) {
    auto b = [](float v) { return uint32_t(Math::Clamp01(v) * 255.f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

}  // namespace Engine
