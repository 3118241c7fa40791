// UIManager: the holder of the game's one view controller. The game manager calls Init with the
// scene's "Canvas" on its first activation; everyone else reaches the controller through Instance.
// A later Init replaces the controller. Depends on: lanternview, game/screens/UIConfig.
#pragma once

#include "engine/core/Transform.h"
#include "lanternview/LV_Controller.h"

#include <functional>
#include <memory>

namespace UI::Scripts {

class UIManager {
public:
    UIManager() = delete;

    // Builds a UIConfig (with rOnInitComplete as its OnComplete) and a controller over it with
    // screens spawned under rUIRoot. The previous controller is dropped without being disposed.
    static void Init(Engine::Transform* rUIRoot, std::function<void()> rOnInitComplete = {});
    // The controller; nullptr (after the line "UIManager Not Init") before the first Init.
    // Transient: do not store.
    static LanternView::LV_Controller* Instance();
    // Frees the controller and goes back to "not initialised". For a world that is about to be torn
    // down while the process goes on (tests): call it while that world still exists.
    static void Reset();

private:
    // Deliberately never freed at exit: the controller holds templates whose objects must not be
    // torn down after the engine's own process-wide tables are gone.
    static inline LanternView::LV_Controller* mController = nullptr;
    static inline bool mIsInit = false;
};

}  // namespace UI::Scripts
