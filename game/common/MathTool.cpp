/*
 * Stateless helpers for facing, flat distance and curves; transforms are dereferenced unchecked,
 * so callers must pass non-null ones.
 */
#include "game/common/MathTool.h"

#include <cmath>

const float MathTool::piDivide180 = 0.017453292f;

bool MathTool::IsFacingRight(const Engine::Transform* t) { return t->GetLocalEulerAngles().y <= 0.f; }

void MathTool::FacingRight(Engine::Transform* t) { t->SetLocalEulerAngles({0, 0, 0}); }

void MathTool::FacingLeft(Engine::Transform* t) { t->SetLocalEulerAngles({0, 180, 0}); }

Engine::Vec2 MathTool::GetVector2(Engine::Vec3 a) { return {a.x, a.z}; }

float MathTool::GetDistance(const Engine::Transform* a, const Engine::Transform* b) {
    return glm::length(GetDirection(a, b));
}

Engine::Vec2 MathTool::GetDirection(const Engine::Transform* a, const Engine::Transform* b) {
    return GetVector2(b->GetPosition()) - GetVector2(a->GetPosition());
}

// Interpolates twice: from rP0 to rP1 and from rP1 to rP2, then between those two points. At rT
// 0.5 the weights are 0.25, 0.5 and 0.25.
Engine::Vec3 MathTool::Bezier(Engine::Vec3 rP0, Engine::Vec3 rP1, Engine::Vec3 rP2, float rT) {
    const float u = 1.f - rT;
    return u * (u * rP0 + rT * rP1) + rT * (u * rP1 + rT * rP2);
}
