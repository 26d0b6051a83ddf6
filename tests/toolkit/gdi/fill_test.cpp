// Rectangle fills and pixel read-back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "tests/support/gdi_canvas.h"
#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

using test::Canvas;
using test::kPaper;

// The top byte is zero, so a test can set those bits in a brush colour and still expect exactly
// this value back.
constexpr Colour kInk = 0x00336699;

// One rectangle and the picture it must leave. The edges are doubles, so that fractions,
// infinities and NaN can be given as well as whole pixels.
struct FillCase {
    const char* name;
    Rect rect;                          // top, left, bottom, right
    // One string per row from the top, with # where the ink landed and a dot where the paper is
    // left.
    std::vector<std::string> picture;   // the 6 x 4 canvas afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the edges in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name << ": top " << c.rect.top << ", left " << c.rect.left << ", bottom " << c.rect.bottom << ", right "
         << c.rect.right;
}

// Both tests below run over the same list, so a new case checks FillRect and FillBox alike.
class FillRectCoverage : public ::testing::TestWithParam<FillCase> {};

// Edge cases measured on GDI: swapped edges fill the mirrored run moved on
// by one.
TEST_P(FillRectCoverage, FillsLeftToRightMinusOneAndTopToBottomMinusOne) {
    const FillCase& c = GetParam();
    Canvas canvas(6, 4);
    const Handle brush = CreateSolidBrush(kInk);
    FillRect(canvas.dc(), c.rect, brush);
    // The brush is gone before the picture is read, so the result must not depend on it living on.
    DeleteObject(brush);
    EXPECT_EQ(canvas.Picture(0, 0, 6, 4, kInk), c.picture);
}

// FillBox takes the edges FillRect truncates to, and fills alike.
TEST_P(FillRectCoverage, FillBoxOfTheTruncatedEdgesFillsTheSame) {
    const FillCase& c = GetParam();
    Canvas canvas(6, 4);
    const Handle brush = CreateSolidBrush(kInk);
    // FillBox takes left, top, right, bottom, whereas Rect starts with top, hence the changed
    // order. nInt does the truncation here: left -0.9 becomes 0 and bottom 2.99 becomes 2.
    FillBox(canvas.dc(), nInt(c.rect.left), nInt(c.rect.top), nInt(c.rect.right), nInt(c.rect.bottom), brush);
    DeleteObject(brush);
    EXPECT_EQ(canvas.Picture(0, 0, 6, 4, kInk), c.picture);
}

