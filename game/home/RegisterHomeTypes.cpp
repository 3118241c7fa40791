/*
 * Hands the seven component types of the home to the engine's registry, including the screen,
 * which needs its qualified name because it lives in the UI namespace; a type added to the scene
 * needs its own call here.
 */
#include "game/home/RegisterHomeTypes.h"

#include "engine/core/Registry.h"
#include "game/home/Decoration.h"
#include "game/home/HomeActor.h"
#include "game/home/HomeController.h"
#include "game/home/HomeManager.h"
#include "game/home/Money.h"
#include "game/home/ViewHomePanel.h"
#include "game/home/Wallet.h"

namespace GameCore::Game::Home {

void RegisterHomeTypes() {
    using Engine::Registry;
    Registry::Register<HomeManager>();
    Registry::Register<HomeController>();
    Registry::Register<HomeActor>();
    Registry::Register<Decoration>();
    Registry::Register<Wallet>();
    Registry::Register<Money>();
    Registry::Register<UI::Scripts::ViewPanel::ViewHomePanel>();
}

}  // namespace GameCore::Game::Home
