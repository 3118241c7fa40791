/*
 * Forwards a debug line to the current world; without one it is dropped.
 */
#include "engine/core/DebugDraw.h"

#include "engine/core/World.h"

namespace Engine {

void DebugDraw::Line(Vec3 rFrom, Vec3 rTo, Color rColor, float rDuration) {
    if (World* w = World::Current()) w->AddDebugLine(rFrom, rTo, rColor, rDuration);
}

}  // namespace Engine
