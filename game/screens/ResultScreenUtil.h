// Small helpers the result screens share: grow or hide a widget's object by its scale, and step
// on to the next level. Depends on: engine/tween, game/core (GameData, GameManager).
#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"

namespace UI::Scripts::ViewPanel {

inline void ScaleNow(Engine::Component* rWidget, float rScale) {
    if (rWidget) rWidget->GetTransform()->SetLocalScale(Engine::Vec3(rScale));
}

inline Engine::Tween ScaleTo(Engine::Component* rWidget, float rScale, float rDuration) {
    if (!rWidget) return {};
    return Engine::Tweens::Scale(rWidget->GetTransform(), rScale, rDuration);
}

// The level scene of the stored level loads again (which brings back the begin screen): the way
// off the complete screen, whose tower was counted at its top (GameData::CompleteTower).
inline void LoadStoredLevel() {
    if (auto* gm = GameCore::Manager::GameManager::Instance()) gm->LoadSceneByLevel();
}

// The failed screen's skip: the stored level rises by one, then the level scene of that level loads.
inline void AdvanceLevelAndLoad() {
    GameCore::Data::GameData::SetCurGameLevel(GameCore::Data::GameData::CurGameLevel() + 1);
    LoadStoredLevel();
}

}  // namespace UI::Scripts::ViewPanel
