// UIMaterial: the material of an image: a shader name and named float and vector parameters
// (for instance the circle mask's "_Center" and "_Slider"). An empty shader means the default UI
// shader. Parameters are kept in the order they were first set.
#pragma once

#include "engine/core/MaterialParam.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct UIMaterial {
    std::string shader;
    MaterialParams<float> floats;
    MaterialParams<Vec4> vectors;

    void SetFloat(std::string_view rName, float rValue);
    // rDefault when the parameter was never set.
    float GetFloat(std::string_view rName, float rDefault = 0.f) const;
    bool HasFloat(std::string_view rName) const;
    void SetVector(std::string_view rName, Vec4 rValue);
    Vec4 GetVector(std::string_view rName, Vec4 rDefault = {0, 0, 0, 0}) const;
    bool HasVector(std::string_view rName) const;

    template <class V>
    static void Describe(V& v) {
        v.Field("shader", &UIMaterial::shader);
        v.Field("floats", &UIMaterial::floats);
        v.Field("vectors", &UIMaterial::vectors);
    }
};

}  // namespace Engine
