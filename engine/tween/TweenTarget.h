// TweenTarget: the scene object or component whose life bounds a tween. When it is destroyed the
// tween stops at its next step without calling its setter or its completion, so a tween can
// never write into freed memory. Made from a pointer or a Ref to a component or object; a null
// pointer or a Ref that reads as none is "no target", which refuses to start a tween.
// TweenTarget::Unowned() is for a tween that no scene object owns (its getter and setter must
// stay valid until it ends or is killed, scene loads included). Depends on engine/core.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Component* rComponent) {
        if (rComponent) mHandle = rComponent->GetHandle();
    }
    TweenTarget(const SceneObject* rObject) {
        if (rObject) mHandle = rObject->GetHandle();
    }
    template <class T>
    TweenTarget(const Ref<T>& rRef) {
        if (rRef) mHandle = rRef.GetHandle();
    }

    // A tween with no owner: nothing but its end or a kill stops it.
    static TweenTarget Unowned() {
        TweenTarget t;
        t.mUnowned = true;
        return t;
    }

    bool IsUnowned() const { return mUnowned; }
    // True when the tween may start: an owner that lives now, or explicitly unowned.
    bool IsValid() const { return mUnowned || HandleTable::Resolve(mHandle) != nullptr; }
    Handle GetHandle() const { return mHandle; }

private:
    Handle mHandle;
    bool mUnowned = false;
};

}  // namespace Engine
