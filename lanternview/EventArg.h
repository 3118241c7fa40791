// EventArg: the argument of one event sent on a view event bus: an ordered list of values of any
// type (an empty std::any is a none value). Depends on: engine/core (Log).
#pragma once

#include "engine/core/Log.h"

#include <any>
#include <string>
#include <vector>

namespace LanternView {

class EventArg {
public:
    EventArg() = default;
    explicit EventArg(std::vector<std::any> rValues) : values(std::move(rValues)) {}

    // The value at rIndex as T; T's default (none for pointers and callbacks) when the index is past
    // the end or the value is none. Asking for another type than the stored one is a programming
    // error: it is logged and gives the default too.
    template <class T>
    T GetValue(size_t rIndex = 0) const {
        if (rIndex >= values.size()) return T{};
        const std::any& value = values.at(rIndex);
        if (!value.has_value()) return T{};
        if (const T* p = std::any_cast<T>(&value)) return *p;
        Engine::Log::ErrorFormat("[LanternView] EventArg value {} is not of the asked type", rIndex);
        return T{};
    }
    size_t Count() const { return values.size(); }

private:
    std::vector<std::any> values;
};

}  // namespace LanternView
