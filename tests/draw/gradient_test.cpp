// One linear ramp: the fixed-point colour sequence and its coverage.
#include <gtest/gtest.h>

#include <climits>

#include "draw/gradient_fill.h"
#include "tests/support/gdi_canvas.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/surface_dc.h"

namespace draw {
namespace {

using kit::Colour;
using kit::Rect;
using kit::test::Canvas;
using kit::test::kPaper;

constexpr Colour Grey(int level) { return static_cast<Colour>(level * 0x010101); }

TEST(Gradient, BlackToWhiteOverTenSteps) {
    Canvas canvas(12, 3);
    Gradient(canvas.dc(), Rect{0, 0, 2, 10}, Grey(0), Grey(255), false);
    const int levels[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 229};
    for (int x = 0; x <= 10; ++x) {
        EXPECT_EQ(canvas.At(x, 0), Grey(levels[x])) << x;
        EXPECT_EQ(canvas.At(x, 1), Grey(levels[x])) << x;
        EXPECT_EQ(canvas.At(x, 2), kPaper) << x;  // the cross far edge is excluded
    }
    EXPECT_EQ(canvas.At(11, 0), kPaper);
}

TEST(Gradient, FallingChannelTopToBottom) {
    Canvas canvas(3, 9);
    Gradient(canvas.dc(), Rect{0, 0, 7, 2}, 0x0000FF, 0x000000, true);
    const int levels[] = {255, 218, 182, 145, 109, 72, 36, 36};
    for (int y = 0; y <= 7; ++y) {
        EXPECT_EQ(canvas.At(0, y), static_cast<Colour>(levels[y])) << y;
        EXPECT_EQ(canvas.At(1, y), static_cast<Colour>(levels[y])) << y;
        EXPECT_EQ(canvas.At(2, y), kPaper) << y;
    }
    EXPECT_EQ(canvas.At(0, 8), kPaper);
}

TEST(Gradient, ChannelsRampIndependently) {
    Canvas canvas(5, 1);
    // red 0 -> 255, green 255 -> 0, blue stays 128; n = 4
    Gradient(canvas.dc(), Rect{0, 0, 1, 4}, 0x80FF00, 0x8000FF, false);
    const Colour expected[] = {0x80FF00, 0x80BF3F, 0x807F7F, 0x803FBF, 0x803FBF};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(canvas.At(x, 0), expected[x]) << x;
}

TEST(Gradient, BitsAbove23AreIgnored) {
    Canvas plain(11, 1), marked(11, 1);
    Gradient(plain.dc(), Rect{0, 0, 1, 10}, 0x102030, 0xF0E0D0, false);
    Gradient(marked.dc(), Rect{0, 0, 1, 10}, 0xAB102030, 0x7FF0E0D0, false);
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(plain.At(x, 0), marked.At(x, 0)) << x;
}

TEST(Gradient, ShortAndInvertedRampsPaintNothing) {
    Canvas canvas(6, 6);
    Gradient(canvas.dc(), Rect{0, 3, 5, 3}, Grey(9), Grey(99), false);  // one column: n = 0
    Gradient(canvas.dc(), Rect{0, 4, 5, 1}, Grey(9), Grey(99), false);  // right before left
    Gradient(canvas.dc(), Rect{4, 0, 1, 5}, Grey(9), Grey(99), true);   // bottom above top
    Gradient(canvas.dc(), Rect{0, 0, 0.9, 5}, Grey(9), Grey(99), true); // truncates to one row
    EXPECT_TRUE(canvas.Changed().empty());
}

// Across the axis a step covers exactly what FillRect covers, swapped edges
// included: a flat ramp over near..far paints what FillRect paints over
// near..far + 1 with the same cross edges.
TEST(Gradient, CrossAxisCoversWhatFillRectCovers) {
    struct Cross {
        double from, to;
    };
    const Cross crosses[] = {{1, 4}, {4, 1}, {2, 1}, {0, -1}, {3, -5}, {9, 5}, {3, 3}, {12, 2}};
    for (bool vertical : {false, true})
        for (const Cross& cross : crosses) {
            Canvas ramp(8, 8), fill(8, 8);
            const Rect rect = vertical ? Rect{1, cross.from, 6, cross.to} : Rect{cross.from, 1, cross.to, 6};
            Gradient(ramp.dc(), rect, Grey(60), Grey(60), vertical);
            const kit::Handle brush = kit::CreateSolidBrush(Grey(60));
            kit::FillRect(fill.dc(),
                          vertical ? Rect{1, cross.from, 7, cross.to} : Rect{cross.from, 1, cross.to, 7}, brush);
            kit::DeleteObject(brush);
            EXPECT_EQ(ramp.Picture(0, 0, 8, 8, Grey(60)), fill.Picture(0, 0, 8, 8, Grey(60)))
                << (vertical ? "vertical" : "horizontal") << ", cross edges " << cross.from << " and " << cross.to;
        }
}

TEST(Gradient, SwappedCrossEdgesKeepTheRamp) {
    Canvas canvas(12, 3);
    Gradient(canvas.dc(), Rect{2, 0, 0, 10}, Grey(0), Grey(255), false);  // rows 1 and 2
    const int levels[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 229};
    for (int x = 0; x <= 10; ++x) {
        EXPECT_EQ(canvas.At(x, 0), kPaper) << x;
        EXPECT_EQ(canvas.At(x, 1), Grey(levels[x])) << x;
        EXPECT_EQ(canvas.At(x, 2), Grey(levels[x])) << x;
    }
}

TEST(Gradient, TwoPixelsAreOneStepOfTheStartColour) {
    Canvas canvas(4, 1);
    Gradient(canvas.dc(), Rect{0, 1, 1, 2}, Grey(40), Grey(240), false);
    EXPECT_EQ(canvas.At(0, 0), kPaper);
    EXPECT_EQ(canvas.At(1, 0), Grey(40));
    EXPECT_EQ(canvas.At(2, 0), Grey(40));
    EXPECT_EQ(canvas.At(3, 0), kPaper);
}

TEST(Gradient, LeavesNoBrushAlive) {
    Canvas canvas(20, 20);
    const int brushes = kit::LiveObjects(kit::GdiKind::Brush);
    Gradient(canvas.dc(), Rect{0, 0, 20, 20}, Grey(0), Grey(255), true);
    Gradient(canvas.dc(), Rect{-1e12, -1e12, 1e12, 1e12}, Grey(0), Grey(255), false);
    EXPECT_EQ(kit::LiveObjects(kit::GdiKind::Brush), brushes);
}

// Positions beyond 65535 neither wrap nor cost a step per invisible pixel.
TEST(Gradient, PositionsBeyondSixteenBitsAreExact) {
    // Device 70000 is surface column 0: the ramp lands there, not at
    // 70000 - 65536.
    kit::Surface surface(8000, 2, kPaper);
    const kit::Handle dc = kit::CreateSurfaceDC(&surface, kit::Point{-70000, 0}, kit::Region(surface.Bounds()));
    Gradient(dc, Rect{0, 70000, 1, 70010}, Grey(0), Grey(255), false);
    const int levels[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 229};
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(surface.At(x, 0), Grey(levels[x])) << x;
    for (int x = 11; x < 8000; ++x) ASSERT_EQ(surface.At(x, 0), kPaper) << x;
    kit::DeleteDC(dc);
}

TEST(Gradient, RampsStartingFarBeforeTheDeviceShowTheirVisiblePartExactly) {
    // n = 1020, inc = 64: position p shows level (p + 1000) * 64 / 256.
    Canvas canvas(30, 1);
    Gradient(canvas.dc(), Rect{0, -1000, 1, 20}, 0x000000, 0x0000FF, false);
    const std::pair<int, Colour> probes[] = {{0, 250}, {3, 250}, {4, 251}, {19, 254}, {20, 254}, {21, kPaper}};
    for (auto [x, c] : probes) EXPECT_EQ(canvas.At(x, 0), c) << x;

    // Only the far edge in view: it shows the last step.
    Canvas edge(3, 1);
    Gradient(edge.dc(), Rect{0, -10, 1, 0}, Grey(0), Grey(255), false);
    EXPECT_EQ(edge.At(0, 0), Grey(229));
    EXPECT_EQ(edge.At(1, 0), kPaper);

    // Longer than 65280 pixels the increment is 0: a flat start colour, over
    // the whole 32-bit range too.
    Canvas flat(8, 2);
    Gradient(flat.dc(), Rect{0, -100000, 1, 100000}, Grey(17), Grey(255), false);
    Gradient(flat.dc(), Rect{1, INT_MIN, 2, INT_MAX}, Grey(33), Grey(0), false);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(flat.At(x, 0), Grey(17)) << x;
        EXPECT_EQ(flat.At(x, 1), Grey(33)) << x;
    }
}

}  // namespace
}  // namespace draw
