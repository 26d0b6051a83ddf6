// The rasteriser against the per-pixel reference: thousands of random lines,
// fills, rounded rectangles and block copies with random pens and brushes,
// drawn through random clip regions of several pieces on canvases of random
// pixels, each by the kit and by the reference, canvas compared with canvas.
// A failure names the seed and the smallest failing case; RAMPLET_RASTER_SEED
// runs another seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/reference_raster.h"
#include "toolkit/base/winconst.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/surface_dc.h"

namespace kit {
namespace {

enum class Op { Line, Fill, RoundRect, BitBlt, BitBltSelf, GetPixel };
const char* const kOpNames[] = {"LineTo", "FillRect", "RoundRect", "BitBlt", "BitBlt onto itself", "GetPixel"};

struct Clip {
    std::vector<PixelRect> added, taken;
    Region Build() const {
        Region r;
        for (const PixelRect& a : added) r.Add(a);
        for (const PixelRect& t : taken) r.Subtract(t);
        return r;
    }
};

std::string Text(const PixelRect& r) {
    std::ostringstream s;
    s << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
    return s.str();
}

// One drawing call on a fresh canvas, decided by the seed and its number.
struct Case {
    std::uint64_t number = 0;
    Op op = Op::Line;
    int width = 0, height = 0;  // of the canvas
    Point origin;
    Clip clip;
    std::int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;  // the call's numbers, in its order
    int penStyle = 0;
    std::int64_t penWidth = 1;
    bool hollow = false;
    Colour ink = 0, brush = 0;
    // The second canvas a BitBlt reads from.
    int srcWidth = 0, srcHeight = 0;
    Point srcOrigin;
    Clip srcClip;
    std::uint64_t paperSeed = 0;

    // How big the case is, to report the smallest failing one.
    std::int64_t Size() const {
        const auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
        return std::int64_t{width} * height + abs(c - a) + abs(d - b) + abs(e) + abs(f) + penWidth * 4 +
               static_cast<std::int64_t>(clip.added.size() + clip.taken.size()) * 8;
    }

    std::string Text() const {
        std::ostringstream s;
        s << "case " << number << ": " << kOpNames[static_cast<int>(op)];
        switch (op) {
            case Op::Line: s << " (" << a << ", " << b << ") to (" << c << ", " << d << ")"; break;
            case Op::Fill: s << " left " << a << " top " << b << " right " << c << " bottom " << d; break;
            case Op::RoundRect: s << "(" << a << ", " << b << ", " << c << ", " << d << ", " << e << ", " << f << ")"; break;
            case Op::BitBlt:
            case Op::BitBltSelf:
                s << " to (" << a << ", " << b << ") size " << c << " x " << d << " from (" << e << ", " << f << ")";
                break;
            case Op::GetPixel: s << " (" << a << ", " << b << ")"; break;
        }
        if (op == Op::Line || op == Op::RoundRect) s << ", pen style " << penStyle << " width " << penWidth;
        if (op == Op::RoundRect) s << (hollow ? ", hollow brush" : ", solid brush");
        s << "; canvas " << width << " x " << height << ", device origin at (" << origin.x << ", " << origin.y
          << "), clip";
        for (const PixelRect& r : clip.added) s << " + " << kit::Text(r);
        for (const PixelRect& r : clip.taken) s << " - " << kit::Text(r);
        if (op == Op::BitBlt) {
            s << "; source " << srcWidth << " x " << srcHeight << " at (" << srcOrigin.x << ", " << srcOrigin.y
              << "), clip";
            for (const PixelRect& r : srcClip.added) s << " + " << kit::Text(r);
            for (const PixelRect& r : srcClip.taken) s << " - " << kit::Text(r);
        }
        return s.str();
    }
};

class CaseMaker {
public:
    explicit CaseMaker(std::uint64_t seed, std::uint64_t number) : rng_(seed * 0x9E3779B97F4A7C15ull + number) {}

