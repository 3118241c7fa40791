// OffscreenPicture: the game's renderer drawing into the engine's offscreen window (SDL's offscreen
// driver, EGL), for the tools that make pictures from the game's own assets (the program's icon,
// the store's skin pictures). It owns the window with its GL ES 3 context and a world with the
// game's modules over an assets folder, and writes a frame drawn at twice the picture's size and
// halved, for smooth edges. Needs no display. Depends on: engine/platform, engine/render, game/core.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/HalveRgba.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderModule.h"
#include "game/core/GameWorld.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ToolSupport {

class OffscreenPicture {
public:
    // Opens the context and the world for pictures of rWidth x rHeight pixels over the assets in
    // rAssets. On failure one line naming rTool goes to stderr and Ok() is false.
    OffscreenPicture(std::string rTool, int rWidth, int rHeight, const std::string& rAssets)
        : mTool(std::move(rTool)), mWidth(rWidth), mHeight(rHeight) {
        Engine::WindowDesc desc;
        desc.title = mTool;
        desc.width = DrawnWidth();
        desc.height = DrawnHeight();
        desc.offscreen = true;
        if (!mWindow.Create(desc)) {
            std::fprintf(stderr, "%s: %s\n", mTool.c_str(), mWindow.Error().c_str());
            return;
        }
        mWorld = std::make_unique<Engine::World>();
        mWorld->SetDisplay(Engine::Display::Whole(DrawnWidth(), DrawnHeight()));
        mRender = mWorld->AddModule<Engine::RenderModule>();
        if (!mRender->InitGL()) return;
        Engine::Resources::SetRoot(rAssets);
        GameCore::InstallGameModules(*mWorld);
        mOk = true;
    }
    ~OffscreenPicture() {
        if (mRender) mRender->ShutdownGL();
        Engine::Resources::Clear();
        mWorld.reset();  // before its context goes (with mWindow)
    }
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    bool Ok() const { return mOk; }
    Engine::World& World() { return *mWorld; }

    // The worker's body ("Player/Worker/Body") in the level scene's template, or none with one
    // line on stderr. Owned by the loader's cache: spawn a copy to draw it.
    Engine::SceneObject* WorkerBody() {
        auto scene = Engine::Resources::Load<Engine::Template>("Scenes/1");
        for (Engine::SceneObject* r : scene ? scene->Roots() : std::vector<Engine::SceneObject*>{})
            if (r->GetName() == "Player")
                if (Engine::SceneObject* body = r->Find("Worker/Body")) return body;
        std::fprintf(stderr, "%s: needs the worker of Scenes/1\n", mTool.c_str());
        return nullptr;
    }

    // Steps the world one frame, reads it back and writes it halved to rFile (a PNG of the
    // picture's size). False, with one line on stderr, when the frame cannot be read or written.
    bool WriteFrame(const std::string& rFile) {
        mWorld->Step(1.f / 60.f);
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        if (!mRender->ReadPixels(pixels, w, h) || w != DrawnWidth() || h != DrawnHeight()) {
            std::fprintf(stderr, "%s: cannot read the frame back\n", mTool.c_str());
            return false;
        }
        std::vector<uint8_t> halved;
        Engine::HalveRgba(pixels.data(), w, h, w, halved);
        if (!Engine::WritePng(rFile, halved, mWidth, mHeight)) return false;
        std::printf("%s\n", rFile.c_str());
        return true;
    }

private:
    int DrawnWidth() const { return mWidth * 2; }
    int DrawnHeight() const { return mHeight * 2; }

    std::string mTool;
    int mWidth, mHeight;
    Engine::Window mWindow;  // declared first of the GL owners, so it goes last
    std::unique_ptr<Engine::World> mWorld;
    Engine::RenderModule* mRender = nullptr;
    bool mOk = false;
};

}  // namespace ToolSupport
