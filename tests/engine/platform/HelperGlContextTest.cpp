#include "engine/platform/HelperGlContext.h"

#include "engine/platform/Window.h"
#include "engine/render/GlBackend.h"
#include "engine/render/GlSceneTarget.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <thread>

using namespace Engine;

namespace {

// Clears whatever framebuffer is bound to one colour and reads its lower-left pixel back.
std::array<uint8_t, 4> ClearAndRead(float rRed, float rGreen, float rBlue) {
    glViewport(0, 0, 1, 1);
    glClearColor(rRed, rGreen, rBlue, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

}  // namespace

// The helper's context is its own: it draws on the helper thread while the window's context stays
// current on this one, and each frame keeps what its own context drew.
TEST(HelperGlContext, DrawsOnItsOwnThreadWhileTheWindowsContextDrawsOnThisOne) {
    Window window;
    WindowDesc desc;
    desc.width = 64;
    desc.height = 64;
    desc.offscreen = true;
    ASSERT_TRUE(window.Create(desc)) << window.Error();
    const EGLContext windowContext = eglGetCurrentContext();
    std::unique_ptr<HelperGlContext> helper = HelperGlContext::ForCurrentDisplay();
    ASSERT_TRUE(helper) << "SDL's offscreen driver draws with EGL, which can give a context without a surface";

    bool current = false, otherContext = false;
    std::array<uint8_t, 4> helperPixel{};
    std::thread thread([&] {
        current = helper->MakeCurrent();
        if (!current) return;
        otherContext = eglGetCurrentContext() != windowContext;
        GlBackend::WarmDriver();
        GlSceneTarget target;  // the helper has no surface: it draws into a framebuffer of its own
        if (target.Bind(1, 1)) helperPixel = ClearAndRead(0.f, 1.f, 0.f);
        target.Release();
        helper->Release();
    });
    const std::array<uint8_t, 4> windowPixel = ClearAndRead(1.f, 0.f, 0.f);
    thread.join();
    ASSERT_TRUE(current);
    EXPECT_TRUE(otherContext) << "the helper thread has a context of its own";
    EXPECT_EQ(helperPixel, (std::array<uint8_t, 4>{0, 255, 0, 255}));
    EXPECT_EQ(windowPixel, (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(eglGetCurrentContext(), windowContext) << "the window's context is still current here";
    EXPECT_EQ(ClearAndRead(0.f, 0.f, 1.f), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    helper.reset();
    window.Destroy();
}

TEST(HelperGlContext, NoneWithoutACurrentContext) {
    std::unique_ptr<HelperGlContext> helper = HelperGlContext::ForCurrentDisplay();
    EXPECT_FALSE(helper);
}
