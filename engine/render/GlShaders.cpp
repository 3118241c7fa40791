#include "engine/render/GlShaders.h"

namespace Engine::GlShaders {

// Meshes are drawn instanced: the model matrix, its normal matrix, the colour and the shader's
// float parameters come per instance, so a run of one mesh costs one draw call.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec4 vParams;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vParams = iParams;
    gl_Position = uViewProjection * world;
}
)";

// Wrapped diffuse (half-Lambert, squared) over a sky/ground ambient: no face goes black and flat
// colours keep their hue. _Amount pulls the colour toward an exhausted red before lighting.
const char* const kLitFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec4 vParams;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uTired;
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    float wrap = clamp(dot(n, -uLightDirection) * 0.5 + 0.5, 0.0, 1.0);
    wrap *= wrap;
    float hemi = n.y * 0.5 + 0.5;
    vec3 base = mix(vColor.rgb, uTired, clamp(vParams.x, 0.0, 1.0) * 0.75);
    vec3 light = uAmbient * (0.8 + 0.2 * hemi) + uLightColor * wrap;
    vec3 lit = base * light;
    oColor = vec4(mix(lit, base, clamp(vParams.y, 0.0, 1.0)), vColor.a);
}
)";

const char* const kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec4 vParams;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// One triangle over the whole screen; the gradient runs from the bottom colour to the top colour.
const char* const kSkyVertex = R"(#version 300 es
out float vT;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vT = p.y;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in float vT;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 oColor;
void main() { oColor = vec4(mix(uBottom, uTop, clamp(vT, 0.0, 1.0)), 1.0); }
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
precision mediump float;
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

const char* const kLineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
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
precision mediump float;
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

}  // namespace Engine::GlShaders

namespace Engine::GlShaders {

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
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 oColor;
void main() { oColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace Engine::GlShaders
