#include "engine/platform/HelperGlContext.h"

#include <dlfcn.h>
#include <epoxy/egl.h>

namespace Engine {

std::unique_ptr<HelperGlContext> HelperGlContext::ForCurrentDisplay() {
    // Only ask EGL when the process already has it: a GLX context would load it for nothing.
    void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!egl) return nullptr;
    dlclose(egl);
    EGLDisplay display = eglGetCurrentDisplay();
    EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT) return nullptr;
    if (!epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context")) return nullptr;
    EGLint configId = 0, count = 0;
    EGLConfig config = nullptr;
    if (!eglQueryContext(display, current, EGL_CONFIG_ID, &configId)) return nullptr;
    const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1) return nullptr;
    return std::unique_ptr<HelperGlContext>(new HelperGlContext(display, config));
}

HelperGlContext::~HelperGlContext() {
    if (mContext != EGL_NO_CONTEXT) eglDestroyContext(mDisplay, mContext);
}

// Making a context takes the driver milliseconds, so that too is done on the helper thread.
bool HelperGlContext::MakeCurrent() {
    if (mContext == EGL_NO_CONTEXT) {
        if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        mContext = eglCreateContext(mDisplay, mConfig, EGL_NO_CONTEXT, attributes);
        if (mContext == EGL_NO_CONTEXT) return false;
    }
    return eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext);
}

void HelperGlContext::Release() { eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

}  // namespace Engine