    Case Make(std::uint64_t number) {
        Case k;
        k.number = number;
        k.op = static_cast<Op>(Pick(0, 5));
        k.width = Pick(1, 40);
        k.height = Pick(1, 40);
        k.origin = {Pick(-8, k.width / 2), Pick(-8, k.height / 2)};
        k.clip = MakeClip(k.width, k.height);
        // Device coordinates around the canvas, now and then far out.
        const int reach = Pick(0, 3) == 0 ? 200 : 12;
        const auto x = [&] { return std::int64_t{Pick(-reach, k.width + reach)} - k.origin.x; };
        const auto y = [&] { return std::int64_t{Pick(-reach, k.height + reach)} - k.origin.y; };
        k.a = x(), k.b = y(), k.c = x(), k.d = y();
        if (k.op == Op::RoundRect) {
            // Corner ellipses from none to larger than the box.
            const auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
            k.e = Pick(-2, static_cast<int>(std::min<std::int64_t>(abs(k.c - k.a), 60)) + 4);
            k.f = Pick(-2, static_cast<int>(std::min<std::int64_t>(abs(k.d - k.b), 60)) + 4);
        }
        if (k.op == Op::BitBlt || k.op == Op::BitBltSelf) {
            k.c = Pick(-2, 45);
            k.d = Pick(-2, 45);
            k.e = x();
            k.f = y();
            k.srcWidth = Pick(1, 40);
            k.srcHeight = Pick(1, 40);
            k.srcOrigin = {Pick(-8, 8), Pick(-8, 8)};
            k.srcClip = MakeClip(k.srcWidth, k.srcHeight);
        }
        static const int kStyles[] = {PS_SOLID, PS_SOLID, 1, 2, reference::kInsideFrame};
        k.penStyle = kStyles[Pick(0, 4)];
        k.penWidth = Pick(-1, 8);
        k.hollow = Pick(0, 2) == 0;
        k.ink = static_cast<Colour>(rng_()) & 0x00FFFFFF;
        k.brush = static_cast<Colour>(rng_()) & 0x00FFFFFF;
        k.paperSeed = rng_();
        return k;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    PixelRect AnyRect(int w, int h) {
        const int l = Pick(-4, w), t = Pick(-4, h);
        return {l, t, l + Pick(0, w), t + Pick(0, h)};
    }
    // The whole canvas, or a few pieces with holes.
    Clip MakeClip(int w, int h) {
        Clip clip;
        if (Pick(0, 4) == 0) {
            clip.added.push_back({0, 0, w, h});
            return clip;
        }
        for (int n = Pick(1, 4); n > 0; --n) clip.added.push_back(AnyRect(w, h));
        for (int n = Pick(0, 2); n > 0; --n) clip.taken.push_back(AnyRect(w, h));
        return clip;
    }

    std::mt19937_64 rng_;
};

Surface Paper(int w, int h, std::uint64_t seed) {
    Surface s(w, h);
    std::mt19937_64 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = static_cast<Colour>(rng()) & 0x00FFFFFF;
    return s;
}

// Runs one case through the kit and the reference; empty when they agree,
// else what differs.
std::string Differences(const Case& k) {
    Surface kit = Paper(k.width, k.height, k.paperSeed);
    const Region clip = k.clip.Build();
    reference::Canvas ref{kit, k.origin, clip};
    const Handle dc = CreateSurfaceDC(&kit, k.origin, clip);

    Surface kitSource = Paper(k.srcWidth, k.srcHeight, k.paperSeed ^ 1);
    const Region srcClip = k.srcClip.Build();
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
        case Op::GetPixel:
            for (std::int64_t y : {k.b, k.d})
                for (std::int64_t x : {k.a, k.c}) {
                    const Colour got = GetPixel(dc, double(x), double(y)), want = reference::GetPixel(ref, x, y);
                    if (got != want)
                        out += " GetPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") gave " +
                               std::to_string(got) + ", not " + std::to_string(want) + ";";
                }
            break;
    }
    if (srcDc) DeleteDC(srcDc);
    DeleteDC(dc);

    int shown = 0;
    for (int y = 0; y < k.height; ++y)
        for (int x = 0; x < k.width; ++x)
            if (kit.At(x, y) != ref.pixels.At(x, y) && shown++ < 8)
                out += " device (" + std::to_string(x - k.origin.x) + ", " + std::to_string(y - k.origin.y) +
                       ") is " + std::to_string(kit.At(x, y)) + ", not " + std::to_string(ref.pixels.At(x, y)) + ";";
    return out;
}

std::uint64_t Seed() {
    const char* text = std::getenv("RAMPLET_RASTER_SEED");
    return text ? std::strtoull(text, nullptr, 0) : 20261224;
}

TEST(ReferenceRaster, RandomFiguresThroughRandomClipsMatchTheReference) {
    const std::uint64_t seed = Seed();
    constexpr std::uint64_t kCases = 4000;
    int failures = 0;
    std::optional<Case> smallest;
    std::string smallestDiff;
    for (std::uint64_t n = 0; n < kCases; ++n) {
        const Case k = CaseMaker(seed, n).Make(n);
        const std::string diff = Differences(k);
        if (diff.empty()) continue;
        ++failures;
        if (!smallest || k.Size() < smallest->Size()) {
            smallest = k;
            smallestDiff = diff;
        }
    }
    EXPECT_EQ(failures, 0) << "seed " << seed << ", " << failures << " of " << kCases << " cases differ; smallest " << smallest->Text() << ":" << smallestDiff;
}

// The reference's own rules, on cases where the answer is known by hand, so
// that a fault in it cannot hide one in the kit.
TEST(ReferenceRaster, KnowsTheLineAndFigureRules) {
    // Halves go to the smaller coordinate; the end point is left out.
    EXPECT_TRUE(reference::OnThinLine(60, 2, 64, 4, 61, 2));
    EXPECT_TRUE(reference::OnThinLine(60, 2, 64, 4, 62, 3));
    EXPECT_FALSE(reference::OnThinLine(60, 2, 64, 4, 64, 4));
    EXPECT_TRUE(reference::OnThinLine(60, 4, 64, 2, 61, 3));
    EXPECT_FALSE(reference::OnThinLine(9, 9, 9, 9, 9, 9));

    reference::Canvas c{Surface(7, 5, 0), {0, 0}, Region(PixelRect{0, 0, 7, 5})};
    reference::RoundRect(c, 0, 0, 6, 5, 3, 3, PS_SOLID, 1, 1, Colour{2});
    const char* const expected[] = {".####..", "#oooo#.", "#oooo#.", "#oooo#.", ".####.."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const char want = expected[y][x];
            EXPECT_EQ(c.pixels.At(x, y), want == '#' ? 1u : want == 'o' ? 2u : 0u) << x << ", " << y;
        }
}

}  // namespace
}  // namespace kit
