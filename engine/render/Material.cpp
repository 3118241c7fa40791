/*
 * Forwards a material's named parameters to the shared MaterialParam helpers, with one list per
 * value type. The same name can therefore stand in floats, colors and vectors without clashing,
 * and a getter searches only the list of its own type.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::SetFloat(std::string_view rName, float rValue) { SetMaterialParam(floats, rName, rValue); }
void Material::SetColor(std::string_view rName, Color rValue) { SetMaterialParam(colors, rName, rValue); }
void Material::SetVector(std::string_view rName, Vec4 rValue) { SetMaterialParam(vectors, rName, rValue); }

float Material::GetFloat(std::string_view rName, float rDefault) const {
    return MaterialParamOr(floats, rName, rDefault);
}
Color Material::GetColor(std::string_view rName, Color rDefault) const {
    return MaterialParamOr(colors, rName, rDefault);
}
Vec4 Material::GetVector(std::string_view rName, Vec4 rDefault) const {
    return MaterialParamOr(vectors, rName, rDefault);
}
// Tells a parameter set to the default value from one never set, which the getters cannot do.
bool Material::HasFloat(std::string_view rName) const { return FindMaterialParam(floats, rName) != nullptr; }
bool Material::HasColor(std::string_view rName) const { return FindMaterialParam(colors, rName) != nullptr; }
bool Material::HasVector(std::string_view rName) const { return FindMaterialParam(vectors, rName) != nullptr; }

Material Material::Lit(Color rColor) {
    Material m;
    m.SetColor("_Color", rColor);
    return m;
}

}  // namespace Engine
