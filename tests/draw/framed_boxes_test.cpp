// The one-pixel box frame and the rounded frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

#include "draw/framed_boxes.h"
#include "tests/support/gdi_canvas.h"
#include "toolkit/base/arith.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"

namespace draw {
namespace {

using kit::Colour;
using kit::Handle;
using kit::test::Canvas;
using kit::test::kPaper;
using kit::test::Pixels;
using kit::test::RowMajor;

// Draws the two kinds of frame on small canvases and compares the result pixel by pixel, either as
// a text picture or as a list of pixels. The tables feed shapes to the parameterised tests; the
// single tests cover what a frame must leave alone: the inside, the pen and brush selected before,
// and the number of live GDI objects. The two functions count differently: WndBox2007 takes top,
// left, bottom, right and paints the right and bottom edges, while RoundBox takes left, top,
// right, bottom and stops one pixel short of them.
constexpr Colour kFrame = 0x00302010;
constexpr Colour kInside = 0x0055AA55;

// Taken before and after a call, the pair shows a pen or brush left undeleted; as one array, a
// single comparison covers both kinds.
std::array<int, 2> LivePensAndBrushes() {
    return {kit::LiveObjects(kit::GdiKind::Pen), kit::LiveObjects(kit::GdiKind::Brush)};
}

// The edges stand in the order WndBox2007 takes them. In the picture each string is a row from the
// top, with # for a pixel in the frame colour.
struct BoxCase {
    const char* name;
    double top, left, bottom, right;
    std::vector<std::string> picture;  // 8 x 6 canvas
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name << ": top " << c.top << ", left " << c.left << ", bottom " << c.bottom << ", right " << c.right;
}

class WndBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(WndBox, ClosedOutlineWithAllFourCorners) {
    const BoxCase& c = GetParam();
    Canvas canvas(8, 6);
    const auto live = LivePensAndBrushes();
    WndBox2007(canvas.dc(), c.top, c.left, c.bottom, c.right, kFrame);
    EXPECT_EQ(canvas.Picture(0, 0, 8, 6, kFrame), c.picture);
    EXPECT_EQ(LivePensAndBrushes(), live);
    // LineTo leaves out its end point, so a right side drawn upwards has to run to top - 1 for the
    // corner at top to be painted. For the case Box that leaves the position at (6, 0).
    EXPECT_EQ(kit::GetCurrentPosition(canvas.dc()), (kit::Point{kit::nInt(c.right), kit::nInt(c.top) - 1}));
}

// Both far edges are painted: Box, with top 1, left 2, bottom 4 and right 6, fills columns 2 to 6
// and rows 1 to 4. Equal edges therefore still give a line or a single pixel. In RunsOffTheBitmap
// the top and both sides lie off the canvas, which leaves just row 3.
INSTANTIATE_TEST_SUITE_P(
    Boxes, WndBox,
    ::testing::Values(
        BoxCase{"Box", 1, 2, 4, 6, {"........", "..#####.", "..#...#.", "..#...#.", "..#####.", "........"}},
        BoxCase{"Row", 2, 1, 2, 5, {"........", "........", ".#####..", "........", "........", "........"}},
        BoxCase{"Column", 1, 3, 4, 3, {"........", "...#....", "...#....", "...#....", "...#....", "........"}},
        BoxCase{"Pixel", 3, 4, 3, 4, {"........", "........", "........", "....#...", "........", "........"}},
        BoxCase{"TwoByTwo", 0, 0, 1, 1, {"##......", "##......", "........", "........", "........", "........"}},
        BoxCase{"FractionsTruncate", 1.9, 2.9, 4.5, 6.99,
                {"........", "..#####.", "..#...#.", "..#...#.", "..#####.", "........"}},
        BoxCase{"RunsOffTheBitmap", -2, -3, 3, 10, {"........", "........", "........", "########", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WndBox2007, LeavesTheInsideAndThePreviousPen) {
    Canvas canvas(8, 6);
    const Handle brush = kit::CreateSolidBrush(kInside);
    kit::FillRect(canvas.dc(), kit::Rect{0, 0, 6, 8}, brush);
    kit::DeleteObject(brush);
    const Handle pen = kit::CreatePen(0, 1, 0x0000FF);
    const Handle stock = kit::SelectObject(canvas.dc(), pen);

    WndBox2007(canvas.dc(), 1, 1, 4, 6, kFrame);
    // The frame stands on columns 1 and 6 and rows 1 and 4, so these loops cover the whole inside.
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 5; ++x) EXPECT_EQ(canvas.At(x, y), kInside) << x << ", " << y;

    // Drawing goes on with the pen selected before.
    kit::MoveTo(canvas.dc(), 0, 5);
    // The end point is left out, so the line covers columns 0 to 2 of row 5, just below the box.
    kit::LineTo(canvas.dc(), 3, 5);
    EXPECT_EQ(canvas.At(2, 5), 0x0000FFu);
    // SelectObject returns the object it replaces, which proves the test's pen was still selected.
    // GDI does not delete a pen that is selected, so the old one goes back first.
    EXPECT_EQ(kit::SelectObject(canvas.dc(), stock), pen);
    EXPECT_TRUE(kit::DeleteObject(pen));
}

TEST(RoundBox, EditorFrameCornersAndInsideUntouched) {
    Canvas canvas(400, 50);
    const Handle brush = kit::CreateSolidBrush(kInside);
    // Rect is top, left, bottom, right with the far edges left out: columns 11 to 388 and rows 2
    // to 45, exactly what the frame should enclose.
    kit::FillRect(canvas.dc(), kit::Rect{2, 11, 46, 389}, brush);
    kit::DeleteObject(brush);
    const auto live = LivePensAndBrushes();

    EXPECT_TRUE(RoundBox(canvas.dc(), 10, 1, 390, 47, 3, 3, kFrame));

    Pixels frame;
    for (int x = 11; x <= 388; ++x) frame.emplace_back(x, 1);
    for (int x = 11; x <= 388; ++x) frame.emplace_back(x, 46);
    for (int y = 2; y <= 45; ++y) {
        frame.emplace_back(10, y);
        frame.emplace_back(389, y);
    }
    // Compares the full set of pixels in the frame colour, so a stray one fails as well as a gap.
    // RowMajor reorders the list, which was built side by side.
    EXPECT_EQ(canvas.With(kFrame), RowMajor(frame));
    EXPECT_EQ(canvas.With(kInside).size(), 378u * 44u);  // the hollow brush left the inside
    // An ellipse of 3 takes just the corner pixel off, and the fill above did not reach it, so
    // paper shows.
    for (auto [x, y] : Pixels{{10, 1}, {389, 1}, {10, 46}, {389, 46}}) EXPECT_EQ(canvas.At(x, y), kPaper);
    EXPECT_EQ(LivePensAndBrushes(), live);
}

// One ellipse value serves as both width and height, and an empty penWidth is passed on as it is,
// so the default is tested too.
struct RoundBoxCase {
    const char* name;
    double ellipse;
    std::optional<double> penWidth;
    std::vector<std::string> picture;  // 9 x 8 canvas, box (0, 0) to (9, 8)
};

void PrintTo(const RoundBoxCase& c, std::ostream* out) {
    *out << c.name << ": ellipse " << c.ellipse << ", pen ";
    if (c.penWidth) *out << *c.penWidth;
    else *out << "none";
}

class RoundBoxShapes : public ::testing::TestWithParam<RoundBoxCase> {};

TEST_P(RoundBoxShapes, Outline) {
    const RoundBoxCase& c = GetParam();
    Canvas canvas(9, 8);
    EXPECT_TRUE(RoundBox(canvas.dc(), 0, 0, 9, 8, c.ellipse, c.ellipse, kFrame, c.penWidth));
    EXPECT_EQ(canvas.Picture(0, 0, 9, 8, kFrame), c.picture);
}

const std::vector<std::string> kThin3x3{".#######.", "#.......#", "#.......#", "#.......#",
                                        "#.......#", "#.......#", "#.......#", ".#######."};

// With the box from (0, 0) to (9, 8) the outline runs along columns 0 and 8 and rows 0 and 7. A
// three-pixel pen on column 8 covers 7 to 9, of which 7 and 8 are on the canvas.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoundBoxShapes,
    ::testing::Values(
        RoundBoxCase{"SquareCorners", 0, std::nullopt,
                     {"#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
                      "#########"}},
        RoundBoxCase{"DefaultPenIsOnePixel", 3, std::nullopt, kThin3x3},
        RoundBoxCase{"NaNPenIsOnePixel", 3, std::nan(""), kThin3x3},
        RoundBoxCase{"ZeroPenIsOnePixel", 3, 0.0, kThin3x3},
        // A wider pen is centred on the outline: its outer pixel falls off
        // the canvas, and GDI's round dots on the corner steps show inside.
        RoundBoxCase{"ThreePixelPen", 0, 3.0,
                     {"#########", "#########", "##.....##", "##.....##", "##.....##", "##.....##", "#########",
                      "#########"}},
        RoundBoxCase{"ThreePixelPenRounded", 3, 3.0,
                     {"#########", "#########", "###....##", "##.....##", "##.....##", "###....##", "#########",
                      "#########"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundBox, RestoresThePreviousPenAndBrush) {
    Canvas canvas(10, 10);
    const Handle pen = kit::CreatePen(0, 1, 0x0000FF);
    const Handle brush = kit::CreateSolidBrush(kInside);
    const Handle stockPen = kit::SelectObject(canvas.dc(), pen);
    const Handle stockBrush = kit::SelectObject(canvas.dc(), brush);
    // Counted after the test's own pen and brush exist, so a difference later can come just from
    // RoundBox.
    const auto live = LivePensAndBrushes();

    EXPECT_TRUE(RoundBox(canvas.dc(), 0, 0, 5, 5, 3, 3, kFrame, 2.0));
    EXPECT_EQ(LivePensAndBrushes(), live);

    // A rounded rectangle now comes out in the old pen and brush.
    kit::RoundRect(canvas.dc(), 5, 5, 9, 9, 0, 0);
    EXPECT_EQ(canvas.At(5, 5), 0x0000FFu);
    EXPECT_EQ(canvas.At(6, 6), kInside);
    EXPECT_EQ(kit::SelectObject(canvas.dc(), stockPen), pen);
    EXPECT_EQ(kit::SelectObject(canvas.dc(), stockBrush), brush);
    EXPECT_TRUE(kit::DeleteObject(pen));
    EXPECT_TRUE(kit::DeleteObject(brush));
}

// The failing path must clean up as well: a pen or brush made before the DC is found unusable
// would show in the count.
TEST(RoundBox, UnknownDcGivesFalseAndLeavesNothingAlive) {
    const auto live = LivePensAndBrushes();
    EXPECT_FALSE(RoundBox(0, 0, 0, 10, 10, 3, 3, kFrame));
    EXPECT_EQ(LivePensAndBrushes(), live);
}

}  // namespace
}  // namespace draw
