// Counts the C++ heap allocations of a benchmark program: linking AllocationCounter.cpp replaces
// the global operator new/delete of the whole program, so a bench can show that a steady frame
// allocates nothing. The GL driver's and C libraries' own mallocs are not seen.
#pragma once

#include <cstddef>

namespace BenchSupport {
// Allocations made through operator new since the program started.
size_t AllocationCount();
}  // namespace BenchSupport
