// Rounded rectangles, against pictures measured on GDI: the editor's frame,
// corners, brushes, and wide and inside-frame pens.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/gdi_canvas.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"

namespace kit {
namespace {

using test::Canvas;
using test::Pixels;
using test::RowMajor;
using test::ScopedPen;

constexpr Colour kInk = 0x00204060;
// Differs from kInk, so Draw can tell brush from pen.
constexpr Colour kFill = 0x00A0B0C0;

// Selects the hollow brush, or a solid one of kFill, for a scope.
class ScopedBrush {
public:
    // own_ stays 0 for the hollow brush, which marks that there is nothing to delete later.
    ScopedBrush(Handle dc, bool hollow) : dc_(dc), own_(hollow ? 0 : CreateSolidBrush(kFill)) {
        old_ = SelectObject(dc_, hollow ? GetStockObject(HOLLOW_BRUSH) : own_);
    }
    // The old brush goes back first, because DeleteObject refuses one that is still selected.
    ~ScopedBrush() {
        SelectObject(dc_, old_);
        if (own_) DeleteObject(own_);
    }

private:
    Handle dc_, own_, old_;
};

// Draws one figure on a fresh canvas and returns it as text. Every call must also report success,
// including those for figures that paint nothing.
std::vector<std::string> Draw(int w, int h, double left, double top, double right, double bottom, double ew,
                              double eh, double penWidth, bool hollow) {
    Canvas canvas(w, h);
    ScopedPen pen(canvas.dc(), penWidth, kInk);
    // Destroyed before the pen and the canvas, so both objects are put back while the DC still
    // exists.
    ScopedBrush brush(canvas.dc(), hollow);
    EXPECT_TRUE(RoundRect(canvas.dc(), left, top, right, bottom, ew, eh));
    // '#' pen, 'o' brush, '.' untouched
    std::vector<std::string> rows = canvas.Picture(0, 0, w, h, kInk);
    // Picture marks only the pen's colour, so a second pass adds the brush.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (canvas.At(x, y) == kFill) rows[y][x] = 'o';
    return rows;
}

TEST(RoundRect, EditorFrameMatchesWin32) {
    Canvas canvas(400, 50);
    ScopedPen pen(canvas.dc(), 1, kInk);
    ScopedBrush brush(canvas.dc(), true);
    EXPECT_TRUE(RoundRect(canvas.dc(), 10, 1, 390, 47, 3, 3));

    Pixels expected;
    // The right and bottom edges are left out, so the box 10 to 390 by 1 to 47 covers columns 10
    // to 389 and rows 1 to 46. The 3 by 3 ellipse takes just the corner pixel, so the runs start
    // and end one pixel further in.
    for (int x = 11; x <= 388; ++x) expected.emplace_back(x, 1);
    for (int x = 11; x <= 388; ++x) expected.emplace_back(x, 46);
    for (int y = 2; y <= 45; ++y) {
        expected.emplace_back(10, y);
        expected.emplace_back(389, y);
    }
    EXPECT_EQ(canvas.With(kInk), RowMajor(expected));
    for (auto [x, y] : Pixels{{10, 1}, {389, 1}, {10, 46}, {389, 46}}) {
        EXPECT_EQ(canvas.At(x, y), test::kPaper) << x << ", " << y;
    }
}

TEST(RoundRect, SquareCornersForSmallEllipses) {
    const std::vector<std::string> square{"......", ".####.", ".#..#.", ".####.", "......"};
    // One side of 2 or less is enough for square corners, as 2 by 9 and 9 by 2 show. 2.9 counts as
    // 2.
    for (auto [ew, eh] : std::vector<std::pair<double, double>>{{0, 0}, {1, 1}, {2, 2}, {2, 9}, {9, 2}, {2.9, 9}}) {
        EXPECT_EQ(Draw(6, 5, 1, 1, 5, 4, ew, eh, 1, true), square) << ew << " x " << eh;
    }
}

// A 12 by 10 box with 7 by 7 corners: the outline starts at column 2 in the first row, 1 in the
// second and 0 in the third. Negative sizes and swapped edges must give this same picture.
const std::vector<std::string> kSevenBySeven{
    "..########..",
    ".#........#.",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    "#..........#",
    ".#........#.",
    "..########..",
};

TEST(RoundRect, LargerEllipsesGiveQuarterEllipseCorners) {
    EXPECT_EQ(Draw(12, 10, 0, 0, 12, 10, 7, 7, 1, true), kSevenBySeven);
    // An ellipse larger than the figure is cut down to it: here a circle.
    EXPECT_EQ(Draw(5, 5, 0, 0, 5, 5, 100, 100, 1, false),
              (std::vector<std::string>{".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}));
}

TEST(RoundRect, EvenEllipsesAsLargeAsTheBoxLeaveNoEdgeEmpty) {
    // The ellipse fills the whole box, yet each side keeps a flat run of four pixels, columns 3 to
    // 6 at the top.
    EXPECT_EQ(Draw(10, 10, 0, 0, 10, 10, 10, 10, 1, true),
              (std::vector<std::string>{"...####...", "..#....#..", ".#......#.", "#........#", "#........#",
                                        "#........#", "#........#", ".#......#.", "..#....#..", "...####..."}));
}

// A box from 1 to 2 holds a single pixel, and neither pen nor brush may touch it, with or without
// rounded corners.
TEST(RoundRect, OnePixelBoxPaintsNothing) {
    EXPECT_EQ(Draw(3, 3, 1, 1, 2, 2, 0, 0, 1, false), (std::vector<std::string>(3, "...")));
    EXPECT_EQ(Draw(3, 3, 1, 1, 2, 2, 3, 3, 1, false), (std::vector<std::string>(3, "...")));
}

TEST(RoundRect, NegativeEllipseSizesCountByMagnitude) {
    EXPECT_EQ(Draw(12, 10, 0, 0, 12, 10, -7, -7, 1, true), kSevenBySeven);
}

TEST(RoundRect, SwappedEdgesAreNormalised) {
    EXPECT_EQ(Draw(12, 10, 12, 10, 0, 0, 7, 7, 1, true), kSevenBySeven);
    // Only top and bottom are swapped here; the line above swaps both pairs.
    EXPECT_EQ(Draw(12, 10, 0, 10, 12, 0, 7, 7, 1, true), kSevenBySeven);
}

// Equal left and right, or equal top and bottom, leave no figure, so even a pen three wide adds no
// stroke around it.
TEST(RoundRect, EmptyFigureDrawsNothing) {
    const std::vector<std::string> blank(4, "....");
    EXPECT_EQ(Draw(4, 4, 2, 0, 2, 4, 0, 0, 1, false), blank);
    EXPECT_EQ(Draw(4, 4, 0, 3, 4, 3, 0, 0, 3, false), blank);
}

TEST(RoundRect, BrushFillsTheInsideAndHollowLeavesIt) {
    EXPECT_EQ(Draw(7, 5, 0, 0, 6, 5, 0, 0, 1, false),
              (std::vector<std::string>{"######.", "#oooo#.", "#oooo#.", "#oooo#.", "######."}));
    EXPECT_EQ(Draw(7, 5, 0, 0, 6, 5, 3, 3, 1, false),
              (std::vector<std::string>{".####..", "#oooo#.", "#oooo#.", "#oooo#.", ".####.."}));
    EXPECT_EQ(Draw(7, 5, 0, 0, 6, 5, 3, 3, 1, true),
              (std::vector<std::string>{".####..", "#....#.", "#....#.", "#....#.", ".####.."}));
}

// A solid pen wider than one pixel is centred on the one-pixel outline.
TEST(RoundRect, WideSolidPenIsCentredOnTheOutline) {
    {
        Canvas canvas(400, 50);
        ScopedPen pen(canvas.dc(), 3, kInk);
        ScopedBrush brush(canvas.dc(), true);
        EXPECT_TRUE(RoundRect(canvas.dc(), 10, 1, 390, 47, 3, 3));
        const Pixels inked = canvas.With(kInk);
        // Started beyond the opposite ends, so the first inked pixel replaces all four; with no
        // ink at all the comparison fails.
        int left = 400, right = -1, top = 50, bottom = -1;
        for (auto [x, y] : inked) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        // The thin outline covers columns 10 to 389 and rows 1 to 46; a pen of 3 adds one pixel on
        // each side.
        EXPECT_EQ((std::vector<int>{left, top, right, bottom}), (std::vector<int>{9, 0, 390, 47}));
        // The top stroke takes rows 0 to 2, so row 3 is the first one inside.
        EXPECT_EQ(canvas.At(200, 3), test::kPaper);
        EXPECT_EQ(canvas.At(200, 2), kInk);
    }
    // The outline runs over columns 1 to 9 and rows 1 to 8, so the stroke just reaches all four
    // sides of the 11 by 10 canvas.
    EXPECT_EQ(Draw(11, 10, 1, 1, 10, 9, 3, 3, 3, true),
              (std::vector<std::string>{"..#########", "##########.", "###########", "####....###", "###.....###",
                                        "###.....###", "####....###", "###########", "##########.", "..#########"}));
}

// The inside-frame pen narrows the box by half its width first, so the
// stroke stays inside.
TEST(RoundRect, InsideFramePenStaysInTheBox) {
    Canvas canvas(11, 10);
    // Made by hand, as ScopedPen is given no style in these tests.
    const Handle pen = CreatePen(PS_INSIDEFRAME, 3, kInk);
    const Handle old = SelectObject(canvas.dc(), pen);
    {
        ScopedBrush brush(canvas.dc(), false);
        // The box covers columns 0 to 9 and rows 0 to 8. Moved in by one, the outline lies on
        // columns 1 to 8 and rows 1 to 7, and the stroke of 3 brings it back out to the box's
        // edge. The canvas's last column and row stay blank.
        EXPECT_TRUE(RoundRect(canvas.dc(), 0, 0, 10, 9, 0, 0));
    }
    std::vector<std::string> rows = canvas.Picture(0, 0, 11, 10, kInk);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 11; ++x)
            if (canvas.At(x, y) == kFill) rows[y][x] = 'o';
    EXPECT_EQ(rows, (std::vector<std::string>{".########..", "##########.", "##########.", "###oooo###.", "###oooo###.",
                                              "###oooo###.", "##########.", "##########.", ".########..", "..........."}));
    SelectObject(canvas.dc(), old);
    DeleteObject(pen);
}

// In the full-width case the box spans rows 2 to 4, because bottom 5 is left out. The outline thus
// inks rows 2 and 4 and the hollow brush leaves row 3. The last call ignores its picture, but Draw
// still checks that it reports success.
TEST(RoundRect, HugeFiguresAreClipped) {
    // Edges far outside: only the fill shows.
    EXPECT_EQ(Draw(4, 3, -1e12, -1e12, 1e12, 1e12, 0, 0, 1, false), (std::vector<std::string>(3, "oooo")));
    // A full-width figure three rows high with a huge corner ellipse: the
    // bitmap lies on its straight top and bottom edges.
    EXPECT_EQ(Draw(4, 7, INT_MIN, 2, INT_MAX, 5, INT_MAX, 3, 1, true),
              (std::vector<std::string>{"....", "....", "####", "....", "####", "....", "...."}));
    // A pen far wider than the canvas covers it.
    EXPECT_EQ(Draw(3, 3, -1000, -1000, 1000, 1000, 0, 0, 3000, false), (std::vector<std::string>(3, "###")));
    // Wild sizes all at once stay within the canvas (a memory checker sees any stray write).
    Draw(3, 3, -1e12, -1e12, 1e12, 1e12, 1e12, 1e12, 1e12, false);
}

TEST(RoundRect, UnknownDcFails) { EXPECT_FALSE(RoundRect(0, 0, 0, 10, 10, 3, 3)); }

}  // namespace
}  // namespace kit
