// The home scene's component types, for templates and scenes. Depends on: game/home.
#pragma once

namespace GameCore::Game::Home {

void RegisterHomeTypes();

}  // namespace GameCore::Game::Home
