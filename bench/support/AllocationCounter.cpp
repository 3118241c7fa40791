/*
 * Replaces the global operator new and delete so that each request made through new adds one to a
 * shared counter. The throwing forms go through Allocate or AllocateAligned, the nothrow forms
 * count and call malloc themselves, and the delete forms hand the block to free. The counter is
 * never reset, so a caller reads it before and after some work and takes the difference.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements pair malloc with free on purpose; GCC cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Atomic because new can be called from several threads at once.
std::atomic<size_t> gAllocations{0};

void* Allocate(size_t rSize) {
    ++gAllocations;
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(rSize ? rSize : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(size_t rSize, std::align_val_t rAlign) {
    ++gAllocations;
    size_t a = size_t(rAlign);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. A size of 0 stays 0, so one whole alignment unit is requested instead.
    size_t size = (rSize + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, size ? size : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

size_t BenchSupport::AllocationCount() { return gAllocations.load(); }

void* operator new(size_t rSize) { return Allocate(rSize); }
void* operator new[](size_t rSize) { return Allocate(rSize); }
void* operator new(size_t rSize, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(rSize ? rSize : 1);
}
void* operator new[](size_t rSize, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(rSize ? rSize : 1);
}
void* operator new(size_t rSize, std::align_val_t rAlign) { return AllocateAligned(rSize, rAlign); }
void* operator new[](size_t rSize, std::align_val_t rAlign) { return AllocateAligned(rSize, rAlign); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
