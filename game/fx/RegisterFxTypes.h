// Registers the effect, audio and haptics components of game/fx for templates and scenes.
#pragma once

namespace GameCore::Manager {

// Safe to call more than once.
void RegisterFxTypes();

}  // namespace GameCore::Manager
