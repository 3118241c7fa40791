#include "game/screens/ViewPrizePanel.h"

#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewGameCompletePanel.h"
#include "lanternview/LV_ModuleConnector.h"

namespace UI::Scripts::ViewPanel {

void ViewPrizePanel::OnClickCollectPrizeBtn() {
    if (auto* c = UIManager::Instance())
        if (auto* complete = c->GetViewModule<ViewGameCompletePanel>(UIPanel::GameCompletePanel)) complete->OpenMultiplePartUI();
    if (auto* view = ViewConnector.Get()) view->CloseView();
}

}  // namespace UI::Scripts::ViewPanel
