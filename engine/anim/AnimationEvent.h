// AnimationEvent: a call by method name placed at a time in a clip or a timeline. When its time
// comes, every running component of the animated object whose described type has a method of
// that name is called (the game declares them: v.Method("MoveToTarget", &Character::MoveToTarget)).
// A method takes no parameter or one int, float or string, which the event gives. A name that no
// component has is reported with one error line and skipped.
// Depends on: engine/core (describe), nlohmann::json.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
namespace AnimJson {
class Node;
}

struct AnimationEvent {
    enum class Arg { None, Int, Float, String };
    float time = 0;  // seconds from the start of its clip or timeline
    std::string method;
    Arg arg = Arg::None;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    // {"time": 0.5, "method": "Name"} with at most one of "int", "float", "string".
    static AnimationEvent FromJson(const AnimJson::Node& rNode);
};

// Calls the event's method on the components of rObject. rSourceKind and rSourceName say where
// the event sits ("clip", "Wave") for the error line, which is the only place they are joined, so
// a frame that fires events builds no strings. Returns the number of components called.
int InvokeAnimationEvent(SceneObject& rObject, const AnimationEvent& rEvent, std::string_view rSourceKind,
                         std::string_view rSourceName);

}  // namespace Engine
