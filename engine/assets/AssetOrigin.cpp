/*
 * Formats the error line for a bad asset, naming the resource path instead when the origin has no
 * file name.
 */
#include "engine/assets/AssetOrigin.h"

#include "engine/core/Log.h"

namespace Engine {

void ReportAssetError(const AssetOrigin& rOrigin, std::string_view rPointer, std::string_view rProblem) {
    const std::string& file = rOrigin.file.empty() ? rOrigin.path : rOrigin.file;
    if (rPointer.empty()) Log::ErrorFormat("Asset {}: {}", file, rProblem);
    else Log::ErrorFormat("Asset {} at {}: {}", file, rPointer, rProblem);
}

}  // namespace Engine
