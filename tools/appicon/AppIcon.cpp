// appicon: the program's icon, drawn by the game's own renderer offscreen: the worker at his desk on
// the first floor, from the front and a little above, against the dusk sky, drawn at twice the size
// and halved for smooth edges, written as a square PNG (assets/Icon.png, also the window's icon):
//     build/debug/tools/appicon/appicon assets --out assets/Icon.png
// Needs no display (SDL's offscreen driver on EGL).
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderModule.h"
#include "game/core/GameWorld.h"

#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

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
    CLI::App app{"Draws the program's icon with the game's renderer."};
    std::string root = Engine::Resources::DefaultRoot().string();
    std::string out = "corneroffice.png";
    int size = 256;
    app.add_option("folder", root, "The assets folder (default: assets beside the program)");
    app.add_option("--out", out, "The PNG to write");
    app.add_option("--size", size, "Pixels on a side")->check(CLI::Range(16, 1024));
    CLI11_PARSE(app, argc, argv);

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "appicon: SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int px = size * 2;
    SDL_Window* window = SDL_CreateWindow("appicon", 0, 0, px, px, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "appicon: no GL ES 3 context: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        Engine::World world;
        auto* render = world.AddModule<Engine::RenderModule>();
        if (!render->InitGL(px, px)) return 1;
        Engine::Resources::SetRoot(root);
        GameCore::InstallGameModules(world);
        auto floor = Engine::Resources::Load<Engine::Template>("Prefabs/Floors/Floor00");
        auto scene = Engine::Resources::Load<Engine::Template>("Scenes/1");
        Engine::SceneObject* worker = nullptr;
        for (Engine::SceneObject* r : scene ? scene->Roots() : std::vector<Engine::SceneObject*>{})
            if (r->GetName() == "Player") worker = r->Find("Worker/Body");
        if (!floor || !worker) {
            std::fprintf(stderr, "appicon: needs Prefabs/Floors/Floor00 and the worker of Scenes/1 in %s\n", root.c_str());
            return 1;
        }
        Engine::Instantiate(floor->Root());
        Engine::SceneObject* figure = Engine::Instantiate(worker);
        figure->GetTransform()->SetPosition({0.f, 0.f, -0.35f});
        figure->GetTransform()->SetEulerAngles({0.f, 0.f, 0.f});

        Engine::SceneObject* cam = world.CreateObject("Camera");
        cam->GetTransform()->SetPosition({0.9f, 2.05f, 3.1f});
        cam->GetTransform()->SetEulerAngles({15.f, 196.f, 0.f});
        auto* camera = cam->AddComponent<Engine::Camera>();
        camera->fieldOfView = 34.f;
        Engine::SceneObject* sun = world.CreateObject("Light");
        sun->GetTransform()->SetEulerAngles({40.f, 160.f, 0.f});
        sun->AddComponent<Engine::Light>();

        world.Step(1.f / 60.f);
        std::vector<uint8_t> pixels;
        int rw = 0, rh = 0;
        if (!render->ReadPixels(pixels, rw, rh) || rw != px || rh != px) {
            std::fprintf(stderr, "appicon: cannot read the frame back\n");
            status = 1;
        } else if (!Engine::WritePng(out, Halve(pixels, px, px), size, size)) {
            status = 1;
        } else {
            std::printf("%s\n", out.c_str());
        }
        render->ShutdownGL();
        Engine::Resources::Clear();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return status;
}
