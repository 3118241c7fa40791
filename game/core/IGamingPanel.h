// IGamingPanel: what the level, the worker and the floating money ask of the gaming screen's
// module. The screen's module implements it; the game manager hands it out as GamingPanel().
// Depends on: nothing.
#pragma once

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
};

}  // namespace GameCore::Manager
