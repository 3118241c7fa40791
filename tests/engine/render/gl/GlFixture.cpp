#include "GlFixture.h"

// Mesa's llvmpipe keeps allocations made from its JIT-compiled code for the life of the process;
// their stacks cannot be symbolised, so no suppression can name them. This program therefore runs
// without the leak check (the address and undefined-behaviour checks stay on); the headless render
// tests, which hold all the CPU-side code, keep it.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
