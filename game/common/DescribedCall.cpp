/*
 * Finds a component's described method by name and exact parameter types and invokes it through an
 * array of argument addresses. The Call overloads differ in the one type they ask FindMethod for,
 * and each returns false when nothing matches.
 */
#include "game/common/DescribedCall.h"

namespace Utils {

namespace {

// The method of that name whose parameters are exactly rParams; nullptr when none.
const Engine::MethodInfo* FindMethod(Engine::Component* rTarget, std::string_view rMethod,
                                     std::initializer_list<const Engine::TypeInfo*> rParams) {
    if (!rTarget) return nullptr;
    for (const Engine::MethodInfo& m : rTarget->GetType().methods) {
        if (m.name != rMethod || m.params.size() != rParams.size()) continue;
        // Types are compared by address, with no conversion: an int method is not found for a
        // float. The size check above keeps std::equal inside rParams.
        if (std::equal(m.params.begin(), m.params.end(), rParams.begin())) return &m;
    }
    return nullptr;
}

}  // namespace

bool DescribedCall::Call(Engine::Component* rTarget, std::string_view rMethod) {
    const Engine::MethodInfo* m = FindMethod(rTarget, rMethod, {});
    if (!m) return false;
    m->invoke(rTarget, nullptr);
    return true;
}

bool DescribedCall::Call(Engine::Component* rTarget, std::string_view rMethod, float rValue) {
    const Engine::MethodInfo* m = FindMethod(rTarget, rMethod, {&Engine::TypeOf<float>()});
    if (!m) return false;
    // The array points at the local parameter, so the address is good only during the call.
    void* args[] = {&rValue};
    m->invoke(rTarget, args);
    return true;
}

bool DescribedCall::Call(Engine::Component* rTarget, std::string_view rMethod, const std::string& rValue) {
    const Engine::MethodInfo* m = FindMethod(rTarget, rMethod, {&Engine::TypeOf<std::string>()});
    if (!m) return false;
    // The array takes non-const pointers; the called method must not change the caller's string.
    void* args[] = {const_cast<std::string*>(&rValue)};
    m->invoke(rTarget, args);
    return true;
}

Engine::Component* DescribedCall::FindInChildren(Engine::SceneObject* rObject, std::string_view rTypeName,
                                                 bool rIncludeInactive) {
    // An inactive object ends the search for its whole subtree unless inactive ones are asked for.
    if (!rObject || (!rIncludeInactive && !rObject->IsActiveInHierarchy())) return nullptr;
    for (auto& c : rObject->Components())
        if (c->GetType().shortName == rTypeName && !c->IsDestroyRequested()) return c.get();
    for (Engine::Transform* child : rObject->GetTransform()->Children())
        if (Engine::Component* c = FindInChildren(child->GetObject(), rTypeName, rIncludeInactive)) return c;
    return nullptr;
}

}  // namespace Utils
