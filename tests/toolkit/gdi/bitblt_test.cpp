// Block copies between DCs, clipped on both sides.
#include <gtest/gtest.h>

#include "tests/support/gdi_canvas.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

using test::Canvas;

// Source pixels carry their own coordinates, so any misplacement shows.
void Number(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Handle b = CreateSolidBrush(static_cast<Colour>(0x100 * y + x + 1));
            FillRect(c.dc(), Rect{double(y), double(x), y + 1.0, x + 1.0}, b);
            DeleteObject(b);
        }
}

Colour Numbered(int x, int y) { return static_cast<Colour>(0x100 * y + x + 1); }

TEST(BitBlt, CopiesABlock) {
    Canvas src(4, 4);
    Number(src);
    Canvas dst(6, 6, 0);
    EXPECT_TRUE(BitBlt(dst.dc(), 2, 1, 2, 3, src.dc(), 1, 0));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inBlock = x >= 2 && x < 4 && y >= 1 && y < 4;
            EXPECT_EQ(dst.At(x, y), inBlock ? Numbered(x - 1, y - 1) : 0u) << x << ", " << y;
        }
}

TEST(BitBlt, ClippedOnBothSides) {
    Canvas src(4, 4);
    Number(src);
    Canvas dst(5, 5, 0);
    // The source block starts outside the source, the destination block
    // runs off the destination: only pixels readable and writable move.
    EXPECT_TRUE(BitBlt(dst.dc(), 3, -1, 10, 10, src.dc(), -1, 0));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const int sx = x - 4, sy = y + 1;  // source pixel for (x, y)
            const bool copied = x >= 3 && sx >= 0 && sx < 4 && sy < 4;
            EXPECT_EQ(dst.At(x, y), copied ? Numbered(sx, sy) : 0u) << x << ", " << y;
        }
}

TEST(BitBlt, RespectsTheDestinationClipAndHugeArguments) {
    Canvas src(4, 4);
    Number(src);
    Surface surface(6, 6, 0);
    const Handle dc = CreateSurfaceDC(&surface, Point{1, 1}, Region(PixelRect{2, 2, 4, 4}));
    EXPECT_TRUE(BitBlt(dc, -1e9, -1e9, 2e9, 2e9, src.dc(), -1e9, -1e9));
    // Saturated arguments: the block [INT_MIN, -1) misses the clip.
    EXPECT_TRUE(BitBlt(dc, -1e12, -1e12, 1e12, 1e12, src.dc(), -1e12, -1e12));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inClip = x >= 2 && x < 4 && y >= 2 && y < 4;
            // device (x-1, y-1) reads source (x-1, y-1), shifted by equal amounts
            EXPECT_EQ(surface.At(x, y), inClip ? Numbered(x - 1, y - 1) : 0u) << x << ", " << y;
        }
    DeleteDC(dc);
}

TEST(BitBlt, OverlappingCopyWithinOneDcActsThroughABuffer) {
    Canvas c(5, 1);
    Number(c);
    EXPECT_TRUE(BitBlt(c.dc(), 1, 0, 4, 1, c.dc(), 0, 0));
    EXPECT_EQ(c.At(0, 0), Numbered(0, 0));
    for (int x = 1; x < 5; ++x) EXPECT_EQ(c.At(x, 0), Numbered(x - 1, 0));
}

TEST(BitBlt, EmptyBlocksAndUnknownDcs) {
    Canvas src(2, 2);
    Number(src);
    Canvas dst(2, 2, 0);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 0, 2, src.dc(), 0, 0));
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, -2, 2, src.dc(), 0, 0));
    EXPECT_FALSE(BitBlt(0, 0, 0, 2, 2, src.dc(), 0, 0));
    EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 2, 2, 0, 0, 0));
    EXPECT_TRUE(dst.Changed(0).empty());
}

}  // namespace
}  // namespace kit
