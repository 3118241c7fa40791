// GameColors: the colours the game's rules give a meaning, each named once, so that every place
// that shows the meaning shows the same colour. Depends on: engine/core (Color).
#pragma once

#include "engine/core/Math.h"

namespace GameCore::Colors {

// Exhaustion: a tired worker's shirt is tinted toward it, the fatigue gauge turns it at the tired
// line, and the classic look's tie wears it.
inline const Engine::Color kTiredRed = Engine::Color::Hex("#E2483D");
// How far toward kTiredRed the tint goes at its full amount.
inline constexpr float kTiredTintShare = 0.75f;

}  // namespace GameCore::Colors
