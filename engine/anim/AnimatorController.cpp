/*
 * Builds an AnimatorController from JSON, resolving the names in it to indices and refusing input
 * that does not fit together. FromJson wraps Read, which reads the parameters first and then hands
 * each layer to ReadLayer. Within a layer the states come before the default state and the
 * transitions, because both are looked up among the states already stored. A failed check throws
 * AnimJson::Error out of Read, so no half-built controller is returned; FromJson turns that error
 * into a log line.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

// Linear search giving the index that transitions and defaultState store, so reordering states
// afterwards would break them. -1 means not found, but in Transition::from it means any state, so
// a caller has to check the result before storing it there.
int AnimatorController::Layer::FindState(std::string_view rName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == rName) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view rName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == rName) return int(i);
    return -1;
}

namespace {

using AnimJson::Node;

// Needs rController.parameters to be complete, since conditions are stored as indices into it.
// Layers are not looked up here, so they can be read one by one.
AnimatorController::Layer ReadLayer(const AnimatorController& rController, const Node& rNode, size_t rIndex,
                                    const AnimatorController::ClipResolver& rResolve) {
    rNode.Keys({"name", "weight", "defaultState", "states", "transitions"});
    AnimatorController::Layer layer;
    layer.name = rNode.String("name", "Layer " + std::to_string(rIndex));
    layer.weight = rNode.Number("weight", 1.f);
    Node states = rNode.At("states");
    size_t n = states.ArraySize();
    if (n == 0) states.Fail("a layer needs at least one state");
    for (size_t i = 0; i < n; ++i) {
        Node s = states.At(i);
        s.Keys({"name", "clip", "speed"});
        AnimatorController::State state;
        state.name = s.At("name").String();
        // The new state is not in the layer yet, so a hit is an earlier state with the same name.
        // Unique names keep each lookup by name unambiguous.
        if (layer.FindState(state.name) >= 0) s.At("name").Fail("a second state named \"" + state.name + "\"");
        state.speed = s.Number("speed", 1.f);
        if (s.Has("clip")) {
            Node c = s.At("clip");
            if (c.Value().is_string()) {
                std::string path = c.String();
                // Calling an empty std::function would throw std::bad_function_call. Without a
                // resolver the clip stays null, and a path is then reported like one that leads
                // nowhere.
                if (rResolve) state.clip = rResolve(path);
                if (!state.clip) c.Fail("no clip at \"" + path + "\"");
            } else {
                state.clip = ReadClip(c, state.name);
            }
        }
        layer.states.push_back(std::move(state));
    }
    layer.defaultState = 0;
    if (rNode.Has("defaultState")) {
        std::string name = rNode.At("defaultState").String();
        layer.defaultState = layer.FindState(name);
        if (layer.defaultState < 0) rNode.At("defaultState").Fail("no state named \"" + name + "\"");
    }
    if (rNode.Has("transitions")) {
        Node list = rNode.At("transitions");
        for (size_t i = 0, nt = list.ArraySize(); i < nt; ++i) {
            Node t = list.At(i);
            t.Keys({"from", "to", "duration", "exitTime", "toSelf", "conditions"});
            AnimatorController::Transition tr;
            std::string from = t.At("from").String();
            // "Any" is checked before the state lookup and stored as -1, the same value FindState
            // gives for a miss; the separate branch keeps a misspelt name from turning into an
            // any-state transition.
            if (from == "Any") {
                tr.from = -1;
            } else {
                tr.from = layer.FindState(from);
                if (tr.from < 0) t.At("from").Fail("no state named \"" + from + "\"");
            }
            std::string to = t.At("to").String();
            tr.to = layer.FindState(to);
            if (tr.to < 0) t.At("to").Fail("no state named \"" + to + "\"");
            tr.duration = t.Number("duration", 0.f);
            tr.toSelf = t.Bool("toSelf", false);
            if (tr.toSelf && tr.from >= 0) t.At("toSelf").Fail("only an \"Any\" transition can restart its own state");
            if (tr.duration < 0) t.At("duration").Fail("a blend time cannot be negative");
            tr.exitTime = t.Number("exitTime", -1.f);
            // Tests for the key as well as the value, because a missing exitTime reads as -1,
            // which stands for none. An explicit -1 is refused, while 0 is a valid exit time.
            if (t.Has("exitTime") && tr.exitTime < 0) t.At("exitTime").Fail("an exit time cannot be negative");
            if (t.Has("conditions")) {
                Node conds = t.At("conditions");
                for (size_t c = 0, nc = conds.ArraySize(); c < nc; ++c) {
                    Node cn = conds.At(c);
                    cn.Keys({"parameter", "is"});
                    std::string param = cn.At("parameter").String();
                    AnimatorController::Condition cond;
                    cond.parameter = rController.FindParameter(param);
                    if (cond.parameter < 0) cn.At("parameter").Fail("no parameter named \"" + param + "\"");
                    // The index is valid here, as Fail has thrown for an unknown name.
                    const auto& p = rController.parameters[size_t(cond.parameter)];
                    if (p.type == AnimatorController::ParamType::Trigger) {
                        if (cn.Has("is"))
                            cn.At("is").Fail("a trigger condition holds while the trigger is set; it takes no \"is\"");
                    } else {
                        cond.value = cn.Bool("is", true);
                    }
                    tr.conditions.push_back(cond);
                }
            }
            // An exitTime of 0 with no conditions passes, since only a negative value means there
            // is none.
            if (tr.conditions.empty() && tr.exitTime < 0)
                t.Fail("a transition needs a condition or an exit time, or it would be taken at once, every time");
            layer.transitions.push_back(std::move(tr));
        }
        // "Any" transitions are tried before the current state's own, keeping their order.
        std::stable_partition(layer.transitions.begin(), layer.transitions.end(), [](auto& t) { return t.from < 0; });
    }
    return layer;
}

}  // namespace

// rName is only the fallback for a missing "name" key.
std::shared_ptr<AnimatorController> AnimatorController::Read(const nlohmann::json& rJson, std::string_view rName,
                                                             const ClipResolver& rResolveClip) {
    Node root(rJson, "");
    root.Keys({"name", "parameters", "layers"});
    auto c = std::make_shared<AnimatorController>();
    c->name = root.String("name", std::string(rName));
    if (root.Has("parameters")) {
        Node params = root.At("parameters");
        for (size_t i = 0, n = params.ArraySize(); i < n; ++i) {
            Node p = params.At(i);
            p.Keys({"name", "type", "default"});
            Parameter param;
            param.name = p.At("name").String();
            if (c->FindParameter(param.name) >= 0) p.At("name").Fail("a second parameter named \"" + param.name + "\"");
            std::string type = p.At("type").String();
            if (type == "bool")
                param.type = ParamType::Bool;
            else if (type == "trigger")
                param.type = ParamType::Trigger;
            else
                p.At("type").Fail("expected \"bool\" or \"trigger\", not \"" + type + "\"");
            if (param.type == ParamType::Bool)
                param.defaultValue = p.Bool("default", false);
            else if (p.Has("default"))
                p.At("default").Fail("a trigger starts unset; it takes no \"default\"");
            c->parameters.push_back(std::move(param));
        }
    }
    Node layers = root.At("layers");
    size_t n = layers.ArraySize();
    if (n == 0) layers.Fail("a controller needs at least one layer");
    // Runs after the parameter loop, because ReadLayer looks up each condition's parameter in the
    // controller built so far.
    for (size_t i = 0; i < n; ++i) c->layers.push_back(ReadLayer(*c, layers.At(i), i, rResolveClip));
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& rJson, std::string_view rOrigin,
                                                                 const ClipResolver& rResolveClip) {
    return AnimJson::Guard([&] { return Read(rJson, rOrigin, rResolveClip); },
                           [&](const AnimJson::Error& e) {
                               Log::ErrorFormat("Animator controller '{}' not loaded: {}", rOrigin, e.what());
                           });
}

}  // namespace Engine
