/*
 * Reads and writes a material's named floats and vectors through the shared parameter helpers.
 */
#include "engine/ui/UIMaterial.h"

namespace Engine {

void UIMaterial::SetFloat(std::string_view rName, float rValue) { SetMaterialParam(floats, rName, rValue); }
float UIMaterial::GetFloat(std::string_view rName, float rDefault) const {
    return MaterialParamOr(floats, rName, rDefault);
}
// Tells a parameter set to the default value apart from one that was never set, which GetFloat
// cannot do.
bool UIMaterial::HasFloat(std::string_view rName) const { return FindMaterialParam(floats, rName) != nullptr; }
void UIMaterial::SetVector(std::string_view rName, Vec4 rValue) { SetMaterialParam(vectors, rName, rValue); }
Vec4 UIMaterial::GetVector(std::string_view rName, Vec4 rDefault) const {
    return MaterialParamOr(vectors, rName, rDefault);
}
bool UIMaterial::HasVector(std::string_view rName) const { return FindMaterialParam(vectors, rName) != nullptr; }

}  // namespace Engine
