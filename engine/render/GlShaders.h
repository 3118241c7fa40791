// GLSL ES 3.00 sources of the GL backend's programs. Internal to engine/render.
#pragma once

namespace Engine::GlShaders {

// Declares the shader sources as constant pointers to constant text, defined once elsewhere, so
// that including files share the strings. `extern` matters here: a const at namespace scope would
// otherwise get internal linkage and need an initialiser in every including file.
extern const char* const kLitVertex;
extern const char* const kLitFacetedVertex;
extern const char* const kUnlitVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kSkyVertex;
extern const char* const kColorFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kLineVertex;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiTexturedFragment;
extern const char* const kUiSolidShapedFragment;
extern const char* const kUiMaskFragment;
extern const char* const kUpscaleVertex;
extern const char* const kUpscaleFragment;

}  // namespace Engine::GlShaders
