// CallBack<Args...>: a callback that returns nothing and takes zero to five arguments, with an
// identity, so that one that was added can be removed again by passing an equal callback.
// Two callbacks are equal when they call the same member function on the same object (or the
// same free function, or carry the same caller-chosen token for a lambda).
#pragma once

#include "engine/core/TypeInfo.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

template <class... Args>
class CallBack {
    static_assert(sizeof...(Args) <= 5, "a callback takes at most five arguments");

public:
    CallBack() = default;

    // A member function on an object; the object must outlive its subscriptions.
    template <class C>
    CallBack(C* rTarget, void (C::*rMethod)(Args...)) : mTarget(rTarget) {
        static_assert(sizeof(rMethod) <= sizeof(mKey), "member function pointer too large");
        std::memcpy(mKey, &rMethod, sizeof(rMethod));
        mFunction = [rTarget, rMethod](Args... rArgs) { (rTarget->*rMethod)(rArgs...); };
    }

    // A free (or static) function.
    CallBack(void (*rFunction)(Args...)) : mFunction(rFunction) { std::memcpy(mKey, &rFunction, sizeof(rFunction)); }

    // Any callable, identified by a token of the caller's choice (say the subscribing object).
    template <class F>
    static CallBack FromCallable(const void* rToken, F&& rCallable) {
        CallBack c;
        c.mTarget = rToken;
        c.mFunction = std::forward<F>(rCallable);
        return c;
    }

    void operator()(Args... rArgs) const {
        if (mFunction) mFunction(rArgs...);
    }

    friend bool operator==(const CallBack& a, const CallBack& b) {
        return a.mTarget == b.mTarget && std::memcmp(a.mKey, b.mKey, sizeof(a.mKey)) == 0;
    }

    // The shape's name as messages print it, e.g. "CallBack" or "CallBack<int, string>".
    static std::string ShapeName() {
        std::string s = "CallBack";
        if constexpr (sizeof...(Args) > 0) {
            s += "<";
            bool first = true;
            ((s += (first ? "" : ", ") + Engine::TypeOf<std::decay_t<Args>>().shortName, first = false), ...);
            s += ">";
        }
        return s;
    }

private:
    const void* mTarget = nullptr;
    alignas(void*) unsigned char mKey[2 * sizeof(void*)] = {};
    std::function<void(Args...)> mFunction;
};
