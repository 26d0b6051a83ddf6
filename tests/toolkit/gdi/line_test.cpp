// Line coverage, checked against pixel sets measured on Win32 GDI.
#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/gdi_canvas.h"
#include "toolkit/gdi/api.h"

namespace kit {
namespace {

using test::Canvas;
using test::Pixels;
using test::RowMajor;
using test::ScopedPen;

// Top byte clear, as PenColourIgnoresBitsAbove23 needs to compare drawn pixels with it directly,
// and non-zero, so it cannot be confused with the black stock pen.
constexpr Colour kInk = 0x00102030;

// One thin line and the pixels it must set. The end point is left out of the expected set, and the
// coordinates must fit the 128 by 64 canvas of the test.
struct LineCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it to be unique within its
    // instantiation and made of letters, digits and underscores.
    const char* name;
    int x0, y0, x1, y1;
    // May be listed in drawing order: the test passes it through RowMajor before comparing.
    Pixels expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as LineCase.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name << ": (" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
}

class LineCoverage : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineCoverage, SetsExactlyThesePixels) {
    const LineCase& c = GetParam();
    Canvas canvas(128, 64);
    ScopedPen pen(canvas.dc(), 1, kInk);
    MoveTo(canvas.dc(), c.x0, c.y0);
    EXPECT_TRUE(LineTo(canvas.dc(), c.x1, c.y1));
    EXPECT_EQ(canvas.With(kInk), RowMajor(c.expected));
    // The position moves to the end point although that pixel is not drawn, and this holds for the
    // zero-length case too.
    EXPECT_EQ(GetCurrentPosition(canvas.dc()), (Point{c.x1, c.y1}));
}

