/*
 * Reads timed method calls from JSON and carries them out on an object's components. FromJson
 * settles which single argument the event has. InvokeAnimationEvent later looks the method up by
 * name on each running component, and Call converts the argument to the one parameter type that
 * method takes. Handlers may change the object they run on, so the loop checks handles again
 * before each call.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

AnimationEvent AnimationEvent::FromJson(const AnimJson::Node& rNode) {
    rNode.Keys({"time", "method", "int", "float", "string"});
    AnimationEvent e;
    e.time = rNode.At("time").Number();
    if (e.time < 0) rNode.At("time").Fail("an event cannot come before the start");
    e.method = rNode.At("method").String();
    if (e.method.empty()) rNode.At("method").Fail("the method name is empty");
    // Counts the arguments given. The branches below overwrite e.arg, so a second one is found by
    // this count and rejected at the end.
    int args = 0;
    if (rNode.Has("int")) {
        AnimJson::Node v = rNode.At("int");
        // A number written as 2.0 is stored as floating point by the JSON library and is refused
        // here; 2 is accepted.
        if (!v.Value().is_number_integer()) v.Fail("expected a whole number");
        e.arg = Arg::Int;
        e.intValue = v.Value().get<int32_t>();
        ++args;
    }
    if (rNode.Has("float")) {
        e.arg = Arg::Float;
        e.floatValue = rNode.At("float").Number();
        ++args;
    }
    if (rNode.Has("string")) {
        e.arg = Arg::String;
        e.stringValue = rNode.At("string").String();
        ++args;
    }
    if (args > 1) rNode.Fail("an event gives at most one of \"int\", \"float\" and \"string\"");
    return e;
}

namespace {

// Calls rMethod with the event's argument converted to what the method takes; false when the
// method's parameters are of a kind an event cannot give.
bool Call(Component* rSelf, const MethodInfo& rMethod, const AnimationEvent& rEvent) {
    // A method without parameters is called whatever argument the event carries.
    if (rMethod.params.empty()) {
        rMethod.invoke(rSelf, nullptr);
        return true;
    }
    if (rMethod.params.size() != 1) return false;
    switch (rMethod.params[0]->kind) {
        case TypeKind::Int32: {
            // The method's parameter type decides, not the event's. A float argument of 2.7
            // reaches an int method as 2, and an event without a number passes the default 0.
            int32_t v = rEvent.arg == AnimationEvent::Arg::Float ? int32_t(rEvent.floatValue) : rEvent.intValue;
            // The argument array points at the local value, which lives until invoke returns.
            void* args[] = {&v};
            rMethod.invoke(rSelf, args);
            return true;
        }
        case TypeKind::Float: {
            float v = rEvent.arg == AnimationEvent::Arg::Int ? float(rEvent.intValue) : rEvent.floatValue;
            void* args[] = {&v};
            rMethod.invoke(rSelf, args);
            return true;
        }
        case TypeKind::String: {
            std::string v = rEvent.stringValue;
            void* args[] = {&v};
            rMethod.invoke(rSelf, args);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

int InvokeAnimationEvent(SceneObject& rObject, const AnimationEvent& rEvent, std::string_view rSourceKind,
                         std::string_view rSourceName) {
    // Taken before the first call, so the checks below can tell whether a handler has destroyed
    // the object.
    const Handle objectHandle = rObject.GetHandle();
    int called = 0;
    bool unsuitable = false;
    // Index loop with a fresh look at the object each time: a method may add components, or
    // deactivate or destroy the object.
    for (size_t i = 0; i < rObject.Components().size(); ++i) {
        if (!HandleTable::Resolve(objectHandle) || rObject.IsDestroyRequested()) break;
        Component* c = rObject.Components()[i].get();
        if (!HandleTable::Resolve(c->GetHandle()) || c->IsDestroyRequested()) continue;
        // Only a Behaviour can be switched off; other components are called regardless.
        if (auto* b = ComponentCast<Behaviour>(c); b && !b->IsActiveAndEnabled()) continue;
        const MethodInfo* m = c->GetType().FindMethod(rEvent.method);
        if (!m) continue;
        if (Call(c, *m, rEvent))
            ++called;
        else
            unsuitable = true;
    }
    // An unsuitable method is reported only when no other component took the event.
    if (called == 0 && HandleTable::Resolve(objectHandle)) {
        if (unsuitable)
            Log::ErrorFormat(
                "Event '{}' of {} '{}' at {:.2f} s: the method on '{}' takes parameters an event cannot give; skipped",
                rEvent.method, rSourceKind, rSourceName, rEvent.time, rObject.GetName());
        else
            Log::ErrorFormat(
                "Event '{}' of {} '{}' at {:.2f} s: no component on '{}' has a method of that name; skipped",
                rEvent.method, rSourceKind, rSourceName, rEvent.time, rObject.GetName());
    }
    return called;
}

}  // namespace Engine
