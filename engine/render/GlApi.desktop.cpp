#include "engine/render/GlApi.h"

#include <dlfcn.h>

namespace Engine::GlApi {

int ContextVersion() { return epoxy_gl_version(); }

bool IsDesktopGl() { return epoxy_is_desktop_gl(); }

// libepoxy resolves each GL function on its first call, and first asks whether the current
// context is a GLX one by looking for the GLX library among those already loaded. With an EGL
// context and no GLX library in the process, that look is a failed library search, again for
// every new function: about a hundred of them before the first frame. Loading the GLX dispatch
// library once (it is small and loads nothing of a driver) lets each look succeed at once; the
// context is then found not to be GLX and the functions come from EGL as before.
void PrepareLoader() {
    static void* const sGlx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    (void)sGlx;
}

void WaitForFence(GLsync rFence) {
    while (glClientWaitSync(rFence, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull) == GL_TIMEOUT_EXPIRED) {
    }
}

}  // namespace Engine::GlApi
