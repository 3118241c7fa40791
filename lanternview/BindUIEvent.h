// BindUIEvent: the declaration on a module's method (one EventArg parameter) that the connector
// binds it on the controller's view event bus under EventCode.
//
//     v.Method("OnMenuInfo", &ViewX::OnMenuInfo, BindUIEvent(UIEventCode::Update_MenuInfo));
#pragma once

#include <cstdint>

namespace LanternView {

class BindUIEvent {
public:
    int32_t EventCode = 0;
    explicit BindUIEvent(int32_t rEventCode) : EventCode(rEventCode) {}
};

}  // namespace LanternView
