// FontFiles: where the atlas's two fonts are. On the desktop fontconfig finds the system's
// (FontFiles.desktop.cpp); the web build ships them in its preloaded files (FontFiles.web.cpp):
// DejaVu Sans Bold and the subset of Noto Color Emoji the game can show.
// Internal to engine/render (FontAtlas).
#pragma once

#include <string>

namespace Engine::FontFiles {

enum class Role { Text, Emoji };

// Starts the lookup (fontconfig reads its settings here); false after one error line.
bool Start();
// The font file for rRole, or empty when none is found.
std::string Find(Role rRole);
// Ends what Start began.
void Stop();

}  // namespace Engine::FontFiles
