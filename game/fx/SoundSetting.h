// SoundSetting: what the player's sound switch does. It sets the world's master volume (full when
// on, silent when off), which every sound of the game goes through, those already playing too.
// Depends on: engine/audio, game/core (GameData).
#pragma once

namespace Engine {
class World;
}

namespace GameCore::Manager {

// The master volume of rWorld from the stored setting (GameData::SoundIsOn); nothing in a world
// without audio.
void ApplySoundSetting(Engine::World& rWorld);

}  // namespace GameCore::Manager
