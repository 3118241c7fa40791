/*
 * Fills the prize box from the opener's view data and, on collect, wakes the complete screen's
 * next part before closing itself.
 */
#include "game/screens/ViewPrizePanel.h"

#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"
#include "game/screens/ViewGameCompletePanel.h"
#include "lanternview/LV_ModuleConnector.h"

#include <string>

namespace UI::Scripts::ViewPanel {

void ViewPrizePanel::OnOpenView(const LanternView::LV_ViewDataMap& rParameters) {
    auto it = rParameters.find(kPrizeData);
    if (it == rParameters.end() || it->second.values.size() < 4) return;  // opened without a prize: the box alone
    const LanternView::LV_ViewData& prize = it->second;
    // The sign of the index picks the wording: -1 with money 200 shows "+200 coins", while 0 or
    // more shows the skin's name and its picture.
    const bool skin = prize.GetValue<int>(0) >= 0;
    if (Engine::Text* t = mRewardText.Get())
        t->SetText(skin ? "New look: " + prize.GetValue<std::string>(2)
                        : "+" + std::to_string(prize.GetValue<int>(1)) + " coins");
    if (Engine::Image* icon = mIcon.Get(); icon && skin && !prize.GetValue<std::string>(3).empty())
        icon->sprite = prize.GetValue<std::string>(3);
}

void ViewPrizePanel::OnClickCollectPrizeBtn() {
    // Each lookup is checked by itself, so this view still closes when the complete screen is not
    // found.
    if (auto* c = UIManager::Instance())
        if (auto* complete = c->GetViewModule<ViewGameCompletePanel>(UIPanel::GameCompletePanel))
            complete->OpenMultiplePartUI();
    if (auto* view = ViewConnector.Get()) view->CloseView();
}

}  // namespace UI::Scripts::ViewPanel
