// The rasteriser against the per-pixel reference: thousands of random
// figures (tests/support/random_figures.h), each drawn by the kit and by the
// reference, canvas compared with canvas.  Each figure is drawn twice: on a
// DC over a surface, with the figure's origin and clip, which does every
// fill at once; and on a memory DC, which holds narrow fills back until its
// pixels are read, origin and clip those of its bitmap.  A failure names the
// seed, the DC and the smallest failing figure; RAMPLET_RASTER_SEED runs
// another seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/random_figures.h"
#include "tests/support/reference_raster.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

using Op = Figure::Op;

// Everything is added before anything is taken away, so a taken rectangle wins wherever the two
// overlap. With no added rectangles the region is empty.
Region Build(const FigureClip& clip) {
    Region r;
    for (const PixelRect& a : clip.added) r.Add(a);
    for (const PixelRect& t : clip.taken) r.Subtract(t);
    return r;
}

// Fills a surface with noise that depends only on the seed and the size, so a figure can be
// repeated exactly. On noise, a pixel copied from the wrong place nearly always shows, which plain
// paper would hide. The mask keeps the colours to 24 bits.
Surface Paper(int w, int h, std::uint64_t seed) {
    Surface s(w, h);
    std::mt19937_64 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = static_cast<Colour>(rng()) & 0x00FFFFFF;
    return s;
}

enum class Through { SurfaceDc, MemoryDc };

// The DC a figure is drawn on: over the canvas itself, or a memory DC whose
// bitmap starts as a copy of it and is read back through the bitmap.
class Drawing {
public:
    Drawing(Through through, Surface& canvas, Point origin, const Region& clip) : canvas_(canvas) {
        if (through == Through::SurfaceDc) {
            dc_ = CreateSurfaceDC(&canvas, origin, clip);
            return;
        }
        dc_ = CreateCompatibleDC(0);
        bitmap_ = CreateCompatibleBitmap(0, canvas.Width(), canvas.Height());
        SelectObject(dc_, bitmap_);
        const Handle paper = CreateSurfaceDC(&canvas, {0, 0}, Region(PixelRect{0, 0, canvas.Width(), canvas.Height()}));
        BitBlt(dc_, 0, 0, canvas.Width(), canvas.Height(), paper, 0, 0);
        DeleteDC(paper);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    Handle Dc() const { return dc_; }
    // The pixels drawn so far, with the memory DC still holding its bitmap:
    // whatever fills it held back must show.
    const Surface& Pixels() const {
        if (bitmap_) canvas_ = *BitmapSurface(bitmap_);
        return canvas_;
    }
    ~Drawing() {
        DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }

private:
    Surface& canvas_;
    Handle dc_ = 0;
    Handle bitmap_ = 0;
};

// Runs one figure through the kit and the reference; empty when they agree,
// else what differs.
std::string Differences(const Figure& k, Through through) {
    Surface canvas = Paper(k.width, k.height, k.paperSeed);
    const Point origin = through == Through::SurfaceDc ? k.origin : Point{0, 0};
    const Region clip = through == Through::SurfaceDc ? Build(k.clip) : Region(PixelRect{0, 0, k.width, k.height});
    reference::Canvas ref{canvas, origin, clip};
    const Drawing drawing(through, canvas, origin, clip);
    const Handle dc = drawing.Dc();

    Surface kitSource = Paper(k.srcWidth, k.srcHeight, k.paperSeed ^ 1);
    const Region srcClip = Build(k.srcClip);
    const reference::Canvas refSource{kitSource, k.srcOrigin, srcClip};
    Handle srcDc = 0;

    std::string out;
    switch (k.op) {
        case Op::Line: {
            const Handle pen = CreatePen(k.penStyle, double(k.penWidth), k.ink);
            const Handle old = SelectObject(dc, pen);
            MoveTo(dc, double(k.a), double(k.b));
            LineTo(dc, double(k.c), double(k.d));
            SelectObject(dc, old);
            DeleteObject(pen);
            reference::Line(ref, k.a, k.b, k.c, k.d, k.penWidth, k.ink);
            break;
        }
        case Op::Fill: {
            const Handle brush = CreateSolidBrush(k.ink);
            FillRect(dc, Rect{double(k.b), double(k.a), double(k.d), double(k.c)}, brush);
            DeleteObject(brush);
            reference::FillBox(ref, k.a, k.b, k.c, k.d, k.ink);
            break;
        }
        case Op::RoundRect: {
            const Handle pen = CreatePen(k.penStyle, double(k.penWidth), k.ink);
            const Handle brush = k.hollow ? GetStockObject(HOLLOW_BRUSH) : CreateSolidBrush(k.brush);
            const Handle oldPen = SelectObject(dc, pen);
            const Handle oldBrush = SelectObject(dc, brush);
            RoundRect(dc, double(k.a), double(k.b), double(k.c), double(k.d), double(k.e), double(k.f));
            SelectObject(dc, oldPen);
            SelectObject(dc, oldBrush);
            DeleteObject(pen);
            if (!k.hollow) DeleteObject(brush);
            reference::RoundRect(ref, k.a, k.b, k.c, k.d, k.e, k.f, k.penStyle, k.penWidth, k.ink,
                                 k.hollow ? std::nullopt : std::optional<Colour>(k.brush));
            break;
        }
        case Op::BitBlt:
            srcDc = CreateSurfaceDC(&kitSource, k.srcOrigin, srcClip);
            BitBlt(dc, double(k.a), double(k.b), double(k.c), double(k.d), srcDc, double(k.e), double(k.f));
            reference::BitBlt(ref, k.a, k.b, k.c, k.d, refSource, k.e, k.f);
            break;
        case Op::BitBltSelf:
            BitBlt(dc, double(k.a), double(k.b), double(k.c), double(k.d), dc, double(k.e), double(k.f));
            reference::BitBlt(ref, k.a, k.b, k.c, k.d, ref, k.e, k.f);
            break;
        case Op::GetPixel: {
            const Handle brush = CreateSolidBrush(k.brush);
            FillRect(dc, Rect{double(k.f), double(k.e), double(k.f + 4), double(k.e + 4)}, brush);
            DeleteObject(brush);
            reference::FillBox(ref, k.e, k.f, k.e + 4, k.f + 4, k.brush);
            for (std::int64_t y : {k.b, k.d})
                for (std::int64_t x : {k.a, k.c}) {
                    const Colour got = GetPixel(dc, double(x), double(y)), want = reference::GetPixel(ref, x, y);
                    if (got != want)
                        out += " GetPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") gave " +
                               std::to_string(got) + ", not " + std::to_string(want) + ";";
                }
            break;
        }
    }
    if (srcDc) DeleteDC(srcDc);

