// TriggerTracker: turns the overlaps that the physics step found into trigger calls. The step
// hands it every touching pair in which one side is a trigger; it compares with the previous
// step and calls the behaviours of both objects: exits first (so that leaving one volume and
// entering the next in the same step ends in the next), then enters, then stays, each in the
// order of the colliders' registration. Every side is looked up again by handle right before
// each call. Internal to engine/physics; knows nothing of Bullet.
#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Collider;

class TriggerTracker {
public:
    struct Side {
        uint32_t serial = 0;  // registration order of the collider, never reused
        Handle handle;
    };

    // Records one overlap of this step (any order of the two sides; repeats are fine).
    void Add(Side rA, Side rB);
    // Compares this step's overlaps with the last step's and makes the calls.
    void Deliver();
    // A collider stopped running: its overlaps end, and their exits wait for the next Deliver.
    void Forget(uint32_t rSerial);
    // A collider is being destroyed: its waiting exits go out now, to the other sides only.
    void DeliverExitsNow(uint32_t rSerial);
    int PairCount() const { return int(mLast.size()); }

private:
    struct Pair {
        Side a, b;  // a.serial < b.serial
        uint64_t Key() const { return (uint64_t(a.serial) << 32) | b.serial; }
    };
    enum class Call { Enter, Stay, Exit };
    static void CallBoth(const Pair& rPair, Call rCall);
    static void CallSide(Handle rSelf, Handle rOther, Call rCall);

    std::vector<Pair> mCurrent, mLast, mPendingExits, mScratch;
    std::vector<Pair> mExits, mEnters, mStays;  // this step's calls, kept for their storage
};

}  // namespace Engine
