// LV_EventHandler: a handler of the view event bus, with the identity that binding and unbinding
// compare: the object it acts on and the function it calls there. std::function alone has no
// identity, so a handler is made through one of the factories below.
#pragma once

#include "lanternview/EventArg.h"

#include <cstring>
#include <functional>
#include <string>

namespace LanternView {

struct LV_EventHandler {
    const void* target = nullptr;  // the object the handler acts on
    std::string function;          // what it calls there (bytes of a function or member pointer)
    std::function<void(EventArg&)> call;

    // rObject's method rMethod.
    template <class C, class M>
    static LV_EventHandler Of(C* rObject, M C::*rMethod) {
        LV_EventHandler h;
        h.target = rObject;
        h.function = Bytes(rMethod);
        h.call = [rObject, rMethod](EventArg& rArg) { (rObject->*rMethod)(rArg); };
        return h;
    }
    // A free function.
    static LV_EventHandler Of(void (*rFunction)(EventArg&)) {
        LV_EventHandler h;
        h.function = Bytes(rFunction);
        h.call = rFunction;
        return h;
    }
    // Any callable, with an explicit identity (rTarget, rKey).
    static LV_EventHandler Make(const void* rTarget, std::string rKey, std::function<void(EventArg&)> rCall) {
        LV_EventHandler h;
        h.target = rTarget;
        h.function = std::move(rKey);
        h.call = std::move(rCall);
        return h;
    }

    friend bool operator==(const LV_EventHandler& a, const LV_EventHandler& b) {
        return a.target == b.target && a.function == b.function;
    }

private:
    template <class P>
    static std::string Bytes(const P& rPointer) {
        std::string s(sizeof(P), '\0');
        std::memcpy(s.data(), &rPointer, sizeof(P));
        return s;
    }
};

}  // namespace LanternView
