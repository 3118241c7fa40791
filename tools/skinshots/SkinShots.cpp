// skinshots: the store's skin pictures, drawn by the game's own renderer offscreen: the worker's
// body from level scene "1", dressed in each skin of "Data/SkinData" (WorkerSkin::Dress), seen from
// the front on a light backdrop, drawn at twice the size and halved for smooth edges, written as
// <out>/SkinNN.png (the skin list's "picture:Skins/SkinNN"). Run it again after changing a skin:
//     build/debug/tools/skinshots/skinshots assets
// Needs no display (SDL's offscreen driver on EGL).
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderModule.h"
#include "game/core/GameWorld.h"
#include "game/store/SkinData.h"
#include "game/worker/WorkerSkin.h"

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 260, kHeight = 300;  // the store card's picture, in pixels
constexpr int kScale = 2;

// Halves a picture (rows from the top) by averaging each 2 x 2 block.
std::vector<uint8_t> Halve(const std::vector<uint8_t>& rIn, int rW, int rH) {
    std::vector<uint8_t> out(size_t(rW / 2) * size_t(rH / 2) * 4);
    for (int y = 0; y < rH / 2; ++y)
        for (int x = 0; x < rW / 2; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) sum += rIn[(size_t(2 * y + dy) * rW + size_t(2 * x + dx)) * 4 + c];
                out[(size_t(y) * (rW / 2) + x) * 4 + c] = uint8_t((sum + 2) / 4);
            }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the store's skin pictures with the game's renderer."};
    std::string root = Engine::Resources::DefaultRoot().string();
    std::string out;
    app.add_option("folder", root, "The assets folder (default: assets beside the program)");
    app.add_option("--out", out, "Where the pictures go (default: <folder>/Skins)");
    CLI11_PARSE(app, argc, argv);
    if (out.empty()) out = (std::filesystem::path(root) / "Skins").string();

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "skinshots: SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int w = kWidth * kScale, h = kHeight * kScale;
    SDL_Window* window = SDL_CreateWindow("skinshots", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "skinshots: no GL ES 3 context: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        Engine::World world;
        auto* render = world.AddModule<Engine::RenderModule>();
        if (!render->InitGL(w, h)) return 1;
        Engine::Resources::SetRoot(root);
        GameCore::InstallGameModules(world);

        auto skins = SkinData::Load();
        auto scene = Engine::Resources::Load<Engine::Template>("Scenes/1");
        Engine::SceneObject* body = nullptr;
        for (Engine::SceneObject* r : scene ? scene->Roots() : std::vector<Engine::SceneObject*>{})
            if (r->GetName() == "Player") body = r->Find("Worker/Body");
        if (!skins || !body) {
            std::fprintf(stderr, "skinshots: needs Data/SkinData and the worker of Scenes/1 in %s\n", root.c_str());
            return 1;
        }
        Engine::SceneObject* figure = Engine::Instantiate(body);

        // Head and shoulders from the front, a little from above.
        Engine::SceneObject* cam = world.CreateObject("Camera");
        cam->GetTransform()->SetPosition({0.f, 1.45f, 2.45f});
        cam->GetTransform()->SetEulerAngles({5.f, 180.f, 0.f});
        auto* camera = cam->AddComponent<Engine::Camera>();
        camera->fieldOfView = 30.f;
        camera->clearMode = Engine::CameraClear::SolidColor;
        camera->clearColor = Engine::Color::Hex("#DCE6F3");
        Engine::SceneObject* sun = world.CreateObject("Light");
        sun->GetTransform()->SetEulerAngles({35.f, 155.f, 0.f});
        sun->AddComponent<Engine::Light>();

        std::filesystem::create_directories(out);
        for (const SkinAssetData& skin : skins->UsableSkins()) {
            GameCore::Game::WorkerSkin::Dress(figure, skin);
            world.Step(1.f / 60.f);
            std::vector<uint8_t> pixels;
            int rw = 0, rh = 0;
            if (!render->ReadPixels(pixels, rw, rh) || rw != w || rh != h) {
                std::fprintf(stderr, "skinshots: cannot read the frame back\n");
                status = 1;
                break;
            }
            const std::string file = fmt::format("{}/Skin{:02d}.png", out, skin.index);
            if (!Engine::WritePng(file, Halve(pixels, w, h), kWidth, kHeight)) status = 1;
            else std::printf("%s\n", file.c_str());
        }
        render->ShutdownGL();
        Engine::Resources::Clear();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return status;
}
