// Reading PNG files into RGBA pixels (rows from the top), for the pictures images show. libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Reads rPath into rRgba (straight alpha, 4 bytes a pixel) and its size. False with one error
// line when the file is missing or not a PNG picture.
bool ReadPng(const std::string& rPath, std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight);

}  // namespace Engine
