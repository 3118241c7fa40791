// HomeManager: the home scene's manager. On first activation it gives every decoration of
// allDecorations its key ("Decoration_" + its position in the list: only ever append to the
// list) and shows the bought ones bought and the partly paid ones at their remaining price. It
// reaches the open home screen for the figure. A scene singleton. Depends on: Decoration,
// ViewHomePanel, game/screens (UIManager), GameData.
#pragma once

#include "engine/core/Engine.h"
#include "game/common/Singleton_Mono.h"
#include "game/home/Decoration.h"
#include "game/home/ViewHomePanel.h"

#include <vector>

namespace GameCore::Game::Home {

class HomeManager : public Singleton_Mono<HomeManager> {
public:
    std::vector<Engine::Ref<Decoration>> allDecorations;

    void OnStart() override { Init(); }

    // The module of the open "HomePanel", fetched on first use; nullptr while none is open (or
    // the open one is closing), so nothing is paid then.
    UI::Scripts::ViewPanel::ViewHomePanel* HomePanel();

    template <class V>
    static void Describe(V& v) {
        Singleton_Mono<HomeManager>::Describe(v);
        v.Field("allDecorations", &HomeManager::allDecorations);
    }

private:
    void Init();

    Engine::Ref<UI::Scripts::ViewPanel::ViewHomePanel> mHomePanel;
};

}  // namespace GameCore::Game::Home
