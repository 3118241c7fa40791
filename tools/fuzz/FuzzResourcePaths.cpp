// Fuzzes the resource path checks: any text is a resource path, checked, looked up and loaded in
// a small assets folder that has a link leading out of it and a file outside it. The property
// checked beyond "no crash": whatever loads lies inside the assets folder once links are
// followed, and a path the check refuses never loads. The corpus starts from the paths the
// game's files use and the known ways out (corpus/resource_paths).
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "tools/fuzz/FuzzScratch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;
using namespace Engine;

namespace {
fs::path gRoot;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path base = FuzzSupport::ScratchFolder("co_fuzz_resource_paths");
    gRoot = base / "assets";
    fs::create_directories(gRoot / "Prefabs");
    const char* kTemplate = R"({"$type":"Template","name":"A"})";
    std::ofstream(gRoot / "Prefabs" / "A.json") << kTemplate;
    std::ofstream(base / "Secret.json") << kTemplate;  // outside the folder
    fs::create_directory_symlink(base, gRoot / "Out");
    fs::create_directory_symlink(gRoot / "Prefabs", gRoot / "Inside");
    fs::create_symlink(base / "Secret.json", gRoot / "Leak.json");
    gRoot = fs::canonical(gRoot);
    RegisterCoreTypes();
    Resources::SetRoot(gRoot);
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* rData, size_t rSize) {
    LogCapture quiet;
    const std::string_view path(reinterpret_cast<const char*>(rData), rSize);
    const bool refused = !Resources::CheckPath(path).empty();
    const bool exists = Resources::Exists(path);
    auto asset = Resources::LoadAny(path);
    if (refused && (exists || asset)) std::abort();  // a refused path reached a file
    if (asset) {
        std::error_code ec;
        const fs::path real = fs::canonical(gRoot / (std::string(path) + ".json"), ec);
        auto [rootEnd, realIt] = std::mismatch(gRoot.begin(), gRoot.end(), real.begin(), real.end());
        if (ec || rootEnd != gRoot.end()) std::abort();  // loaded from outside the assets folder
    }
    Resources::UnloadUnused();
    return 0;
}
