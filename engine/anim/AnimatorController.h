// AnimatorController: the shared, read-only description an Animator plays: parameters (booleans
// and triggers), and layers, each a small state machine of states (a clip and a speed) and
// transitions (conditions on parameters, an optional exit time, a blend time). Layer 0 is the
// base; every further layer is blended over the ones below by its weight, for the properties its
// states animate. JSON:
//
//   {"parameters": [{"name": "Kotow", "type": "bool"}, {"name": "Dance", "type": "trigger"}],
//    "layers": [
//      {"name": "Base", "defaultState": "Rest",
//       "states": [{"name": "Rest", "clip": {...clip...}, "speed": 1},
//                  {"name": "Dance", "clip": "Anim/Dance", "speed": 1}],
//       "transitions": [
//         {"from": "Any", "to": "Dance", "duration": 0.2, "conditions": [{"parameter": "Dance"}]},
//         {"from": "Dance", "to": "Rest", "duration": 0.3, "exitTime": 1.0},
//         {"from": "Rest", "to": "Kotow", "duration": 0.25,
//          "conditions": [{"parameter": "Kotow", "is": true}]}]},
//      {"name": "Fatigue", "weight": 0, "defaultState": "Tired", "states": [...]}]}
//
// A state's "clip" is a clip object inline or a resource path, which the clip resolver given to
// FromJson turns into a clip. "from": "Any" leaves from every state (but re-enters the state it
// is in only with "toSelf": true, since a bool condition would restart it every frame). "exitTime" is in loops of the
// state's clip (1.0: at the end of one play). A bool condition holds when the parameter equals "is" (true unless
// given); a trigger condition holds while the trigger is set, and taking the transition clears it. Depends on:
// engine/core, nlohmann::json.
#pragma once

#include "engine/anim/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController {
public:
    enum class ParamType { Bool, Trigger };
    struct Parameter {
        std::string name;
        ParamType type = ParamType::Bool;
        bool defaultValue = false;
    };
    struct Condition {
        int parameter = -1;
        bool value = true;  // bools: the value that satisfies; triggers: always true
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // may be none: holds the pose
        float speed = 1.f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        float duration = 0;   // blend time, seconds
        float exitTime = -1;  // loops of the source clip; -1: none
        bool toSelf = false;  // an "Any" transition that may restart the state it leads to
        std::vector<Condition> conditions;
    };
    struct Layer {
        std::string name;
        float weight = 1.f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;  // in the order they are tried; "Any" ones first
        int FindState(std::string_view rName) const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    int FindParameter(std::string_view rName) const;

    // Turns a resource path into a clip; nullptr when there is none.
    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(std::string_view rPath)>;
    // One error line naming rOrigin and the JSON location on bad input, and nullptr.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& rJson, std::string_view rOrigin,
                                                        const ClipResolver& rResolveClip = {});
    // The same, throwing AnimJson::Error on bad input (for loaders with their own error line).
    static std::shared_ptr<AnimatorController> Read(const nlohmann::json& rJson, std::string_view rName,
                                                    const ClipResolver& rResolveClip);
};

}  // namespace Engine
