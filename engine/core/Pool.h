// Pool<T>: the idle objects of a recycler, handed out oldest first. Depends on: Ref.
//
// It holds weak references, so an object destroyed behind the pool's back (with its scene, or by
// hand) reads as none and is skipped when its turn comes, never handed out. The queue is a ring
// that only grows: once it has held its most, taking and giving back allocate nothing, so a steady
// stream of popups or banknotes costs no heap. What a recycler does around it (spawning a copy when
// the pool is empty, deactivating and re-parenting what comes back) stays the recycler's own.
#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

template <class T>
class Pool {
public:
    // The oldest idle object still alive, removed from the pool; nullptr when none is left (the
    // dead ones met on the way are dropped). Transient: keep a Ref, not the pointer.
    T* Take() {
        while (mCount > 0) {
            T* item = mRing[mHead].Get();
            mRing[mHead].Reset();
            mHead = (mHead + 1) % mRing.size();
            --mCount;
            if (item) return item;
        }
        return nullptr;
    }

    // Queues rItem last; nullptr is ignored. The pool does not check where rItem came from.
    void Give(T* rItem) {
        if (!rItem) return;
        if (mCount == mRing.size()) Grow();
        mRing[(mHead + mCount) % mRing.size()] = rItem;
        ++mCount;
    }

    // Entries waiting, those destroyed since they were given back included.
    size_t Count() const { return mCount; }
    bool Empty() const { return mCount == 0; }

private:
    // Full: unroll the ring, oldest first, into one twice as large.
    void Grow() {
        std::vector<Ref<T>> grown;
        grown.reserve(std::max<size_t>(8, mRing.size() * 2));
        for (size_t i = 0; i < mCount; ++i) grown.push_back(mRing[(mHead + i) % mRing.size()]);
        grown.resize(grown.capacity());
        mRing = std::move(grown);
        mHead = 0;
    }

    std::vector<Ref<T>> mRing;
    size_t mHead = 0;
    size_t mCount = 0;
};

}  // namespace Engine
