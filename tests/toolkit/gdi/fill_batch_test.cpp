// Narrow fills on a memory DC are held back and done later, row by row.
// Whatever reads or draws next must find the pixels as if each fill had been
// done at once: each scenario runs on a memory DC and on a DC of a plain
// surface, which fills at once, and both pictures must be equal.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/gdi_canvas.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"
#include "toolkit/raster/region.h"
#include "toolkit/raster/surface.h"

namespace kit {
namespace {

using test::Canvas;
using test::kPaper;

constexpr int kWidth = 24;
constexpr int kHeight = 8;

void Fill(Handle dc, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, Colour c) {
    const Handle brush = CreateSolidBrush(c);
    FillBox(dc, left, top, right, bottom, brush);
    DeleteObject(brush);
}

// A gradient's steps: one two-pixel box per column from left to right - 1,
// each painting over the second column of the one before.
void Steps(Handle dc, int left, int right, int top, int bottom, Colour first) {
    for (int x = left; x < right; ++x) Fill(dc, x, top, x + 2, bottom, first + 0x010203 * static_cast<Colour>(x));
}

void Line(Handle dc, double x0, double y0, double x1, double y1) {
    MoveTo(dc, x0, y0);
    LineTo(dc, x1, y1);
}

struct Scenario {
    const char* name;
    // Draws on dc; what it reads goes to `seen`.
    std::function<void(Handle dc, std::vector<Colour>& seen)> run;
};

void PrintTo(const Scenario& c, std::ostream* out) { *out << c.name; }

const Scenario kScenarios[] = {
    {"Steps", [](Handle dc, auto&) { Steps(dc, 2, 20, 1, 6, 0x102030); }},
    {"StepsLeavingTheDrawableBox", [](Handle dc, auto&) { Steps(dc, -3, kWidth + 2, -2, 3, 0x405060); }},
    {"StepsRightToLeft",
     [](Handle dc, auto&) {
         for (int x = 18; x >= 3; --x) Fill(dc, x, 2, x + 2, 7, 0x303030 + static_cast<Colour>(x));
     }},
    {"StepsRightToLeftLeavingTheDrawableBox",
     [](Handle dc, auto&) {
         for (int x = kWidth + 1; x >= -3; --x) Fill(dc, x, 5, x + 2, kHeight + 3, 0x303030 + static_cast<Colour>(x));
     }},
    {"FillsWithGaps",
     [](Handle dc, auto&) {
         Line(dc, 0, 0, kHeight, kHeight);  // so that the gaps differ from row to row
         Fill(dc, 1, 1, 2, 5, 0x111111);
         Fill(dc, 6, 1, 8, 5, 0x222222);
         Fill(dc, 3, 1, 5, 5, 0x333333);
         Fill(dc, 4, 1, 5, 5, 0x444444);
     }},
    {"RowsChangingBetweenFills",
     [](Handle dc, auto&) {
         Steps(dc, 0, 10, 0, 3, 0x010101);
         Steps(dc, 5, 15, 2, 6, 0x020202);
         Steps(dc, 8, 12, 0, 3, 0x030303);
         Steps(dc, 3, 9, 0, 5, 0x040404);  // the same top row, more rows
     }},
    {"WideFillOverNarrowOnes",
     [](Handle dc, auto&) {
         Steps(dc, 2, 20, 1, 6, 0x102030);
         Fill(dc, 5, 0, 9, 4, 0x00FF00);
         Steps(dc, 2, 6, 1, 6, 0x405060);
         Fill(dc, 5, 1, 8, 6, 0x0000FF);  // the same rows, three pixels wide
         Steps(dc, 7, 12, 1, 6, 0x203040);
     }},
    {"FillsThroughAHollowBrushAndAStaleOne",
     [](Handle dc, auto&) {
         Steps(dc, 2, 10, 1, 6, 0x102030);
         FillBox(dc, 4, 1, 6, 6, GetStockObject(5));  // NULL_BRUSH
         const Handle gone = CreateSolidBrush(0x00FF00);
         DeleteObject(gone);
         FillBox(dc, 5, 1, 7, 6, gone);
         Steps(dc, 9, 14, 1, 6, 0x203040);
     }},
    {"GetPixel",
     [](Handle dc, auto& seen) {
         Steps(dc, 2, 20, 1, 6, 0x102030);
         for (int y = 0; y < kHeight; ++y)
             for (int x = 0; x < kWidth; ++x) seen.push_back(GetPixel(dc, x, y));
     }},
    {"LineOverThem",
     [](Handle dc, auto&) {
         Steps(dc, 2, 20, 1, 6, 0x102030);
         Line(dc, 0, 3, kWidth, 3);
         Line(dc, 10, 0, 10, kHeight);
     }},
    {"RoundRectOverThem",
     [](Handle dc, auto&) {
         Steps(dc, 2, 20, 1, 6, 0x102030);
         RoundRect(dc, 4, 0, 16, 7, 3, 3);
     }},
    {"CopyWithinTheDC",
     [](Handle dc, auto&) {
         Steps(dc, 2, 12, 1, 4, 0x102030);
         BitBlt(dc, 6, 3, 12, 4, dc, 2, 1);
     }},
    {"CopyToAnotherDCAndBack",
     [](Handle dc, auto&) {
         Steps(dc, 2, 12, 1, 4, 0x102030);
         Canvas other(kWidth, kHeight, 0);
         BitBlt(other.dc(), 0, 0, kWidth, kHeight, dc, 0, 0);
         Steps(dc, 2, 12, 1, 4, 0x405060);  // overwritten below wherever the copy was right
         BitBlt(dc, 0, 0, kWidth, kHeight, other.dc(), 0, 0);
     }},
    {"CopyFromAnotherDCOverThem",
     [](Handle dc, auto&) {
         Canvas other(kWidth, kHeight, 0x0000FF);
         Steps(dc, 2, 20, 1, 6, 0x102030);
         BitBlt(dc, 4, 2, 5, 3, other.dc(), 0, 0);
     }},
    {"FillsOnTwoDCsInTurn",
     [](Handle dc, auto&) {
         Canvas other(kWidth, kHeight, 0);
         for (int x = 2; x < 20; ++x) {
             Fill(dc, x, 1, x + 2, 6, 0x010101 * static_cast<Colour>(x));
             Fill(other.dc(), x, 1, x + 2, 6, 0x00FF00);
         }
         BitBlt(dc, 0, 6, kWidth, 2, other.dc(), 0, 1);
     }},
    {"MoreFillsThanABatchHolds",
     [](Handle dc, auto&) {
         // One column after the other, over and over: the last of them
         // come from both sides of the batch's limit of fills.
         for (int i = 0; i < 1030; ++i) {
             const int x = i % 20;
             Fill(dc, x, 1, x + 1, 6, 0x000101 * static_cast<Colour>(i));
         }
     }},
};

class FillBatchScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(FillBatchScenario, LeavesThePixelsOfFillsDoneAtOnce) {
    const Scenario& s = GetParam();
    std::vector<Colour> batchedSeen, directSeen;