// Far beyond the range of a 32-bit int, so an edge that wrapped round instead of being limited
// would show up as a wrong picture.
constexpr double kHuge = 1e12;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Right and bottom edges are exclusive: left 1 and right 4 fill columns 1 to 3. Swapped, left 4
// and right 1 fill columns 2 to 4, the same three columns moved on by one. In the fraction case
// the edges become top 0, left 0, bottom 2, right 1, which leaves two pixels in column 0. The case
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FillRectCoverage,
    ::testing::Values(
        FillCase{"Normal", {1, 1, 3, 4}, {"......", ".###..", ".###..", "......"}},
        FillCase{"OnePixel", {2, 4, 3, 5}, {"......", "......", "....#.", "......"}},
        FillCase{"EmptyWidth", {1, 2, 3, 2}, {"......", "......", "......", "......"}},
        FillCase{"EmptyHeight", {2, 0, 2, 6}, {"......", "......", "......", "......"}},
        FillCase{"InvertedFillsRightPlusOneToLeft", {1, 4, 3, 1}, {"......", "..###.", "..###.", "......"}},
        FillCase{"InvertedFillsBottomPlusOneToTop", {3, 1, 1, 4}, {"......", "......", ".###..", ".###.."}},
        FillCase{"InvertedTwoPixelsWide", {1, 3, 3, 1}, {"......", "..##..", "..##..", "......"}},
        FillCase{"PartlyOutside", {-5, -5, 2, 2}, {"##....", "##....", "......", "......"}},
        FillCase{"WhollyOutside", {-5, 7, -1, 9}, {"......", "......", "......", "......"}},
        FillCase{"Huge", {-kHuge, -kHuge, kHuge, kHuge}, {"######", "######", "######", "######"}},
        FillCase{"Infinite", {-kInf, 3, kInf, kInf}, {"...###", "...###", "...###", "...###"}},
        FillCase{"HugeAndInverted", {kHuge, kHuge, -kHuge, -kHuge}, {"######", "######", "######", "######"}},
        FillCase{"FractionsTruncateTowardZero", {0.9, -0.9, 2.99, 1.5}, {"#.....", "#.....", "......", "......"}},
        FillCase{"NaNReadsAsZero", {std::nan(""), std::nan(""), 1, 2}, {"##....", "......", "......", "......"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillRect, BrushesThatPaintNothing) {
    Canvas canvas(4, 4);
    // Covers the whole canvas, so a brush that painted after all could not go unnoticed.
    const Rect all{0, 0, 4, 4};
    FillRect(canvas.dc(), all, 0);
    FillRect(canvas.dc(), all, GetStockObject(HOLLOW_BRUSH));
    FillRect(canvas.dc(), all, 0x12345);  // not a handle
    const Handle gone = CreateSolidBrush(kInk);
    DeleteObject(gone);
    FillRect(canvas.dc(), all, gone);
    const Handle pen = CreatePen(0, 1, kInk);
    FillRect(canvas.dc(), all, pen);  // a pen is no brush
    DeleteObject(pen);
    EXPECT_TRUE(canvas.Changed().empty());
}

TEST(FillRect, BrushColourIgnoresBitsAbove23) {
    Canvas canvas(2, 2);
    // The extra bits must be dropped on the way: all four pixels have to equal plain kInk.
    const Handle brush = CreateSolidBrush(0xFF000000 | kInk);
    FillRect(canvas.dc(), Rect{0, 0, 2, 2}, brush);
    DeleteObject(brush);
    EXPECT_EQ(canvas.With(kInk).size(), 4u);
}

TEST(FillRect, StockBrushes) {
    Canvas canvas(2, 1);
    FillRect(canvas.dc(), Rect{0, 0, 1, 1}, GetStockObject(0));  // WHITE_BRUSH
    // Top 0, left 1, bottom 1, right 2 is the second pixel of the only row, read below as x 1, y
    // 0.
    FillRect(canvas.dc(), Rect{0, 1, 1, 2}, GetStockObject(4));  // BLACK_BRUSH
    EXPECT_EQ(canvas.At(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(canvas.At(1, 0), 0x00000000u);
}

TEST(GetPixel, ReadsInsideAndIsInvalidOutsideTheBitmap) {
    Canvas canvas(3, 2);
    const Handle brush = CreateSolidBrush(kInk);
    // Inks the single pixel at x 2, y 1; the rest stays paper, so a probe that swaps x and y is
    // caught.
    FillRect(canvas.dc(), Rect{1, 2, 2, 3}, brush);
    DeleteObject(brush);

    struct Probe {
        double x, y;
        Colour expected;
    };
    // Coordinates truncate toward zero before the bounds check: 2.7, 1.9 reads the inked pixel,
    // and -0.5 still reads column 0 while -1 is outside. Column 3 and row 2 are the first ones
    // past the 3 x 2 bitmap.
    const Probe probes[] = {
        {2, 1, kInk},      {0, 0, kPaper},        {2.7, 1.9, kInk},   {-0.5, 0, kPaper},
        {3, 0, CLR_INVALID}, {0, 2, CLR_INVALID}, {-1, 0, CLR_INVALID}, {0, -1, CLR_INVALID},
        {1e12, 1e12, CLR_INVALID}, {-1e12, 0, CLR_INVALID},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(GetPixel(canvas.dc(), p.x, p.y), p.expected) << p.x << ", " << p.y;
    }
    // Handle 0 is no DC, and the answer is the same as for a point outside.
    EXPECT_EQ(GetPixel(0, 0, 0), CLR_INVALID);
}

TEST(GetPixel, IsInvalidOutsideTheClipRegion) {
    Surface surface(10, 10, kPaper);
    // The clip is given in surface coordinates and covers columns and rows 2 to 5, less the one
    // pixel at (3, 3). The DC's origin is added to a device point before the lookup, so device (2,
    // 2) falls into that hole.
    Region clip(PixelRect{2, 2, 6, 6});
    clip.Subtract(PixelRect{3, 3, 4, 4});
    const Handle dc = CreateSurfaceDC(&surface, Point{1, 1}, clip);  // device (0,0) at surface (1,1)

    EXPECT_EQ(GetPixel(dc, 1, 1), kPaper);        // surface (2, 2)
    EXPECT_EQ(GetPixel(dc, 4, 4), kPaper);        // surface (5, 5)
    EXPECT_EQ(GetPixel(dc, 2, 2), CLR_INVALID);   // the hole at (3, 3)
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);   // surface (1, 1), outside the clip
    EXPECT_EQ(GetPixel(dc, 5, 5), CLR_INVALID);   // surface (6, 6)
    DeleteDC(dc);
}

}  // namespace
}  // namespace kit
