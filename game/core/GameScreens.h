// GameScreens: the few view calls of the game flow (initialise the view controller over the UI
// root, open a view, open one and close the others, fetch the gaming screen's module, list the
// open views), made through UIManager and its LV_Controller. Before UIManager is initialised
// every call is skipped (UIManager logs "UIManager Not Init"); a table without a template opens
// nothing. Depends on: game/screens (UIManager), lanternview, IGamingPanel.
#pragma once

#include "engine/core/Engine.h"
#include "game/core/IGamingPanel.h"

#include <string>
#include <vector>

namespace GameCore::Manager {

class GameScreens {
public:
    GameScreens() = delete;

    static inline const std::string BeginPanel = "BeginPanel";
    static inline const std::string GamingPanel = "GamingPanel";
    static inline const std::string GameCompletePanel = "GameCompletePanel";
    static inline const std::string GameFailPanel = "GameFailPanel";

    // UIManager.Init over rUIRoot, without a completion callback. A screen whose template file is
    // there but fails to open in play (the file damaged) brings the begin screen of the stored
    // floor back, the level scene loaded again (GameManager::LoadSceneByLevel), instead of leaving
    // none open. (A screen with no file at all is a world without screens, as in the flow tests.)
    static void Init(Engine::Transform* rUIRoot);
    // True when the template file of rTable is in the assets folder.
    static bool HasTemplateFile(const std::string& rTable);
    // Why the scene rName cannot be built ("there is no scene 'Home'", "Prefabs/Home/Banknote.json
    // is damaged": the file that broke, also one the scene refers to); empty when it can. Says
    // nothing itself: the caller's one line does. A scene file that loads stays in the asset cache.
    static std::string SceneProblem(const Engine::World& rWorld, const std::string& rName);
    // OpenView(table) with no view data.
    static void OpenView(const std::string& rTable);
    // OpenViewAndCloseOther(table, isSinge true) with no view data. False when it did not open.
    static bool OpenViewAndCloseOther(const std::string& rTable);
    // The module of the open gaming screen as the interface the game uses; none when absent.
    static IGamingPanel* FetchGamingPanel();
    // The table names of the open views, bottom to top (for the headless report).
    static std::vector<std::string> OpenViewTables();
    // True when rTable's view is open and no other view is.
    static bool OnlyOpen(const std::string& rTable);
};

}  // namespace GameCore::Manager
