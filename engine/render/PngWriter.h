// PNG files of RGBA pixels (rows from the top), for screenshots and test pictures. libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Writes rRgba (rWidth x rHeight, 4 bytes a pixel, rows from the top) to rPath. False with one
// error line when the file cannot be written or the size does not match.
bool WritePng(const std::string& rPath, const std::vector<uint8_t>& rRgba, int rWidth, int rHeight);

}  // namespace Engine
