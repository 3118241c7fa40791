#include "engine/physics/TriggerTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Engine {

namespace {
Collider* Resolve(Handle rHandle) {
    return static_cast<Collider*>(static_cast<Component*>(HandleTable::Resolve(rHandle)));
}
}  // namespace

void TriggerTracker::Add(Side rA, Side rB) {
    if (rA.serial == rB.serial) return;
    if (rB.serial < rA.serial) std::swap(rA, rB);
    mCurrent.push_back({rA, rB});
}

void TriggerTracker::Forget(uint32_t rSerial) {
    for (size_t i = 0; i < mLast.size();) {
        if (mLast[i].a.serial == rSerial || mLast[i].b.serial == rSerial) {
            mPendingExits.push_back(mLast[i]);
            mLast.erase(mLast.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

void TriggerTracker::DeliverExitsNow(uint32_t rSerial) {
    mScratch.clear();
    std::erase_if(mPendingExits, [&](const Pair& p) {
        bool mine = p.a.serial == rSerial || p.b.serial == rSerial;
        if (mine) mScratch.push_back(p);
        return mine;
    });
    // The dying side is no longer running, so CallBoth reaches only the other one.
    std::vector<Pair> exits;
    exits.swap(mScratch);
    for (const Pair& p : exits) CallBoth(p, Call::Exit);
}

void TriggerTracker::Deliver() {
    auto byKey = [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); };
    std::sort(mCurrent.begin(), mCurrent.end(), byKey);
    mCurrent.erase(
        std::unique(mCurrent.begin(), mCurrent.end(), [](const Pair& x, const Pair& y) { return x.Key() == y.Key(); }),
        mCurrent.end());

    // Handlers may enable, disable or destroy colliders, which calls Forget and
    // DeliverExitsNow; so the lists of this step are settled before the first call.
    std::vector<Pair>& exits = mExits;
    std::vector<Pair>& enters = mEnters;
    std::vector<Pair>& stays = mStays;
    exits.clear();
    enters.clear();
    stays.clear();
    exits.swap(mPendingExits);
    size_t i = 0, j = 0;
    while (i < mLast.size() || j < mCurrent.size()) {
        if (j == mCurrent.size() || (i < mLast.size() && mLast[i].Key() < mCurrent[j].Key())) {
            exits.push_back(mLast[i++]);
        } else if (i == mLast.size() || mCurrent[j].Key() < mLast[i].Key()) {
            enters.push_back(mCurrent[j++]);
        } else {
            stays.push_back(mCurrent[j++]);
            ++i;
        }
    }
    mLast.swap(mCurrent);
    mCurrent.clear();

    for (const Pair& p : exits) CallBoth(p, Call::Exit);
    for (const Pair& p : enters) CallBoth(p, Call::Enter);
    for (const Pair& p : stays) CallBoth(p, Call::Stay);
}

void TriggerTracker::CallBoth(const Pair& rPair, Call rCall) {
    CallSide(rPair.a.handle, rPair.b.handle, rCall);
    CallSide(rPair.b.handle, rPair.a.handle, rCall);
}

void TriggerTracker::CallSide(Handle rSelf, Handle rOther, Call rCall) {
    Collider* self = Resolve(rSelf);
    Collider* first = Resolve(rOther);
    if (!self || !first) return;
    // A collider that stopped running during this step's calls takes part in no more enters or
    // stays; its exit comes with the next step.
    if (rCall != Call::Exit && (!self->IsActiveAndEnabled() || !first->IsActiveAndEnabled())) return;
    SceneObject* o = self->GetObject();
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < o->Components().size(); ++i) {
        auto* b = ComponentCast<Behaviour>(o->Components()[i].get());
        if (!b || !b->IsActiveAndEnabled()) continue;
        Collider* other = Resolve(rOther);
        if (!other || !Resolve(rSelf)) return;
        switch (rCall) {
            case Call::Enter:
                b->OnTriggerEnter(*other);
                break;
            case Call::Stay:
                b->OnTriggerStay(*other);
                break;
            case Call::Exit:
                b->OnTriggerExit(*other);
                break;
        }
    }
}

}  // namespace Engine
