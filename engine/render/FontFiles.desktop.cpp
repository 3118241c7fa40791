/*
 * Asks fontconfig for the installed font file that best fits a fixed pattern for each role. Start
 * comes before Find, and Stop shuts fontconfig down.
 */
#include "engine/render/FontFiles.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>

namespace Engine::FontFiles {

namespace {
bool sStarted = false;
}

bool Start() {
    sStarted = FcInit();
    if (!sStarted) Log::Error("Fonts: fontconfig failed to start");
    return sStarted;
}

std::string Find(Role rRole) {
    const char* pattern = rRole == Role::Text ? "DejaVu Sans:style=Bold" : "Noto Color Emoji";
    std::string file;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return file;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    // This yields the nearest font, so another family's file can come back when the named one is
    // not installed.
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* path = nullptr;
        // The path belongs to match, so it is copied before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

void Stop() {
    if (sStarted) FcFini();
    sStarted = false;
}

}  // namespace Engine::FontFiles
