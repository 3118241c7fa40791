// The shaders a material can name, and what each reads. The GL sources live in GlShaders.cpp.
//   "Lit"            "_Color" (colour, default white), "_TintColor" (colour, default none) and
//                    "_Amount" (float 0..1: the colour moves toward the tint's rgb by the amount
//                    times the tint's alpha), "_Emission" (float 0..1: show the colour unlit, e.g.
//                    a monitor's glow). Directional light over a sky/ground ambient, wrapped so no
//                    side goes black.
//   "Unlit"          "_Color".
//   "UI/Default"     the image's own colour and sprite (no parameters).
//   "UI/CircleMask"  covers the image's rectangle in the image colour except a circle: "_Center"
//                    (vec4, x y in canvas units from the centre of the image's rectangle) and
//                    "_Slider" (float, the circle's diameter in canvas units; 0 or less covers all);
//                    with "_Cover" (float) above 0, "_Slider" is in units where "_Cover" is the
//                    rectangle's diagonal (the smallest circle around the centre that opens it all).
// An unknown name is reported once and drawn as "Lit" (meshes) or "UI/Default" (images).
// Depends on: nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

enum class ShaderId : uint8_t { Lit, Unlit, UiDefault, UiCircleMask, Count };

// The shader of that name; rFallback (and one error line per unknown name) when unknown.
ShaderId FindShader(std::string_view rName, ShaderId rFallback);
const char* ShaderName(ShaderId rId);

}  // namespace Engine
