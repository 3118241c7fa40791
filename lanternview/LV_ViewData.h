// LV_ViewData: one named piece of data handed to a view when it is opened: a code (the key under
// which the opened view finds it) and an ordered list of values of any type. Depends on: engine/core.
#pragma once

#include "engine/core/Log.h"

#include <any>
#include <string>
#include <vector>

namespace LanternView {

class LV_ViewData {
public:
    std::string code;
    std::vector<std::any> values;

    LV_ViewData() = default;
    // LV_ViewData("Data", onClosed, onOpened): the code, then any number of values in order.
    template <class... V>
    explicit LV_ViewData(std::string rCode, V&&... rValues) : code(std::move(rCode)) {
        (values.emplace_back(std::forward<V>(rValues)), ...);
    }

    // The value at rIndex as T; a none value gives T's default. rIndex must lie within the list: a
    // caller keeps to the values it put in (past the end is logged and gives the default).
    template <class T>
    T GetValue(size_t rIndex = 0) const {
        const std::any& v = GetValue(rIndex);
        if (!v.has_value()) return T{};
        if (const T* p = std::any_cast<T>(&v)) return *p;
        Engine::Log::ErrorFormat("[LanternView] LV_ViewData '{}' value {} is not of the asked type", code, rIndex);
        return T{};
    }
    // The value at rIndex as it was stored.
    const std::any& GetValue(size_t rIndex = 0) const;
};

}  // namespace LanternView
