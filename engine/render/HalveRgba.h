// HalveRgba: an RGBA picture at half its size, each pixel the rounded mean of its 2x2 block, as
// glGenerateMipmap's box filter makes it (mip levels of the font atlas, the tools' pictures drawn
// at twice their size). Plain means, right for premultiplied pixels and for opaque frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// rSrc is rWidth x rRows pixels whose rows are rStride pixels apart; rOut gets the halved picture,
// (rWidth / 2) x (rRows / 2), its rows following one another.
inline void HalveRgba(const uint8_t* rSrc, int rWidth, int rRows, int rStride, std::vector<uint8_t>& rOut) {
    const int w = rWidth / 2, h = rRows / 2;
    const size_t srcRow = size_t(rStride) * 4;
    rOut.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* a = rSrc + size_t(2 * y) * srcRow;
        const uint8_t* b = a + srcRow;
        uint8_t* d = &rOut[size_t(y) * w * 4];
        for (int x = 0; x < w * 4; x += 4)
            for (int c = 0; c < 4; ++c)
                d[x + c] = uint8_t((a[2 * x + c] + a[2 * x + 4 + c] + b[2 * x + c] + b[2 * x + 4 + c] + 2) >> 2);
    }
}

}  // namespace Engine
