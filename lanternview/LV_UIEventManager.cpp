#include "lanternview/LV_UIEventManager.h"

#include <algorithm>

namespace LanternView {

void LV_UIEventManager::BindEvent(int32_t rCode, LV_EventHandler rEventCallback) {
    auto& list = eventDict[rCode];
    if (std::find(list.begin(), list.end(), rEventCallback) != list.end()) return;
    list.push_back(std::move(rEventCallback));
}

void LV_UIEventManager::UnBindEvent(int32_t rCode, const LV_EventHandler& rEventCallback) {
    auto it = eventDict.find(rCode);
    if (it == eventDict.end()) return;
    auto& list = it->second;
    auto h = std::find(list.begin(), list.end(), rEventCallback);
    if (h != list.end()) list.erase(h);
}

void LV_UIEventManager::SendEvent(int32_t rCode, std::vector<std::any> rValues) {
    EventArg arg(std::move(rValues));
    SendEvent(rCode, arg);
}

void LV_UIEventManager::SendEvent(int32_t rCode, EventArg& rEventArg) {
    auto it = eventDict.find(rCode);
    if (it == eventDict.end()) return;
    auto& list = it->second;
    // Handlers must not change this code's list during the send. Should one do it anyway, walking
    // by index over a copy of each callback keeps that from touching freed memory.
    for (size_t i = 0; i < list.size(); ++i) {
        auto call = list[i].call;
        if (call) call(rEventArg);
    }
}

size_t LV_UIEventManager::HandlerCount(int32_t rCode) const {
    auto it = eventDict.find(rCode);
    return it == eventDict.end() ? 0 : it->second.size();
}

}  // namespace LanternView
