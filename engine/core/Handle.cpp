/*
 * Hands out table slots, reusing the last freed one first; Release raises the slot's generation so
 * that old handles stop resolving.
 */
#include "engine/core/Handle.h"

namespace Engine {

std::vector<HandleTable::Slot> HandleTable::sSlots;
std::vector<uint32_t> HandleTable::sFree;

Handle HandleTable::Acquire(void* rTarget) {
    uint32_t index;
    if (!sFree.empty()) {
        index = sFree.back();
        sFree.pop_back();
    } else {
        index = uint32_t(sSlots.size());
        sSlots.push_back({});
    }
    sSlots[index].target = rTarget;
    return {index, sSlots[index].generation};
}

void HandleTable::Release(Handle rHandle) {
    // Null and stale handles stop here, so releasing a handle twice does not put its slot in sFree
    // twice.
    if (Resolve(rHandle) == nullptr) return;
    Slot& s = sSlots[rHandle.index];
    s.target = nullptr;
    // Generation 0 means "none", so skip it when the counter wraps.
    if (++s.generation == 0) s.generation = 1;
    sFree.push_back(rHandle.index);
}

size_t HandleTable::LiveCount() { return sSlots.size() - sFree.size(); }

}  // namespace Engine
