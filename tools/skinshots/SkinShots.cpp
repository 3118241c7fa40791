// skinshots: the store's skin pictures, drawn by the game's own renderer offscreen: the worker's
// body from level scene "1", dressed in each skin of "Data/SkinData" (WorkerSkin::Dress), seen from
// the front on a light backdrop, drawn at twice the size and halved for smooth edges, written as
// <out>/SkinNN.png (the skin list's "picture:Skins/SkinNN"). Run it again after changing a skin:
//     build/debug/tools/skinshots/skinshots assets
// Needs no display (SDL's offscreen driver on EGL).
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/store/SkinData.h"
#include "game/worker/WorkerSkin.h"
#include "tools/support/OffscreenPicture.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 260, kHeight = 300;  // the store card's picture, in pixels

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the store's skin pictures with the game's renderer."};
    std::string root = Engine::Resources::DefaultRoot().string();
    std::string out;
    app.add_option("folder", root, "The assets folder (default: assets beside the program)");
    app.add_option("--out", out, "Where the pictures go (default: <folder>/Skins)");
    CLI11_PARSE(app, argc, argv);
    if (out.empty()) out = (std::filesystem::path(root) / "Skins").string();

    ToolSupport::OffscreenPicture picture("skinshots", kWidth, kHeight, root);
    if (!picture.Ok()) return 1;
    Engine::World& world = picture.World();
    auto skins = SkinData::Load();
    Engine::SceneObject* body = picture.WorkerBody();
    if (!skins || !body) {
        std::fprintf(stderr, "skinshots: needs Data/SkinData in %s\n", root.c_str());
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
        if (!picture.WriteFrame(fmt::format("{}/Skin{:02d}.png", out, skin.index))) return 1;
    }
    return 0;
}
