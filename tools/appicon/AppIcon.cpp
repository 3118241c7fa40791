// appicon: the program's icon, drawn by the game's own renderer offscreen: the worker at his desk on
// the first floor, from the front and a little above, against the dusk sky, drawn at twice the size
// and halved for smooth edges, written as a square PNG (assets/Icon.png, also the window's icon):
//     build/debug/tools/appicon/appicon assets --out assets/Icon.png
// Needs no display (SDL's offscreen driver on EGL).
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tools/support/OffscreenPicture.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CLI::App app{"Draws the program's icon with the game's renderer."};
    std::string root = Engine::Resources::DefaultRoot().string();
    std::string out = "corneroffice.png";
    int size = 256;
    app.add_option("folder", root, "The assets folder (default: assets beside the program)");
    app.add_option("--out", out, "The PNG to write");
    app.add_option("--size", size, "Pixels on a side")->check(CLI::Range(16, 1024));
    CLI11_PARSE(app, argc, argv);

    ToolSupport::OffscreenPicture picture("appicon", size, size, root);
    if (!picture.Ok()) return 1;
    Engine::World& world = picture.World();
    auto floor = Engine::Resources::Load<Engine::Template>("Prefabs/Floors/Floor00");
    Engine::SceneObject* worker = picture.WorkerBody();
    if (!floor || !worker) {
        std::fprintf(stderr, "appicon: needs Prefabs/Floors/Floor00 in %s\n", root.c_str());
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

    return picture.WriteFrame(out) ? 0 : 1;
}
