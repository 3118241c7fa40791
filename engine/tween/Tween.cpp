/*
 * Forwards each handle call to the current world's tween module, which matches the serial against
 * its record. A zero serial skips the lookup, and with no module the call is dropped.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenModule.h"

namespace Engine {

bool Tween::IsActive() const {
    TweenModule* m = mSerial ? TweenModule::Current() : nullptr;
    return m && m->IsActive(*this);
}

void Tween::Kill(bool rComplete) {
    if (TweenModule* m = mSerial ? TweenModule::Current() : nullptr) m->Kill(*this, rComplete);
}

Tween& Tween::OnComplete(std::function<void()> rCallback) {
    if (TweenModule* m = mSerial ? TweenModule::Current() : nullptr) m->SetOnComplete(*this, std::move(rCallback));
    return *this;
}

Tween& Tween::SetEase(Ease rEase) {
    if (TweenModule* m = mSerial ? TweenModule::Current() : nullptr) m->SetEase(*this, rEase);
    return *this;
}

// Lowering the count mid-run makes the current play the last: with play at 3, a count of 2 sets it
// to 1.
Tween& Tween::SetLoops(int rCount, LoopType rType) {
    if (TweenModule* m = mSerial ? TweenModule::Current() : nullptr) m->SetLoops(*this, rCount, rType);
    return *this;
}

}  // namespace Engine
