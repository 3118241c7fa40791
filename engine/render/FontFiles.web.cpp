#include "engine/render/FontFiles.h"

namespace Engine::FontFiles {

// The page preloads the build's fonts folder here (app/CMakeLists.txt).
bool Start() { return true; }

std::string Find(Role rRole) {
    return rRole == Role::Text ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/NotoColorEmoji-Game.ttf";
}

void Stop() {}

}  // namespace Engine::FontFiles
