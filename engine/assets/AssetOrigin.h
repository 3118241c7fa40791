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
// document as a whole. The first report of a load (see Resources::LastDamage) is kept: it names
// the file that broke, which for a scene is often a template the scene refers to.
void ReportAssetError(const AssetOrigin& rOrigin, std::string_view rPointer, std::string_view rProblem);

// What broke a load: the file the first report named and that report's line. Empty when nothing did.
struct AssetDamage {
    std::string file;  // "Prefabs/Floors/Floor03.json"
    std::string line;  // "Asset Prefabs/Floors/Floor03.json at /children/2: ..."
    explicit operator bool() const { return !file.empty(); }
};

namespace AssetReports {
// Starts a load on this thread: forgets the last damage. Loads nest; only the outermost starts.
void Begin();
// The first report of this thread's latest outermost load.
const AssetDamage& First();
// A load that fails again as remembered: its damage stands as this load's first report.
void Repeat(const AssetDamage& rDamage);
// The load was asked for another kind than the file holds: the caller's mistake, not the file's.
void MarkWrongKind();
bool AskedWrongKind();
}  // namespace AssetReports

}  // namespace Engine