// The major axis advances one pixel a step and the other coordinate is rounded. From (0, 0) to (7,
// 3), x = 1 gives 3/7 and row 0, x = 2 gives 6/7 and row 1. A half goes to the smaller y whichever
// way the line runs: from (60, 2) to (64, 4), x = 61 gives 2.5 and row 2; from (60, 4) to (64, 2)
// it gives 3.5 and row 3.
INSTANTIATE_TEST_SUITE_P(
    Win32Facts, LineCoverage,
    ::testing::Values(
        LineCase{"XMajorDownRight", 0, 0, 7, 3, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}}},
        LineCase{"HalfGoesToSmallerYDescending", 60, 2, 64, 4, {{60, 2}, {61, 2}, {62, 3}, {63, 3}}},
        LineCase{"HalfGoesToSmallerYAscending", 60, 4, 64, 2, {{60, 4}, {61, 3}, {62, 3}, {63, 2}}},
        LineCase{"Diagonal", 100, 48, 96, 52, {{100, 48}, {99, 49}, {98, 50}, {97, 51}}},
        LineCase{"HorizontalLeftwards", 30, 5, 20, 5,
                 {{21, 5}, {22, 5}, {23, 5}, {24, 5}, {25, 5}, {26, 5}, {27, 5}, {28, 5}, {29, 5}, {30, 5}}},
        LineCase{"ZeroLength", 9, 9, 9, 9, {}},
        LineCase{"OnePixel", 9, 9, 10, 9, {{9, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rounding in other directions. When y is the major axis a half goes to the smaller x:
// from (10, 10) to (8, 14), row 11 gives x = 9.5 and so 9, row 13 gives 8.5 and so 8. XMajorUpLeft
// is XMajorDownRight reversed, and the two sets differ only in which end point is missing.
INSTANTIATE_TEST_SUITE_P(
    Octants, LineCoverage,
    ::testing::Values(
        LineCase{"YMajorDownRight", 0, 0, 3, 7, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}}},
        LineCase{"XMajorUpLeft", 7, 3, 0, 0, {{7, 3}, {6, 3}, {5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        LineCase{"XMajorDownLeft", 10, 10, 6, 12, {{10, 10}, {9, 10}, {8, 11}, {7, 11}}},
        LineCase{"XMajorUpLeftHalves", 10, 10, 6, 8, {{10, 10}, {9, 9}, {8, 9}, {7, 8}}},
        LineCase{"YMajorUpRight", 10, 10, 12, 6, {{10, 10}, {10, 9}, {11, 8}, {11, 7}}},
        LineCase{"YMajorDownLeftHalvesToSmallerX", 10, 10, 8, 14, {{10, 10}, {9, 11}, {9, 12}, {8, 13}}},
        LineCase{"VerticalUp", 10, 10, 10, 6, {{10, 10}, {10, 9}, {10, 8}, {10, 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first line leaves out (5, 2) and the second starts there, so the joint is covered. Only the
// last end point, (5, 4), stays unset.
TEST(LineTo, ContinuesFromTheLastEndPoint) {
    Canvas canvas(16, 16);
    ScopedPen pen(canvas.dc(), 1, kInk);
    MoveTo(canvas.dc(), 2, 2);
    LineTo(canvas.dc(), 5, 2);
    LineTo(canvas.dc(), 5, 4);
    EXPECT_EQ(canvas.With(kInk), (Pixels{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}}));
}

TEST(LineTo, TruncatesCoordinatesTowardZero) {
    Canvas canvas(16, 16);
    ScopedPen pen(canvas.dc(), 1, kInk);
    // Rounding to nearest would start this line at (3, 2). Truncation gives (2, 1), and 5.7 and
    // 1.2 become the end point (5, 1), so the line is horizontal.
    MoveTo(canvas.dc(), 2.9, 1.99);
    LineTo(canvas.dc(), 5.7, 1.2);
    EXPECT_EQ(canvas.With(kInk), (Pixels{{2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(GetCurrentPosition(canvas.dc()), (Point{5, 1}));
}

TEST(LineTo, UnknownDcFails) {
    EXPECT_FALSE(MoveTo(0, 1, 1));
    EXPECT_FALSE(LineTo(0, 1, 1));
    // A DC that does not exist reports the origin, which is also a valid position; the false
    // results above are what tell failure apart.
    EXPECT_EQ(GetCurrentPosition(0), (Point{0, 0}));
}

TEST(LineTo, NewDcDrawsWithTheBlackStockPen) {
    Canvas canvas(8, 8);
    MoveTo(canvas.dc(), 1, 1);
    LineTo(canvas.dc(), 4, 1);
    // Works because the canvas background is not colour 0; otherwise With(0) would return the
    // untouched pixels as well.
    EXPECT_EQ(canvas.With(0), (Pixels{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(LineTo, PenColourIgnoresBitsAbove23) {
    Canvas canvas(8, 8);
    // The pen is made with 0xAB in the top byte, yet the pixels must read back equal to plain
    // kInk, so that byte may not reach the bitmap.
    ScopedPen pen(canvas.dc(), 1, 0xAB000000 | kInk);
    MoveTo(canvas.dc(), 1, 1);
    LineTo(canvas.dc(), 3, 1);
    EXPECT_EQ(canvas.With(kInk), (Pixels{{1, 1}, {2, 1}}));
}

TEST(LineTo, OtherPenStylesDrawSolid) {
    Canvas canvas(8, 8);
    // Made by hand because ScopedPen is given only a width and a colour here, and this test needs
    // a style other than 0.
    const Handle dashed = CreatePen(1, 1, kInk);
    const Handle old = SelectObject(canvas.dc(), dashed);
    MoveTo(canvas.dc(), 0, 0);
    LineTo(canvas.dc(), 5, 0);
    // Columns 0 to 4 without gaps: a dashed stroke would set fewer than five pixels.
    EXPECT_EQ(canvas.With(kInk).size(), 5u);
    // The pen must leave the DC first, since DeleteObject refuses a selected pen.
    SelectObject(canvas.dc(), old);
    DeleteObject(dashed);
}

// One line drawn with a pen of some width, and the exact picture it makes
// on a canvas of the picture's size at device (0, 0).
struct PenLine {
    const char* name;
    // Doubles, so that cases can pass fractions and values beyond int. Width 3.9 in ThreeVertical
    // draws a stroke three pixels wide.
    double x0, y0, x1, y1, width;
    // Rows from top to bottom, '#' for the pen. The first row's length sets the canvas width, so
    // all rows must be equally long.
    std::vector<std::string> picture;
};

// Seventeen digits print a double exactly enough to be read back; the default six would show
// INT_MIN and INT_MIN + 9.0 alike.
void PrintTo(const PenLine& c, std::ostream* out) {
    *out << std::setprecision(17) << c.name << ": (" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << "), width " << c.width;
}

// Serves both WidePen and AcrossThePlane. In the latter, ThinFallingShort falls two rows short
// over the whole plane and so about one row short near the middle: x = 0 lands on row -1 and x = 1
// on row 0, which is why its top row has the mark in the second column.
class LinePicture : public ::testing::TestWithParam<PenLine> {};

TEST_P(LinePicture, DrawsTheExactPixels) {
    const PenLine& c = GetParam();
    // at() throws on an empty picture, where plain indexing would be undefined.
    const int width = static_cast<int>(c.picture.at(0).size());
    const int height = static_cast<int>(c.picture.size());
    Canvas canvas(width, height);
    ScopedPen pen(canvas.dc(), c.width, kInk);
    MoveTo(canvas.dc(), c.x0, c.y0);
    LineTo(canvas.dc(), c.x1, c.y1);
    EXPECT_EQ(canvas.Picture(0, 0, width, height, kInk), c.picture);
}

// Pen widths 0 and 1 draw the thin line; a wider pen is centred on it with
// round ends, the end point included, as GDI draws it (pictures measured
// on GDI).
INSTANTIATE_TEST_SUITE_P(
    WidePen, LinePicture,
    ::testing::Values(
        PenLine{"ZeroIsOnePixel", 1, 2, 5, 2, 0, {"........", "........", ".####...", "........", "........", "........"}},
        PenLine{"NegativeIsOnePixel", 1, 2, 5, 2, -4, {"........", "........", ".####...", "........", "........", "........"}},
        PenLine{"ThreeHorizontal", 2, 2, 5, 2, 3, {"........", "..####..", ".######.", "..####..", "........", "........"}},
        PenLine{"TwoReachesUpAndLeft", 2, 2, 5, 2, 2, {"........", ".#####..", ".#####..", "........", "........", "........"}},
        PenLine{"ThreeDiagonal", 1, 1, 4, 4, 3, {".###....", "#####...", "######..", ".####...", "..####..", "....#..."}},
        PenLine{"ThreeVertical", 3, 1, 3, 4, 3.9, {"...#....", "..###...", "..###...", "..###...", "..###...", "...#...."}},
        PenLine{"ZeroLengthIsADot", 3, 3, 3, 3, 3, {"........", "........", "...#....", "..###...", "...#....", "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Huge coordinates are clipped, not wrapped: the pixels inside the bitmap are
// those of the exact line.
TEST(LineTo, HugeCoordinatesDrawTheVisiblePartExactly) {
    {
        Canvas canvas(16, 8);
        ScopedPen pen(canvas.dc(), 1, kInk);
        MoveTo(canvas.dc(), -1e12, 5);
        LineTo(canvas.dc(), 1e12, 5);
        // Reads row 5 alone; the count on the next line then shows that no other row was inked.
        EXPECT_EQ(canvas.Picture(0, 5, 16, 6, kInk), (std::vector<std::string>{"################"}));
        EXPECT_EQ(canvas.With(kInk).size(), 16u);
        // An end point beyond the int range is held at INT_MAX rather than wrapped.
        EXPECT_EQ(GetCurrentPosition(canvas.dc()), (Point{INT_MAX, 5}));
    }
    {
        // Corner to corner of the 32-bit plane: y = x throughout.
        Canvas canvas(8, 8);
        // The distance between the ends is 2^32 - 1 on both axes, more than a signed 32-bit
        // difference can hold.
        ScopedPen pen(canvas.dc(), 1, kInk);
        MoveTo(canvas.dc(), INT_MIN, INT_MIN);
        LineTo(canvas.dc(), INT_MAX, INT_MAX);
        EXPECT_EQ(canvas.With(kInk),
                  (Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}));
    }
    {
        // n = 4e9 steps, x moves by one exactly halfway, at row 0 (a half:
        // the smaller x), so row 0 keeps x = 5 and row 1 on has x = 6.
        Canvas canvas(8, 4);
        ScopedPen pen(canvas.dc(), 1, kInk);
        MoveTo(canvas.dc(), 5, -2e9);
        LineTo(canvas.dc(), 6, 2e9);
        EXPECT_EQ(canvas.With(kInk), (Pixels{{5, 0}, {6, 1}, {6, 2}, {6, 3}}));
    }
    {
        Canvas canvas(8, 8);
        ScopedPen pen(canvas.dc(), 1e15, kInk);  // wider than the plane: everything it reaches
        // The line itself runs wholly outside the canvas, so all 64 pixels must come from the
        // pen's width.
        MoveTo(canvas.dc(), -5, -5);
        LineTo(canvas.dc(), -3, -7);
        EXPECT_EQ(canvas.With(kInk).size(), 64u);
    }
}

// Lines across the whole 32-bit plane, seen near its middle, where the
// product of the minor change and the step count passes 2^63 (a signed
// 64-bit product would wrap) and nearly reaches 2^64.  The pictures are the
// exact rules worked out in rational arithmetic.
INSTANTIATE_TEST_SUITE_P(
    AcrossThePlane, LinePicture,
    ::testing::Values(
        PenLine{"ThinFallingShort", INT_MIN, INT_MIN, INT_MAX, INT_MAX - 2.0, 1,
                  {".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#", "........"}},
        PenLine{"ThinBackwards", INT_MAX, INT_MAX - 2.0, INT_MIN, INT_MIN, 1,
                  {".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#", "........"}},
        PenLine{"ThinRising", INT_MIN, INT_MAX, INT_MAX, INT_MIN + 9.0, 1,
                  {"....#...", "...#....", "..#.....", ".#......", "#.......", "........", "........", "........"}},
        PenLine{"WideFallingShort", INT_MIN, INT_MIN, INT_MAX, INT_MAX - 2.0, 3,
                  {"######..", ".######.", "..######", "...#####", "....####", ".....###", "......##", ".......#"}},
        PenLine{"WideRising", INT_MIN, INT_MAX, INT_MAX, INT_MIN + 9.0, 3,
                  {"..######", ".######.", "######..", "#####...", "####....", "###.....", "##......", "#......."}},
        PenLine{"WideSteep", INT_MIN + 5.0, INT_MIN, INT_MAX - 7.0, INT_MAX, 3,
                  {"###.....", "####....", "#####...", "######..", ".######.", "..######", "...#####", "....####"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kit