    const Surface& kit = drawing.Pixels();
    int shown = 0;
    for (int y = 0; y < k.height; ++y)
        for (int x = 0; x < k.width; ++x)
            if (kit.At(x, y) != ref.pixels.At(x, y) && shown++ < 8)
                out += " device (" + std::to_string(x - origin.x) + ", " + std::to_string(y - origin.y) +
                       ") is " + std::to_string(kit.At(x, y)) + ", not " + std::to_string(ref.pixels.At(x, y)) + ";";
    return out;
}

std::uint64_t Seed() {
    const char* text = std::getenv("RAMPLET_RASTER_SEED");
    // Base 0 accepts decimal, 0x for hexadecimal and a leading 0 for octal; text that is not a
    // number gives 0. Without the variable the seed is fixed, so ordinary runs repeat.
    return text ? std::strtoull(text, nullptr, 0) : 20261224;
}

class ReferenceRasterThrough : public ::testing::TestWithParam<Through> {};

TEST_P(ReferenceRasterThrough, RandomFiguresMatchTheReference) {
    const std::uint64_t seed = Seed();
    constexpr std::uint64_t kFigures = 4000;
    int failures = 0;
    std::optional<Figure> smallest;
    std::string smallestDiff;
    for (std::uint64_t n = 0; n < kFigures; ++n) {
        const Figure k = RandomFigure(seed, n);
        const std::string diff = Differences(k, GetParam());
        if (diff.empty()) continue;
        ++failures;
        if (!smallest || k.Size() < smallest->Size()) {
            smallest = k;
            smallestDiff = diff;
        }
    }
    EXPECT_EQ(failures, 0) << "seed " << seed << ", " << failures << " of " << kFigures << " figures differ; smallest " << smallest->Text()
                           << (GetParam() == Through::MemoryDc ? " (on a memory DC: the origin and clip of its bitmap)" : "")
                           << ":" << smallestDiff;
}

// On a surface DC through the figure's random origin and clip; on a memory
// DC that holds narrow fills back.
INSTANTIATE_TEST_SUITE_P(ReferenceRaster, ReferenceRasterThrough,
                         ::testing::Values(Through::SurfaceDc, Through::MemoryDc),
                         [](const ::testing::TestParamInfo<Through>& info) {
                             return info.param == Through::SurfaceDc ? "SurfaceDc" : "MemoryDcHoldingFillsBack";
                         });

// The reference's own rules, on cases where the answer is known by hand, so
// that a fault in it cannot hide one in the kit.
TEST(ReferenceRaster, KnowsTheLineAndFigureRules) {
    // Halves go to the smaller coordinate; the end point is left out.
    EXPECT_TRUE(reference::OnThinLine(60, 2, 64, 4, 61, 2));
    // x = 62 is the middle of the line, exactly on row 3, while x = 61 above falls on 2.5 and goes
    // to row 2.
    EXPECT_TRUE(reference::OnThinLine(60, 2, 64, 4, 62, 3));
    EXPECT_FALSE(reference::OnThinLine(60, 2, 64, 4, 64, 4));
    EXPECT_TRUE(reference::OnThinLine(60, 4, 64, 2, 61, 3));
    // A line of no length has no pixels, not even its start.
    EXPECT_FALSE(reference::OnThinLine(9, 9, 9, 9, 9, 9));

    // One column wider than the figure, so the last column shows that the right edge is left out.
    reference::Canvas c{Surface(7, 5, 0), {0, 0}, Region(PixelRect{0, 0, 7, 5})};
    reference::RoundRect(c, 0, 0, 6, 5, 3, 3, PS_SOLID, 1, 1, Colour{2});
    // The same picture that the kit must give in BrushFillsTheInsideAndHollowLeavesIt, here drawn
    // with pen colour 1 and brush colour 2.
    const char* const expected[] = {".####..", "#oooo#.", "#oooo#.", "#oooo#.", ".####.."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const char want = expected[y][x];
            EXPECT_EQ(c.pixels.At(x, y), want == '#' ? 1u : want == 'o' ? 2u : 0u) << x << ", " << y;
        }
}

}  // namespace
}  // namespace kit
