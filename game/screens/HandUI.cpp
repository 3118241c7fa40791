/*
 * Swaps two child poses according to a countdown that a held pointer keeps refilling. OnStart()
 * takes the poses by child order, so the idle one must come first.
 */
#include "game/screens/HandUI.h"

#include "engine/input/Input.h"

namespace UI::Scripts {

void HandUI::OnStart() {
    Engine::Transform* t = GetTransform();
    Engine::Transform* idle = t->GetChild(0);
    Engine::Transform* press = t->GetChild(1);
    hand0 = idle ? idle->GetObject() : nullptr;
    hand1 = press ? press->GetObject() : nullptr;
}

void HandUI::OnUpdate() {
    // Refilled on every held frame, the countdown only runs out after release.
    if (Engine::Input::GetPointer()) mCurCountTime = mCD;
    mCurCountTime -= Engine::Time::DeltaTime();
    const bool pressing = mCurCountTime >= 0;
    if (Engine::SceneObject* o = hand0.Get()) o->SetActive(!pressing);
    if (Engine::SceneObject* o = hand1.Get()) o->SetActive(pressing);
}

}  // namespace UI::Scripts
