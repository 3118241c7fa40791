// Halving an RGBA picture: each pixel the rounded mean of its 2x2 block, rows read at their stride.
#include "engine/render/HalveRgba.h"

#include <gtest/gtest.h>

namespace {

TEST(HalveRgba, EachPixelIsItsBlocksRoundedMeanAndThePaddingIsNotRead) {
    // 4 x 2 pixels in rows 6 pixels apart; the 2 pixels past each row's end hold 255 everywhere.
    // Channel c of the pixel at (x, y) holds kBlock[x / 2][c] + the pixel's place in its block.
    const uint8_t kBlock[2][4] = {{0, 10, 100, 250}, {3, 7, 40, 1}};
    std::vector<uint8_t> src(6 * 2 * 4, 255);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c) src[(y * 6 + x) * 4 + c] = uint8_t(kBlock[x / 2][c] + (y * 2 + x % 2));
    std::vector<uint8_t> out;
    Engine::HalveRgba(src.data(), 4, 2, 6, out);
    ASSERT_EQ(out.size(), 2u * 1u * 4u);
    // The block adds 0 + 1 + 2 + 3 = 6 over four pixels: a mean of 1.5 more, rounded up to 2.
    for (int x = 0; x < 2; ++x)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(out[x * 4 + c], kBlock[x][c] + 2) << "pixel " << x << " channel " << c;
}

}  // namespace
