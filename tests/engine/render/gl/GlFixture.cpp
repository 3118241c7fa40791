#include "GlFixture.h"

#include "engine/render/PngWriter.h"

// Mesa's llvmpipe keeps allocations made from its JIT-compiled code for the life of the process;
// their stacks cannot be symbolised, so no suppression can name them. This program therefore runs
// without the leak check (the address and undefined-behaviour checks stay on); the headless render
// tests, which hold all the CPU-side code, keep it.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace TestSupport {

void RenderFixture::SavePicture(const std::string& rName) const {
    const char* dir = std::getenv("CO_TEST_PICTURES");
    if (!dir || !*dir) return;
    Engine::WritePng(std::string(dir) + "/" + rName + ".png", pixels, readW, readH);
}

}  // namespace TestSupport
