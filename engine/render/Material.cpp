#include "engine/render/Material.h"

namespace Engine {

namespace {
template <class P>
P* FindParam(std::vector<P>& rList, std::string_view rName) {
    for (auto& p : rList)
        if (p.name == rName) return &p;
    return nullptr;
}
template <class P>
const P* FindParam(const std::vector<P>& rList, std::string_view rName) {
    for (auto& p : rList)
        if (p.name == rName) return &p;
    return nullptr;
}
template <class P, class T>
void SetParam(std::vector<P>& rList, std::string_view rName, T rValue) {
    if (P* p = FindParam(rList, rName)) {
        p->value = rValue;
        return;
    }
    P p;
    p.name = std::string(rName);
    p.value = rValue;
    rList.push_back(std::move(p));
}
}  // namespace

void Material::SetFloat(std::string_view rName, float rValue) { SetParam(floats, rName, rValue); }
void Material::SetColor(std::string_view rName, Color rValue) { SetParam(colors, rName, rValue); }
void Material::SetVector(std::string_view rName, Vec4 rValue) { SetParam(vectors, rName, rValue); }

float Material::GetFloat(std::string_view rName, float rDefault) const {
    const MaterialFloat* p = FindParam(floats, rName);
    return p ? p->value : rDefault;
}
Color Material::GetColor(std::string_view rName, Color rDefault) const {
    const MaterialColor* p = FindParam(colors, rName);
    return p ? p->value : rDefault;
}
Vec4 Material::GetVector(std::string_view rName, Vec4 rDefault) const {
    const MaterialVector* p = FindParam(vectors, rName);
    return p ? p->value : rDefault;
}
bool Material::HasFloat(std::string_view rName) const { return FindParam(floats, rName) != nullptr; }
bool Material::HasColor(std::string_view rName) const { return FindParam(colors, rName) != nullptr; }
bool Material::HasVector(std::string_view rName) const { return FindParam(vectors, rName) != nullptr; }

Material Material::Lit(Color rColor) {
    Material m;
    m.SetColor("_Color", rColor);
    return m;
}

}  // namespace Engine
