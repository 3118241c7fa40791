// Where an asset being read comes from, and the one error line a bad asset gets.
// Depends on: engine/core (Log).
#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct AssetOrigin {
    std::string path;  // resource path without extension, e.g. "Prefabs/Coffee"
    std::string file;  // the file inside the assets folder, e.g. "Prefabs/Coffee.json"
};

// Logs "Asset <file> at <JSON pointer>: <problem>" as an error line. An empty pointer means the
// document as a whole.
void ReportAssetError(const AssetOrigin& rOrigin, std::string_view rPointer, std::string_view rProblem);

}  // namespace Engine
