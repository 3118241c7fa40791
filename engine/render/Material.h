// Material: one renderer's own instance of a shader and its named parameters (floats, colours,
// vectors). The shader reads the parameters it knows by name ("_Color", "_Amount", "_Center",
// "_Slider", ...) and ignores the rest; a parameter that is not set reads as the shader's default.
// Depends on: engine/core (Math, MaterialParam, describe).
#pragma once

#include "engine/core/MaterialParam.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Material {
    // Shader by name: "Lit" (default), "Unlit", "UI/Default", "UI/CircleMask". See Shaders.h.
    std::string shader = "Lit";
    MaterialParams<float> floats;
    MaterialParams<Color> colors;
    MaterialParams<Vec4> vectors;

    // Setters add the parameter the first time (one allocation), then only overwrite it.
    void SetFloat(std::string_view rName, float rValue);
    void SetColor(std::string_view rName, Color rValue);
    void SetVector(std::string_view rName, Vec4 rValue);
    // The parameter's value, or rDefault when the material does not set it.
    float GetFloat(std::string_view rName, float rDefault = 0.f) const;
    Color GetColor(std::string_view rName, Color rDefault = {}) const;
    Vec4 GetVector(std::string_view rName, Vec4 rDefault = {0, 0, 0, 0}) const;
    bool HasFloat(std::string_view rName) const;
    bool HasColor(std::string_view rName) const;
    bool HasVector(std::string_view rName) const;

    // A lit material of one colour: the common case for the flat-coloured office.
    static Material Lit(Color rColor);

    template <class V>
    static void Describe(V& v) {
        v.Field("shader", &Material::shader);
        v.Field("floats", &Material::floats);
        v.Field("colors", &Material::colors);
        v.Field("vectors", &Material::vectors);
    }
};

}  // namespace Engine
