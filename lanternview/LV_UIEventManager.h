// LV_UIEventManager: the view event bus. Handlers bound under an integer code receive every event
// sent under that code, in binding order; each controller owns one. Main thread only.
// Depends on: engine/core.
#pragma once

#include "lanternview/EventArg.h"
#include "lanternview/LV_EventHandler.h"

#include <any>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace LanternView {

class LV_UIEventManager {
public:
    // Appends the handler unless an equal one is bound under rCode already.
    void BindEvent(int32_t rCode, LV_EventHandler rEventCallback);
    // Removes the first equal handler under rCode; nothing when there is none.
    void UnBindEvent(int32_t rCode, const LV_EventHandler& rEventCallback);
    // Sends a new EventArg of rValues (possibly none) under rCode.
    void SendEvent(int32_t rCode, std::vector<std::any> rValues = {});
    // Calls every handler under rCode with the same rEventArg, in binding order.
    void SendEvent(int32_t rCode, EventArg& rEventArg);
    // Handlers bound under rCode (0 for a code never used).
    size_t HandlerCount(int32_t rCode) const;

private:
    // A code's list, once made, stays (possibly empty) for the bus's life.
    std::unordered_map<int32_t, std::vector<LV_EventHandler>> eventDict;
};

}  // namespace LanternView
