/*
 * Gives decorations their store keys and restores their bought or partly paid state, and finds the
 * home screen, keeping it until it closes.
 */
#include "game/home/HomeManager.h"

#include "game/core/GameData.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIPanel.h"

namespace GameCore::Game::Home {

using UI::Scripts::ViewPanel::ViewHomePanel;

void HomeManager::Init() {
    for (size_t i = 0; i < allDecorations.size(); ++i) {
        Decoration* d = allDecorations[i].Get();
        // An empty slot still uses up its index: with slot 1 empty, the next decoration remains
        // "Decoration_2".
        if (!d) continue;
        // Has to come before ShowPaidPrice, which does nothing while pathName is empty.
        d->pathName = "Decoration_" + std::to_string(i);
        if (Data::GameData::GetDecorationByName(d->pathName) != 0)
            d->ShowBuyOut();
        else
            d->ShowPaidPrice();
    }
}

ViewHomePanel* HomeManager::HomePanel() {
    ViewHomePanel* panel = mHomePanel.Get();
    if (!panel || panel->GetObject()->IsDestroyRequested()) {
        auto* c = UI::Scripts::UIManager::Instance();
        mHomePanel = c ? c->GetViewModule<ViewHomePanel>(UI::Scripts::UIPanel::HomePanel) : nullptr;
        panel = mHomePanel.Get();
    }
    // Checked again because the lookup may return a closing screen; an inactive one stays cached.
    if (panel && (panel->GetObject()->IsDestroyRequested() || !panel->GetObject()->IsActiveInHierarchy()))
        return nullptr;
    return panel;
}

}  // namespace GameCore::Game::Home
