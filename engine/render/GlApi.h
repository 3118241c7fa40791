// GlApi: where the renderer's GL ES 3.0 functions come from, and the few calls that differ by
// platform. On the desktop libepoxy resolves every function from the current context
// (GlApi.desktop.cpp); in the browser the functions are WebGL 2's, linked by emscripten
// (GlApi.web.cpp). Only engine/render includes this.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Engine::GlApi {

// The version of the current context as major * 10 + minor (30 for ES 3.0); 0 without one.
int ContextVersion();
// Whether the current context is desktop OpenGL rather than OpenGL ES (or WebGL).
bool IsDesktopGl();
// Anything the loader wants done before the first call (see GlApi.desktop.cpp).
void PrepareLoader();
// Waits until rFence is signalled, where the platform allows a wait: a browser allows none (a
// zero wait only asks), and there the compositor bounds the frames queued instead.
void WaitForFence(GLsync rFence);

}  // namespace Engine::GlApi
