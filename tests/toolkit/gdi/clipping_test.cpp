// Clipping: whatever the coordinates, drawing changes only pixels inside the
// surface and the DC's clip region, and those exactly as unclipped drawing
// would.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "tests/support/gdi_canvas.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

// Fires seeded random drawing calls, some with huge, infinite or NaN arguments, and checks that
// clipping changes nothing but where pixels may land. The main test sends each call to two DCs
// with the same origin, one open to its whole surface and one limited to a ring, and compares the
// surfaces after every step: inside the ring they must agree, outside it the clipped one must
// still hold kGuard. The second test repeats such calls on bitmaps of one pixel and of none.
constexpr Colour kGuard = 0x00ABCDEF;
constexpr int kSize = 48;

// The arguments of each call come from one generator, so a seed fixes the whole sequence and a
// failing step can be repeated.
class RandomDrawing {
public:
    explicit RandomDrawing(unsigned seed) : rng_(seed) {}

    double Coordinate() {
        static const double kWild[] = {-1e12, 1e12, INT_MIN, INT_MAX, 65535, 65536, -65536, 1e6, -1e6,
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(), std::nan("")};
        // One pick in four is a wild value. The others run from -40 to 79; the cast to int comes
        // before the subtraction, as an unsigned 5 - 40 would wrap to a huge number.
        if (Pick(4) == 0) return kWild[Pick(std::size(kWild))];
        return static_cast<double>(static_cast<int>(Pick(120)) - 40);
    }
    double PenWidth() {
        static const double kWidths[] = {0, 1, 1, 2, 3, 5, 9, 1e6, 1e12, -3};
        return kWidths[Pick(std::size(kWidths))];
    }
    // n must be at least 1: with 0 the upper bound n - 1 would wrap to the largest size_t.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    // One random drawing call on every DC in `dcs`, with the same arguments.
    void Step(const std::vector<Handle>& dcs, Handle source) {
        const Colour colour = static_cast<Colour>(Pick(0x1000000)) | 0x01000000;
        // Drawn before the loop over the DCs, so that each DC gets the same figures.
        const double a = Coordinate(), b = Coordinate(), c = Coordinate(), d = Coordinate();
        const double e = Coordinate(), f = Coordinate();
        const double width = PenWidth();
        const std::size_t op = Pick(4);
        for (Handle dc : dcs) {
            switch (op) {
                case 0: {
                    const Handle pen = CreatePen(0, width, colour);
                    const Handle old = SelectObject(dc, pen);
                    MoveTo(dc, a, b);
                    LineTo(dc, c, d);
                    // The old pen goes back before the new one is deleted, so that no selected
                    // object is destroyed.
                    SelectObject(dc, old);
                    DeleteObject(pen);
                    break;
                }
                case 1: {
                    const Handle brush = CreateSolidBrush(colour);
                    FillRect(dc, Rect{a, b, c, d}, brush);
                    DeleteObject(brush);
                    break;
                }
                case 2: {
                    const Handle pen = CreatePen(0, width, colour);
                    const Handle brush = CreateSolidBrush(colour ^ 0x00FFFFFF);
                    const Handle oldPen = SelectObject(dc, pen);
                    // e also sets the corner width; zero, a negative value or NaN fails the test
                    // and selects the hollow brush.
                    const Handle oldBrush =
                        SelectObject(dc, e > 0 ? brush : GetStockObject(HOLLOW_BRUSH));
                    RoundRect(dc, a, b, c, d, e, f);
                    SelectObject(dc, oldPen);
                    SelectObject(dc, oldBrush);
                    DeleteObject(pen);
                    DeleteObject(brush);
                    break;
                }
                case 3:
                    BitBlt(dc, a, b, c, d, source, e, f);
                    break;
            }
        }
    }

private:
    std::mt19937 rng_;
};

TEST(Clipping, RandomAndHugeCoordinatesStayInsideTheClip) {
    // Both DCs put device (0, 0) at surface (16, 16); one may draw on the
    // whole surface, the other only on a ring-shaped clip region.
    Surface whole(kSize, kSize, kGuard);
    Surface clipped(kSize, kSize, kGuard);
    Region ring(PixelRect{16, 16, 32, 32});
    ring.Subtract(PixelRect{20, 20, 24, 24});
    const Handle wholeDc = CreateSurfaceDC(&whole, Point{16, 16}, Region(whole.Bounds()));
    const Handle clippedDc = CreateSurfaceDC(&clipped, Point{16, 16}, ring);

    test::Canvas source(20, 20);
    const Handle brush = CreateSolidBrush(0x00010203);
    FillRect(source.dc(), Rect{5, 5, 15, 15}, brush);
    DeleteObject(brush);

    // Taken once the source's brush is gone, so the counts at the end match only if the steps
    // deleted the pens and brushes they made.
    const auto before = std::array{LiveObjects(GdiKind::Pen), LiveObjects(GdiKind::Brush)};
    RandomDrawing drawing(20240611);
    int drawn = 0;
    for (int step = 0; step < 3000; ++step) {
        drawing.Step({wholeDc, clippedDc}, source.dc());
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Colour expected = ring.Contains(x, y) ? whole.At(x, y) : kGuard;
                ASSERT_EQ(clipped.At(x, y), expected) << "step " << step << " at " << x << ", " << y;
            }
        // (17, 17) lies in the ring, clear of the hole from 20 to 23. The surface is not reset
        // between steps, so paint from an earlier step counts again in later ones.
        if (clipped.At(17, 17) != kGuard) ++drawn;
    }
    EXPECT_GT(drawn, 100);  // the calls did reach the clip
    EXPECT_EQ((std::array{LiveObjects(GdiKind::Pen), LiveObjects(GdiKind::Brush)}), before);
    DeleteDC(wholeDc);
    DeleteDC(clippedDc);
}

TEST(Clipping, TinyBitmapsSurviveWildCalls) {
    // A 1x1 and a 0x0 bitmap: nothing may be written outside them (a memory
    // checker catches any stray write), and the single pixel stays readable.
    for (int size : {1, 0}) {
        test::Canvas canvas(size, size);
        test::Canvas source(3, 3);
        RandomDrawing drawing(7 + size);
        for (int step = 0; step < 2000; ++step) drawing.Step({canvas.dc()}, source.dc());
        // Pixel (0, 0) exists only in the 1x1 bitmap.
        EXPECT_EQ(GetPixel(canvas.dc(), 0, 0) != CLR_INVALID, size == 1);
        EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), CLR_INVALID);
    }
}

}  // namespace
}  // namespace kit
