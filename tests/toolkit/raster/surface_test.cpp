// The pixel block behind bitmaps and windows.
#include <gtest/gtest.h>

#include "toolkit/raster/surface.h"

namespace kit {
namespace {

// Checks that a Surface starts with its fill colour, keeps overlapping pixels in place when
// resized, and treats negative sizes as zero.
TEST(Surface, StartsFilled) {
    const Surface s(3, 2, 7);
    EXPECT_EQ(s.Bounds(), (PixelRect{0, 0, 3, 2}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(s.At(x, y), 7u);
}

TEST(Surface, ResizeKeepsThePixelsThatStillFit) {
    Surface s(3, 2, 0);
    // Each pixel gets its own value, row in the tens and column in the units, so a misplaced one
    // shows.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) s.At(x, y) = static_cast<Colour>(10 * y + x);

    // Rows shrink from 3 to 2 pixels, so copying the block straight through would put 2 where 10
    // belongs.
    s.Resize(2, 3, 99);
    ASSERT_EQ(s.Width(), 2);
    ASSERT_EQ(s.Height(), 3);
    const Colour expected[3][2] = {{0, 1}, {10, 11}, {99, 99}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(s.At(x, y), expected[y][x]) << x << ", " << y;
}

TEST(Surface, NegativeSizesAreEmpty) {
    Surface s(-3, 5);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_EQ(s.Height(), 5);
    s.Resize(4, -1);
    EXPECT_EQ(s.Bounds(), (PixelRect{0, 0, 4, 0}));
}

}  // namespace
}  // namespace kit
