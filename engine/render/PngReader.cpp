/*
 * Decodes a PNG file into tightly packed RGBA bytes through libpng's simplified API: begin reads
 * the header, the size is checked, and only then is the buffer sized and filled. The width and
 * height outputs are set only on success.
 */
#include "engine/render/PngReader.h"

#include "engine/core/Log.h"

#include <png.h>

#include <cstring>

namespace Engine {

bool ReadPng(const std::string& rPath, std::vector<uint8_t>& rRgba, int& rWidth, int& rHeight) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, rPath.c_str())) {
        Log::ErrorFormat("PNG '{}': cannot read it ({})", rPath, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    // A picture for the UI is small; anything past the atlas's width is not one.
    if (image.width == 0 || image.height == 0 || image.width > 2048 || image.height > 2048) {
        Log::ErrorFormat("PNG '{}': {}x{} is not a picture size the UI can show", rPath, image.width, image.height);
        png_image_free(&image);
        return false;
    }
    // Four bytes a pixel, so a 64x32 picture takes 8192 bytes. The row stride of 0 below means
    // rows without padding, top row first.
    rRgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rRgba.data(), 0, nullptr)) {
        Log::ErrorFormat("PNG '{}': broken picture data ({})", rPath, image.message);
        png_image_free(&image);
        return false;
    }
    rWidth = int(image.width);
    rHeight = int(image.height);
    return true;
}

}  // namespace Engine
