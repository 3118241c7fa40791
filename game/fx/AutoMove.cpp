#include "game/fx/AutoMove.h"

using namespace Engine;

void AutoMove::OnStart() {
    mTarget = GetTransform()->GetChild(0);
    if (!mTarget || !oriPos || !desPos) {
        // A scene that forgot a part: stand still rather than slide off somewhere.
        Log::ErrorFormat("AutoMove on \"{}\": needs a child, oriPos and desPos; not moving", GetObject()->GetName());
        mTarget.Reset();
        return;
    }
    Vec3 line = desPos->GetPosition() - oriPos->GetPosition();
    mDir = glm::length(line) > 0.f ? glm::normalize(line) : Vec3(0, 0, 0);
}

void AutoMove::OnUpdate() {
    Transform* target = mTarget.Get();
    if (!target || !oriPos || !desPos) return;
    float s = moveSpeed * Time::DeltaTime();
    // Along the fixed line in world space: the slide keeps its direction whatever the child's
    // own rotation is.
    if (mMoveToDes) {
        target->SetPosition(target->GetPosition() + mDir * s);
        if (glm::distance(target->GetPosition(), desPos->GetPosition()) < 0.1f) mMoveToDes = false;
    } else {
        target->SetPosition(target->GetPosition() - mDir * s);
        if (glm::distance(target->GetPosition(), oriPos->GetPosition()) < 0.1f) mMoveToDes = true;
    }
}
