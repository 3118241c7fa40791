/*
 * Logs asset errors and remembers the first one of a load, separately for each thread. Begin
 * clears that state, then ReportAssetError or Repeat fills it; later reports are still logged but
 * don't replace the first.
 */
#include "engine/assets/AssetOrigin.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
thread_local AssetDamage tFirst;
thread_local bool tWrongKind = false;
}  // namespace

void AssetReports::Begin() {
    tFirst = {};
    tWrongKind = false;
}
const AssetDamage& AssetReports::First() { return tFirst; }
void AssetReports::Repeat(const AssetDamage& rDamage) {
    if (!tFirst) tFirst = rDamage;
}
void AssetReports::MarkWrongKind() { tWrongKind = true; }
bool AssetReports::AskedWrongKind() { return tWrongKind; }

void ReportAssetError(const AssetOrigin& rOrigin, std::string_view rPointer, std::string_view rProblem) {
    // Without a file name the resource path stands in, also in the remembered damage, which counts
    // as empty when its file is.
    const std::string& file = rOrigin.file.empty() ? rOrigin.path : rOrigin.file;
    std::string line = rPointer.empty() ? fmt::format("Asset {}: {}", file, rProblem)
                                        : fmt::format("Asset {} at {}: {}", file, rPointer, rProblem);
    if (!tFirst) tFirst = {file, line};
    Log::Error(line);
}

}  // namespace Engine
