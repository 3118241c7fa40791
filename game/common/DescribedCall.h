// DescribedCall: calls a described method of one component by name, or finds the first component
// of a described type by its short name. The game reaches a few engine components this way (the
// particle effects and 3D labels that templates hand it) so that it needs only their described
// methods ("Play", "Stop", "SetEmissionRate", "SetText"), the same declarations that animation
// events use. Depends on: engine/core (describe).
#pragma once

#include "engine/core/Engine.h"

#include <string>
#include <string_view>

namespace Utils {

class DescribedCall {
public:
    DescribedCall() = delete;

    // Calls rMethod (no parameters) on rTarget. False when rTarget is none or has no such method.
    static bool Call(Engine::Component* rTarget, std::string_view rMethod);
    // Calls rMethod (one float) on rTarget.
    static bool Call(Engine::Component* rTarget, std::string_view rMethod, float rValue);
    // Calls rMethod (one string) on rTarget.
    static bool Call(Engine::Component* rTarget, std::string_view rMethod, const std::string& rValue);

    // The first component whose described type is named rTypeName, on rObject or below it,
    // depth first in sibling order (inactive objects included when asked). nullptr when none.
    static Engine::Component* FindInChildren(Engine::SceneObject* rObject, std::string_view rTypeName,
                                             bool rIncludeInactive = false);
};

}  // namespace Utils
