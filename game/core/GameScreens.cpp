/*
 * Opens screens for the game core and answers questions about them, using the UIManager
 * controller. Init has to come first, as in GameManager::OnStart; without a controller, opening
 * does nothing and the queries return false, null or an empty list. Init also installs the
 * fallback for a screen that can't be opened, which leads back through GameManager to the begin
 * screen.
 */
#include "game/core/GameScreens.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/screens/UIConfig.h"
#include "game/screens/UIManager.h"
#include "lanternview/LV_AbstractModule.h"
#include "lanternview/LV_AbstractView.h"
#include "lanternview/LV_ModuleConnector.h"

namespace GameCore::Manager {

void GameScreens::Init(Engine::Transform* rUIRoot) {
    UI::Scripts::UIManager::Init(rUIRoot);
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return;
    c->OnOpenFailed = [](const std::string& rTable) {
        // The begin screen itself has nothing to fall back to: its line has been said.
        GameManager* gm = GameManager::Instance();
        // LoadSceneByLevel opens the begin screen itself, so falling back from a failed begin
        // screen could bring control here again. A table without a template file is skipped too,
        // since GameStart carries on without its screen in that case.
        if (rTable == BeginPanel || !gm || !HasTemplateFile(rTable)) return;
        Engine::Log::InfoFormat("GameScreens: {} cannot be opened; back to the begin screen of the stored floor",
                                rTable);
        gm->LoadSceneByLevel();
    };
}

void GameScreens::OpenView(const std::string& rTable) {
    if (auto* c = UI::Scripts::UIManager::Instance()) c->OpenView(rTable, std::vector<LanternView::LV_ViewData>{});
}

bool GameScreens::HasTemplateFile(const std::string& rTable) {
    return Engine::Resources::Exists(Bastion::UI::UIConfig::AB_UIPath + "/" + rTable);
}

// Returns the problem as text, or an empty string when none is found. The world is asked first, so
// a scene file the world doesn't list still counts as no scene.
std::string GameScreens::SceneProblem(const Engine::World& rWorld, const std::string& rName) {
    if (!rWorld.HasScene(rName)) return "there is no scene '" + rName + "'";
    const std::string path = Engine::SceneAssetPath(rName);
    if (!Engine::Resources::Exists(path)) return {};  // built in code
    if (Engine::AssetDamage damage = Engine::Resources::Check<Engine::Template>(path))
        return damage.file + " is damaged";
    return {};
}

bool GameScreens::OpenViewAndCloseOther(const std::string& rTable) {
    auto* c = UI::Scripts::UIManager::Instance();
    // False covers both a missing controller and a view that failed to open; GameStart tells a
    // damaged screen from an absent one with HasTemplateFile.
    return c && c->OpenViewAndCloseOther(rTable, true, {}) != nullptr;
}

IGamingPanel* GameScreens::FetchGamingPanel() {
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return nullptr;
    // The screen's module class belongs to the screens; any module of the view that implements
    // the interface is the one.
    auto* connector = c->GetView<LanternView::LV_ModuleConnector>(GamingPanel);
    if (!connector) return nullptr;
    for (auto& m : connector->Modules())
        if (auto* panel = dynamic_cast<IGamingPanel*>(m.Get())) return panel;
    return nullptr;
}

bool GameScreens::OnlyOpen(const std::string& rTable) {
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return false;
    bool found = false;
    for (auto& v : c->GetViewPool()) {
        LanternView::LV_AbstractView* view = v.Get();
        // The pool can hold views that aren't showing, so only those active in the hierarchy
        // count.
        if (!view || !view->GetObject()->IsActiveInHierarchy()) continue;
        // One other open view settles it: with a second screen over the begin screen,
        // SpaceIsAFinger gets false.
        if (view->VIEWTABLE != rTable) return false;
        found = true;
    }
    return found;
}

std::vector<std::string> GameScreens::OpenViewTables() {
    std::vector<std::string> out;
    auto* c = UI::Scripts::UIManager::Instance();
    if (!c) return out;
    // The controller orders views among the UI root's children by sort order, so sibling order
    // is drawing order: bottom first.
    std::vector<LanternView::LV_AbstractView*> open;
    for (auto& v : c->GetViewPool())
        if (LanternView::LV_AbstractView* view = v.Get(); view && view->GetObject()->IsActiveInHierarchy())
            open.push_back(view);
    // Sibling indexes 4, 1, 2 come out as 1, 2, 4, so the last table returned is the one drawn on
    // top.
    std::stable_sort(open.begin(), open.end(), [](auto* a, auto* b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    for (auto* view : open) out.push_back(view->VIEWTABLE);
    return out;
}

}  // namespace GameCore::Manager
