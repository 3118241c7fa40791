// Generational handles: {index, generation}, zero meaning none. Every scene object and component
// owns one for its lifetime; a handle whose target has been destroyed is stale and resolves to
// nothing, so weak references never dangle. One process-wide table serves every world, which keeps
// a reference taken in one world from ever aliasing an object of a later world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = none

    bool IsNull() const { return generation == 0; }
    friend bool operator==(Handle a, Handle b) { return a.index == b.index && a.generation == b.generation; }
};

class HandleTable {
public:
    // Allocates a handle that resolves to rTarget until Release. rTarget is not owned.
    static Handle Acquire(void* rTarget);
    // Makes the handle stale; every copy of it resolves to nullptr from now on.
    static void Release(Handle rHandle);
    // The live target, or nullptr for a null or stale handle.
    static void* Resolve(Handle rHandle) {
        if (rHandle.generation == 0 || rHandle.index >= sSlots.size()) return nullptr;
        const Slot& s = sSlots[rHandle.index];
        return s.generation == rHandle.generation ? s.target : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot> sSlots;
    static std::vector<uint32_t> sFree;
};

}  // namespace Engine
