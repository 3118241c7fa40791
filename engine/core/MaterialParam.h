// MaterialParam: one named shader parameter (a float, a colour or a vector) of a material, the
// same for the 3D materials (engine/render Material) and the UI ones (engine/ui UIMaterial). Its
// JSON form is {"name": "_Slider", "value": 1600}. A material keeps each kind in a list, in the
// order the parameters were first set; the functions below look them up by name.
// Depends on: engine/core (describe).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

template <class T>
struct MaterialParam {
    std::string name;
    T value{};

    template <class V>
    static void Describe(V& v) {
        v.Field("name", &MaterialParam::name);
        v.Field("value", &MaterialParam::value);
    }
};

template <class T>
using MaterialParams = std::vector<MaterialParam<T>>;

// The parameter named rName, or null when rList does not set it.
template <class T>
const MaterialParam<T>* FindMaterialParam(const MaterialParams<T>& rList, std::string_view rName) {
    for (auto& p : rList)
        if (p.name == rName) return &p;
    return nullptr;
}

// rName's value, or rDefault when rList does not set it.
template <class T>
T MaterialParamOr(const MaterialParams<T>& rList, std::string_view rName, T rDefault) {
    const MaterialParam<T>* p = FindMaterialParam(rList, rName);
    return p ? p->value : rDefault;
}

// Adds the parameter the first time (one allocation), then only overwrites its value.
template <class T>
void SetMaterialParam(MaterialParams<T>& rList, std::string_view rName, T rValue) {
    for (auto& p : rList)
        if (p.name == rName) {
            p.value = rValue;
            return;
        }
    rList.push_back({std::string(rName), rValue});
}

}  // namespace Engine
