#include "engine/core/SmallObjectPool.h"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

namespace Engine {

namespace {

constexpr size_t kClasses = SmallObjectPool::kMaxSize / SmallObjectPool::kGranule;
constexpr size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* cursor = nullptr;  // unused tail of the newest slab
    char* end = nullptr;
};

struct Pools {
    std::array<SizeClass, kClasses> classes{};
    std::vector<void*> slabs;
};

Pools& P() {
    // Never destroyed: objects held by other statics (the resource cache's template worlds) are
    // freed at exit after this function's statics would be, and must still find their slabs.
    static Pools* sPools = new Pools;
    return *sPools;
}

size_t ClassOf(size_t rSize) { return (rSize + SmallObjectPool::kGranule - 1) / SmallObjectPool::kGranule - 1; }

}  // namespace

// Under AddressSanitizer every object gets its own heap block, so a write into a destroyed
// component is still caught as a use after free instead of landing in a recycled slab block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseSlabs = false;
#else
constexpr bool kUseSlabs = true;
#endif

void* SmallObjectPool::Allocate(size_t rSize) {
    if (rSize == 0) rSize = 1;
    if (!kUseSlabs || rSize > kMaxSize) {
        if (void* p = std::malloc(rSize)) return p;
        throw std::bad_alloc();
    }
    SizeClass& c = P().classes[ClassOf(rSize)];
    if (c.free) {
        FreeBlock* b = c.free;
        c.free = b->next;
        return b;
    }
    const size_t block = (ClassOf(rSize) + 1) * kGranule;
    if (c.cursor == nullptr || c.cursor + block > c.end) {
        char* slab = static_cast<char*>(std::aligned_alloc(64, kSlabBytes));
        if (!slab) throw std::bad_alloc();
        P().slabs.push_back(slab);
        c.cursor = slab;
        c.end = slab + kSlabBytes;
    }
    void* p = c.cursor;
    c.cursor += block;
    return p;
}

void SmallObjectPool::Free(void* rBlock, size_t rSize) noexcept {
    if (!rBlock) return;
    if (rSize == 0) rSize = 1;
    if (!kUseSlabs || rSize > kMaxSize) {
        std::free(rBlock);
        return;
    }
    SizeClass& c = P().classes[ClassOf(rSize)];
    auto* b = static_cast<FreeBlock*>(rBlock);
    b->next = c.free;
    c.free = b;
}

}  // namespace Engine
