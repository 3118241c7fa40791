/*
 * Hands the screens' component types to the engine's registry in one flat run that keeps no state
 * of its own. A template finds a component by its type name, so this has to run before the first
 * screen template is built.
 */
#include "game/screens/RegisterScreenTypes.h"

#include "engine/core/Registry.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/CanvasControl.h"
#include "game/screens/DebugOnly.h"
#include "game/screens/FatigueGauge.h"
#include "game/screens/FloorBadge.h"
#include "game/screens/HandUI.h"
#include "game/screens/HoldHint.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelProgressBar.h"
#include "game/screens/ModulePressCall.h"
#include "game/screens/MoneyRewardEffect.h"
#include "game/screens/NoticeBoard.h"
#include "game/screens/PauseMenu.h"
#include "game/screens/PulseScale.h"
#include "game/screens/TransitionUI.h"
#include "game/screens/ViewBeginPanel.h"
#include "game/screens/ViewGameCompletePanel.h"
#include "game/screens/ViewGameFailPanel.h"
#include "game/screens/ViewGamingPanel.h"
#include "game/screens/ViewPrizePanel.h"
#include "game/screens/ViewSwitchMaskPanel.h"

namespace UI::Scripts {

void RegisterScreenTypes() {
    using Engine::Registry;
    // The screen modules: each is View plus the table name UIPanel gives its screen.
    Registry::Register<ViewPanel::ViewBeginPanel>();
    Registry::Register<ViewPanel::ViewGamingPanel>();
    Registry::Register<ViewPanel::ViewGameCompletePanel>();
    Registry::Register<ViewPanel::ViewPrizePanel>();
    Registry::Register<ViewPanel::ViewGameFailPanel>();
    Registry::Register<ViewPanel::ViewSwitchMaskPanel>();
    Registry::Register<UIItem::BeginPanel::LevelProgressBar>();
    Registry::Register<UIItem::BeginPanel::LevelItem>();
    Registry::Register<UIItem::StorePanel::MoneyRewardEffect>();
    // The begin screen's start area reaches OnClickStartBtn through this component, named in the
    // template and not in code, so without this line that press would start nothing.
    Registry::Register<ModulePressCall>();
    Registry::Register<DebugOnly>();
    Registry::Register<HoldHint>();
    Registry::Register<FatigueGauge>();
    Registry::Register<FloorBadge>();
    Registry::Register<NoticeBoard>();
    Registry::Register<PauseMenu>();
    Registry::Register<PulseScale>();
    Registry::Register<ButtonFeedback>();
    Registry::Register<HandUI>();
    Registry::Register<CanvasControl>();
    // Lives in Utils, outside UI::Scripts, hence the qualifier.
    Registry::Register<Utils::TransitionUI>();
}

}  // namespace UI::Scripts
