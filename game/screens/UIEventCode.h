// UIEventCode: event codes of the game's view event bus.
#pragma once

#include <cstdint>

namespace Bastion::UI {

class UIEventCode {
public:
    static constexpr int32_t Update_MenuInfo = 1000;
};

}  // namespace Bastion::UI
