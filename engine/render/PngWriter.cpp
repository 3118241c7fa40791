/*
 * Encodes an RGBA buffer as an 8-bit PNG through libpng, gathering failures after the file opens
 * into one flag so that cleanup still runs.
 */
#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"

#include <png.h>

#include <cstdio>

namespace Engine {

bool WritePng(const std::string& rPath, const std::vector<uint8_t>& rRgba, int rWidth, int rHeight) {
    // Widening to size_t first keeps the product from overflowing int; a 2x3 picture needs exactly
    // 2 * 3 * 4 = 24 bytes, which keeps the row pointers below inside the buffer.
    if (rWidth <= 0 || rHeight <= 0 || rRgba.size() != size_t(rWidth) * rHeight * 4) {
        Log::ErrorFormat("PNG '{}': {} bytes do not make a {}x{} RGBA picture", rPath, rRgba.size(), rWidth, rHeight);
        return false;
    }
    FILE* file = std::fopen(rPath.c_str(), "wb");
    if (!file) {
        Log::ErrorFormat("PNG '{}': cannot open for writing", rPath);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // A libpng error in the branch below returns here with a nonzero value, skipping the remaining
    // rows.
    if (ok && setjmp(png_jmpbuf(png)))
        ok = false;  // libpng reports its failures by longjmp
    else if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(rWidth), png_uint_32(rHeight), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < rHeight; ++y) png_write_row(png, rRgba.data() + size_t(y) * rWidth * 4);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) Log::ErrorFormat("PNG '{}': writing failed", rPath);
    return ok;
}

}  // namespace Engine
