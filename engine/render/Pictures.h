// Pictures: the "picture:<resource path>" sprites of images: PNG files in the assets folder
// ("picture:Skins/Skin03" is assets/Skins/Skin03.png), read on first use into the shared atlas and
// drawn untinted like an emoji. A missing or broken file is one error line per path and draws
// nothing. Depends on: FontAtlas, PngReader, engine/assets (Resources).
#pragma once

#include "engine/render/FontAtlas.h"

#include <string_view>

namespace Engine {

// The picture of a resource path (no extension), read on first use; nullptr when it cannot be.
const Glyph* FindPicture(std::string_view rResourcePath);

}  // namespace Engine
