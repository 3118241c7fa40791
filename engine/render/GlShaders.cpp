#include "engine/render/GlShaders.h"

namespace Engine::GlShaders {

// Every fragment shader computes in highp (32-bit floats), which OpenGL ES 3 guarantees. Mesa's
// software rasteriser carries mediump out as half floats, converting before and after every
// operation: the lit meshes cost about five times as much that way, a rounded edge's distance
// seven, and a half float cannot even name every texel of the 2048-wide atlas (sprites and
// emoji sampled a texel off). On a phone's GPU shaders this short cost about the same either way.

// Meshes are drawn instanced: the model matrix, its normal matrix, the colour and the shader's
// float parameters come per instance, so a run of one mesh costs one draw call. Whatever is the
// same over an instance is worked out here, once a vertex, and handed on flat: a fragment then
// interpolates only what changes over the surface.
#define CO_MESH_INPUTS                          \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in vec2 aUv;\n"       \
    "layout(location = 3) in vec4 iModel0;\n"   \
    "layout(location = 4) in vec4 iModel1;\n"   \
    "layout(location = 5) in vec4 iModel2;\n"   \
    "layout(location = 6) in vec4 iModel3;\n"   \
    "layout(location = 7) in vec3 iNormal0;\n"  \
    "layout(location = 8) in vec3 iNormal1;\n"  \
    "layout(location = 9) in vec3 iNormal2;\n"  \
    "layout(location = 10) in vec4 iColor;\n"   \
    "layout(location = 11) in vec4 iParams;\n"  \
    "uniform mat4 uViewProjection;\n"

// Wrapped diffuse (half-Lambert, squared) over a hemisphere ambient: no face goes black and flat
// colours keep their hue (a material's tint is already in the instance colour); _Emission
// (params.y) blends toward the unlit colour. The ambient is the sky's colour
// from above and the ground's from below, blended by the normal's up component n.y:
// mix(ground, sky, 0.5 + 0.5 * n.y) = (sky + ground) / 2 + n.y * (sky - ground) / 2. With e the
// emission, the colour is base * (hemisphere + light * wrap) * (1 - e) + base * e: a constant, a
// term in n.y and a term in wrap, whose factors are per instance, so the fragment pays for the
// hemisphere with one multiply-add.
#define CO_LIT_FACTORS                                                                                    \
    "uniform vec3 uLightColor;\n"                                                                         \
    "uniform vec3 uAmbient;\n"                                                                            \
    "uniform vec3 uGroundAmbient;\n"                                                                      \
    "void LitFactors(out vec4 rConstant, out vec3 rPerUp, out vec3 rPerWrap) {\n"                         \
    "    vec3 base = iColor.rgb;\n"                                                                       \
    "    float lit = 1.0 - clamp(iParams.y, 0.0, 1.0);\n"                                                 \
    "    rConstant = vec4(base * ((uAmbient + uGroundAmbient) * (0.5 * lit) + (1.0 - lit)), iColor.a);\n" \
    "    rPerUp = base * (uAmbient - uGroundAmbient) * (0.5 * lit);\n"                                    \
    "    rPerWrap = base * uLightColor * lit;\n"                                                          \
    "}\n"

const char* const kLitVertex = "#version 300 es\n" CO_MESH_INPUTS CO_LIT_FACTORS R"(
out vec3 vNormal;
flat out vec4 vConstant;  // rgb, and the alpha
flat out vec3 vPerUp;
flat out vec3 vPerWrap;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    LitFactors(vConstant, vPerUp, vPerWrap);
    gl_Position = uViewProjection * world;
}
)";

// A faceted mesh (Mesh::faceted): the three normals of a triangle are one, so the fragment's sum
// is the same over the whole triangle; worked out here once, as kLitFragment does it, and handed
// on flat to kUnlitFragment.
const char* const kLitFacetedVertex = "#version 300 es\n" CO_MESH_INPUTS CO_LIT_FACTORS R"(
uniform vec3 uLightDirection;
flat out vec4 vColor;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec4 constant;
    vec3 perUp, perWrap;
    LitFactors(constant, perUp, perWrap);
    float wrap = clamp(dot(n, -uLightDirection) * 0.5 + 0.5, 0.0, 1.0);
    vColor = vec4(constant.rgb + perUp * n.y + perWrap * (wrap * wrap), constant.a);
    gl_Position = uViewProjection * world;
}
)";

