// IGamingPanel: what the level, the worker, the floating money and the buffs ask of the gaming
// screen's module. The screen's module implements it; the game manager hands it out as
// GamingPanel(). Depends on: engine/core (Vec3).
#pragma once

#include "engine/core/Math.h"

namespace UI::Scripts {
class IBuffPickup;
}

namespace GameCore::Manager {

class IGamingPanel {
public:
    virtual ~IGamingPanel() = default;
    // The profession progress bar, rValue 0..1.
    virtual void RefreshProfessionLevelUI(float rValue) = 0;
    // The money counter, read from the stored money.
    virtual void RefreshMoneyUI() = 0;
    // The fatigue warning; repeated calls while it runs are ignored by the screen.
    virtual void OpenWarning() = 0;
    virtual void CloseWarning() = 0;
    // The worker touched rBuff (standing at world position rPos): its kind's button pops up
    // beside it, and a press launches rBuff. Not owned: the screen keeps a weak reference.
    virtual void ShowBuff(UI::Scripts::IBuffPickup* rBuff, Engine::Vec3 rPos) = 0;
    // Every buff button hidden at once.
    virtual void CloseBuffBtn() = 0;
    // The coffee bubble over world point rPos with rUIPercent (1 down to 0) of its time left;
    // the bubble is placed only when it was hidden.
    virtual void RefreshCoffeeUI(Engine::Vec3 rPos, float rUIPercent) = 0;
    virtual void CloseCoffeeUI() = 0;
};

}  // namespace GameCore::Manager
