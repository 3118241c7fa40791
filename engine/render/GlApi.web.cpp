/*
 * Parses the context version from the GL version string, while the other calls are constant, empty
 * or return without blocking.
 */
#include "engine/render/GlApi.h"

#include <cstdio>

namespace Engine::GlApi {

int ContextVersion() {
    // WebGL 2 reports "OpenGL ES 3.0 (WebGL 2.0 ...)".
    const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // Text without both numbers gives 0, which GlBackend::Init reports as no context.
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

bool IsDesktopGl() { return false; }

void PrepareLoader() {}

void WaitForFence(GLsync rFence) { glClientWaitSync(rFence, GL_SYNC_FLUSH_COMMANDS_BIT, 0); }

}  // namespace Engine::GlApi
