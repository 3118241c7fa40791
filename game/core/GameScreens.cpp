#include "game/core/GameScreens.h"

#if __has_include("game/screens/UIManager.h")
#include "game/screens/UIManager.h"
#include "lanternview/LV_AbstractModule.h"
#include "lanternview/LV_AbstractView.h"
#define CO_HAS_SCREENS 1
#else
#define CO_HAS_SCREENS 0
#endif

namespace GameCore::Manager {

#if CO_HAS_SCREENS

bool GameScreens::Available() { return true; }

void GameScreens::Init(Engine::Transform* rUIRoot) { UI::Scripts::UIManager::Init(rUIRoot); }

void GameScreens::OpenView(const std::string& rTable) {
    if (auto* c = UI::Scripts::UIManager::Instance()) c->OpenView(rTable, std::vector<LanternView::LV_ViewData>{});
}

void GameScreens::OpenViewAndCloseOther(const std::string& rTable) {
    if (auto* c = UI::Scripts::UIManager::Instance()) c->OpenViewAndCloseOther(rTable, true, {});
}

IGamingPanel* GameScreens::FetchGamingPanel() {
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return nullptr;
    return dynamic_cast<IGamingPanel*>(c->GetViewModule<LanternView::LV_AbstractModule>(GamingPanel));
}

std::vector<std::string> GameScreens::OpenViewTables() {
    std::vector<std::string> out;
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return out;
    for (auto& v : c->GetViewPool())
        if (LanternView::LV_AbstractView* view = v.Get(); view && view->GetObject()->IsActiveInHierarchy())
            out.push_back(view->VIEWTABLE);
    return out;
}

#else

bool GameScreens::Available() { return false; }
void GameScreens::Init(Engine::Transform*) {}
void GameScreens::OpenView(const std::string&) {}
void GameScreens::OpenViewAndCloseOther(const std::string&) {}
IGamingPanel* GameScreens::FetchGamingPanel() { return nullptr; }
std::vector<std::string> GameScreens::OpenViewTables() { return {}; }

#endif

}  // namespace GameCore::Manager