#undef CO_LIT_FACTORS

const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
flat in vec4 vConstant;
flat in vec3 vPerUp;
flat in vec3 vPerWrap;
uniform vec3 uLightDirection;
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    float wrap = clamp(dot(n, -uLightDirection) * 0.5 + 0.5, 0.0, 1.0);
    oColor = vec4(vConstant.rgb + vPerUp * n.y + vPerWrap * (wrap * wrap), vConstant.a);
}
)";

const char* const kUnlitVertex = "#version 300 es\n" CO_MESH_INPUTS R"(
flat out vec4 vColor;
void main() {
    vColor = iColor;
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

#undef CO_MESH_INPUTS

const char* const kUnlitFragment = R"(#version 300 es
precision highp float;
flat in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Two triangles over the whole screen; the gradient runs from the bottom colour to the top
// colour, interpolated between the vertices (a fragment only takes its colour).
const char* const kSkyVertex = R"(#version 300 es
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 vColor;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vColor = vec4(mix(uBottom, uTop, p.y), 1.0);
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky's, the lines' and the UI's solid fills' fragments: the colour their vertices worked out.
const char* const kColorFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Particles and 3D text: world-space quads from the atlas, premultiplied alpha.
const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform float uAtlasV;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(aUv.x, aUv.y * uAtlasV);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() { oColor = texture(uAtlas, vUv) * vColor; }
)";

const char* const kLineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// UI in pixels from the lower-left. Rounded rectangles and circles are cut by a signed distance
// in the fragment shader, antialiased over one pixel, so any size and radius batches together.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in float aRadius;
layout(location = 6) in float aSoftness;
uniform vec2 uScreen;
uniform float uAtlasV;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out float vRadius;
flat out float vSoftness;
void main() {
    vUv = vec2(aUv.x, aUv.y * uAtlasV);
    vSoftness = aSoftness;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vLocal = aLocal;
    vHalf = aHalf;
    vRadius = aRadius;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in float vRadius;
flat in float vSoftness;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() {
    float coverage = 1.0;
    if (vRadius > 0.0 || vSoftness > 0.0) {
        vec2 q = abs(vLocal) - vHalf + vRadius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        coverage = clamp(0.5 - d / max(vSoftness, 1.0), 0.0, 1.0);
    }
    oColor = texture(uAtlas, vUv) * vColor * coverage;
}
)";

// The inside of images, where no edge cuts (UiFill::Textured and UiFill::Solid): the same colour
// as kUiFragment gives them there, without the distance (or without the atlas, for solid colour).
// It is the sprites' shader: the atlas times the colour.
const char* const kUiTexturedFragment = kSpriteFragment;

// The rim of a solid colour (UiFill::SolidShaped): kUiFragment's coverage, without the atlas,
// whose white texel it would multiply by one.
const char* const kUiSolidShapedFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in float vRadius;
flat in float vSoftness;
out vec4 oColor;
void main() {
    vec2 q = abs(vLocal) - vHalf + vRadius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    oColor = vColor * clamp(0.5 - d / max(vSoftness, 1.0), 0.0, 1.0);
}
)";

// Covers everything but a circle (centre and radius in pixels), with a one-pixel soft edge.
const char* const kUiMaskFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in float vRadius;
flat in float vSoftness;
uniform vec3 uMask;
out vec4 oColor;
void main() {
    float d = distance(gl_FragCoord.xy, uMask.xy) - uMask.z;
    oColor = vColor * clamp(d + 0.5, 0.0, 1.0);
}
)";

// The scene drawn at a reduced scale, stretched over the whole window (bilinear).
const char* const kUpscaleVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUpscaleFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 oColor;
void main() { oColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace Engine::GlShaders
