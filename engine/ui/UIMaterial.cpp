#include "engine/ui/UIMaterial.h"

namespace Engine {

void UIMaterial::SetFloat(std::string_view rName, float rValue) {
    for (auto& f : floats)
        if (f.name == rName) {
            f.value = rValue;
            return;
        }
    floats.push_back({std::string(rName), rValue});
}

float UIMaterial::GetFloat(std::string_view rName, float rDefault) const {
    for (auto& f : floats)
        if (f.name == rName) return f.value;
    return rDefault;
}

bool UIMaterial::HasFloat(std::string_view rName) const {
    for (auto& f : floats)
        if (f.name == rName) return true;
    return false;
}

void UIMaterial::SetVector(std::string_view rName, Vec4 rValue) {
    for (auto& v : vectors)
        if (v.name == rName) {
            v.value = rValue;
            return;
        }
    vectors.push_back({std::string(rName), rValue});
}

Vec4 UIMaterial::GetVector(std::string_view rName, Vec4 rDefault) const {
    for (auto& v : vectors)
        if (v.name == rName) return v.value;
    return rDefault;
}

bool UIMaterial::HasVector(std::string_view rName) const {
    for (auto& v : vectors)
        if (v.name == rName) return true;
    return false;
}

}  // namespace Engine