    Canvas batched(kWidth, kHeight);
    s.run(batched.dc(), batchedSeen);

    Surface direct(kWidth, kHeight, kPaper);
    const Handle directDc = CreateSurfaceDC(&direct, {0, 0}, Region(direct.Bounds()));
    s.run(directDc, directSeen);
    DeleteDC(directDc);

    EXPECT_EQ(batchedSeen, directSeen);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(batched.At(x, y), direct.At(x, y)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Readers, FillBatchScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// The fills belong to the bitmap that was selected when they were made, and
// a bitmap deleted after its DC holds them all.
TEST(FillBatch, FillsStayWithTheirBitmap) {
    const Handle dc = CreateCompatibleDC(0);
    const Handle first = CreateCompatibleBitmap(0, 4, 2);
    const Handle second = CreateCompatibleBitmap(0, 4, 2);
    const Handle stock = SelectObject(dc, first);
    Fill(dc, 1, 0, 3, 2, 0x123456);
    SelectObject(dc, second);
    Fill(dc, 0, 0, 1, 2, 0x654321);
    SelectObject(dc, stock);
    EXPECT_EQ(BitmapSurface(first)->At(1, 1), 0x123456u);
    EXPECT_EQ(BitmapSurface(first)->At(0, 1), 0u);
    EXPECT_EQ(BitmapSurface(second)->At(0, 1), 0x654321u);
    EXPECT_EQ(BitmapSurface(second)->At(1, 1), 0u);

    // Deleting the DC does its fills, so nothing is left to write into the
    // bitmap once that is gone too (the address sanitizer watches).
    SelectObject(dc, first);
    Fill(dc, 0, 0, 2, 2, 0xABCDEF);
    DeleteDC(dc);
    DeleteObject(first);
    DeleteObject(second);
    Canvas next(4, 2, 0);
    Fill(next.dc(), 0, 0, 1, 1, 0x111111);
    EXPECT_EQ(next.At(0, 0), 0x111111u);
}

}  // namespace
}  // namespace kit
