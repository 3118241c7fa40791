// assetcheck: loads every asset (*.json) under an assets folder by the kind it declares and
// prints every error line the loader writes, then a summary. Exit status 1 when any asset has a
// problem. The test suite runs it over assets/.
//
// Kinds come from the modules' registrations below: a module that adds component types or asset
// kinds adds its registration call here too, or its assets read as unknown.
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "game/core/GameWorld.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Everything the game itself registers: engine modules, view framework, game components and the
// balance tables' data classes.
static void RegisterEverything() { GameCore::RegisterAllTypes(); }

int main(int argc, char** argv) {
    CLI::App app{"Loads every asset of an assets folder and reports every problem."};
    std::string root = Engine::Resources::DefaultRoot().string();
    app.add_option("folder", root, "The assets folder (default: assets beside the program)");
    CLI11_PARSE(app, argc, argv);

    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::fprintf(stderr, "assetcheck: %s is not a folder\n", root.c_str());
        return 2;
    }
    RegisterEverything();
    Engine::Resources::SetRoot(root);

    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path relative = fs::relative(it->path(), root, ec);
        paths.push_back(relative.replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());

    size_t problems = 0, badAssets = 0;
    for (const std::string& path : paths) {
        Engine::LogCapture log;
        bool loaded = Engine::Resources::LoadAny(path) != nullptr;
        std::vector<std::string> errors = log.Errors();
        if (!loaded && errors.empty()) errors.push_back("Asset " + path + ".json: couldn't be loaded");
        for (auto& e : errors) std::printf("%s\n", e.c_str());
        problems += errors.size();
        badAssets += errors.empty() ? 0 : 1;
    }
    std::printf("assetcheck: %zu problems in %zu of %zu assets\n", problems, badAssets, paths.size());
    // Cached templates hold widgets in worlds of their own: let them go while the widget layer's
    // registries still live, not among the static destructors at exit.
    Engine::Resources::Clear();
    return problems ? 1 : 0;
}
