/*
 * Makes random drawing figures for tests and describes them as text. RandomFigure builds a fresh
 * FigureMaker from the seed and the figure's number, so one figure can be made again without those
 * before it. Make draws the canvas, origin and clip first, since the coordinates depend on them,
 * then whatever the chosen operation needs. What a to f mean changes with the operation; Text
 * shows how each one reads them.
 */
#include "tests/support/random_figures.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "toolkit/base/winconst.h"

namespace {

// Indexed by the operation's value, so the names must stand in the order of Figure::Op.
const char* const kOpNames[] = {"LineTo", "FillRect", "RoundRect", "BitBlt", "BitBlt onto itself", "GetPixel"};

std::string Text(const FigureClip& clip) {
    std::ostringstream s;
    const auto box = [&](const char* sign, const kit::PixelRect& r) {
        s << sign << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
    };
    for (const kit::PixelRect& r : clip.added) box(" + ", r);
    for (const kit::PixelRect& r : clip.taken) box(" - ", r);
    return s.str();
}

class FigureMaker {
public:
    // The product wraps modulo 2^64. The large factor keeps neighbouring seeds far apart, so seed
    // 1 with number 2 and seed 2 with number 1 start different sequences.
    FigureMaker(std::uint64_t seed, std::uint64_t number) : rng_(seed * 0x9E3779B97F4A7C15ull + number) {}

    Figure Make(std::uint64_t number) {
        Figure k;
        k.number = number;
        k.op = static_cast<Figure::Op>(Pick(0, 5));
        k.width = Pick(1, 40);
        k.height = Pick(1, 40);
        k.origin = {Pick(-8, k.width / 2), Pick(-8, k.height / 2)};
        k.clip = MakeClip(k.width, k.height);
        // Device coordinates around the canvas, now and then far out.
        const int reach = Pick(0, 3) == 0 ? 200 : 12;
        // Picks a device column and turns it into a logical one. With width 40, origin 5 and reach
        // 12, the device range -12 to 52 becomes -17 to 47.
        const auto x = [&] { return std::int64_t{Pick(-reach, k.width + reach)} - k.origin.x; };
        const auto y = [&] { return std::int64_t{Pick(-reach, k.height + reach)} - k.origin.y; };
        k.a = x(), k.b = y(), k.c = x(), k.d = y();
        if (k.op == Figure::Op::RoundRect) {
            // Corner ellipses from none to larger than the box.
            const auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
            // A box 10 wide gives -2 to 14; the cap of 60 keeps the corner of a very wide box at
            // 64 or less.
            k.e = Pick(-2, static_cast<int>(std::min<std::int64_t>(abs(k.c - k.a), 60)) + 4);
            k.f = Pick(-2, static_cast<int>(std::min<std::int64_t>(abs(k.d - k.b), 60)) + 4);
        }
        if (k.op == Figure::Op::BitBlt || k.op == Figure::Op::BitBltSelf) {
            // For a blit, c and d become the size and replace the corner drawn above. Sizes may be
            // negative, zero or larger than the canvas, which is at most 40 each way.
            k.c = Pick(-2, 45);
            k.d = Pick(-2, 45);
            k.e = x();
            k.f = y();
            k.srcWidth = Pick(1, 40);
            k.srcHeight = Pick(1, 40);
            k.srcOrigin = {Pick(-8, 8), Pick(-8, 8)};
            k.srcClip = MakeClip(k.srcWidth, k.srcHeight);
        }
        static const int kStyles[] = {kit::PS_SOLID, kit::PS_SOLID, 1, 2, kit::PS_INSIDEFRAME};
        // Solid stands twice in the list, so it comes up in two of five picks.
        k.penStyle = kStyles[Pick(0, 4)];
        k.penWidth = Pick(-1, 8);
        k.hollow = Pick(0, 2) == 0;
        k.ink = static_cast<kit::Colour>(rng_()) & 0x00FFFFFF;
        k.brush = static_cast<kit::Colour>(rng_()) & 0x00FFFFFF;
        k.paperSeed = rng_();
        if (k.op == Figure::Op::GetPixel) {
            // The fill the read-back may land on, at or just off the canvas.
            k.e = Pick(-4, k.width) - k.origin.x;
            k.f = Pick(-4, k.height) - k.origin.y;
        }
        return k;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    kit::PixelRect AnyRect(int w, int h) {
        // The rectangle may be empty or stick out: for a width of 10, left runs from -4 to 10 and
        // right can reach 20.
        const int l = Pick(-4, w), t = Pick(-4, h);
        return {l, t, l + Pick(0, w), t + Pick(0, h)};
    }
    // The whole canvas, or a few pieces with holes.
    FigureClip MakeClip(int w, int h) {
        FigureClip clip;
        // One clip in five is the single full rectangle that IsWholeCanvas recognises.
        if (Pick(0, 4) == 0) {
            clip.added.push_back({0, 0, w, h});
            return clip;
        }
        for (int n = Pick(1, 4); n > 0; --n) clip.added.push_back(AnyRect(w, h));
        for (int n = Pick(0, 2); n > 0; --n) clip.taken.push_back(AnyRect(w, h));
        return clip;
    }

    // Each draw advances this generator, so adding, removing or moving a Pick changes the later
    // values of figures made from the same seed and number.
    std::mt19937_64 rng_;
};

}  // namespace

// Looks at the form, not the area: two pieces that cover the canvas together still give false.
bool FigureClip::IsWholeCanvas(int width, int height) const {
    return taken.empty() && added.size() == 1 && added[0].left == 0 && added[0].top == 0 &&
           added[0].right == width && added[0].bottom == height;
}

std::int64_t Figure::Size() const {
    const auto abs = [](std::int64_t v) { return v < 0 ? -v : v; };
    // A 10 x 10 canvas, a line from (0, 0) to (5, 3), e and f at 0, pen width 1 and one clip
    // rectangle give 100 + 5 + 3 + 4 + 8 = 120.
    return std::int64_t{width} * height + abs(c - a) + abs(d - b) + abs(e) + abs(f) + penWidth * 4 +
           static_cast<std::int64_t>(clip.added.size() + clip.taken.size()) * 8;
}

std::string Figure::Text() const {
    std::ostringstream s;
    s << "figure " << number << ": " << kOpNames[static_cast<int>(op)];
    switch (op) {
        case Op::Line: s << " (" << a << ", " << b << ") to (" << c << ", " << d << ")"; break;
        case Op::Fill: s << " left " << a << " top " << b << " right " << c << " bottom " << d; break;
        case Op::RoundRect: s << "(" << a << ", " << b << ", " << c << ", " << d << ", " << e << ", " << f << ")"; break;
        case Op::BitBlt:
        case Op::BitBltSelf:
            s << " to (" << a << ", " << b << ") size " << c << " x " << d << " from (" << e << ", " << f << ")";
            break;
        case Op::GetPixel:
            s << " at (" << a << ", " << b << ") and (" << c << ", " << d << ") after a fill at (" << e << ", " << f
              << ")";
            break;
    }
    if (op == Op::Line || op == Op::RoundRect) s << ", pen style " << penStyle << " width " << penWidth;
    if (op == Op::RoundRect) s << (hollow ? ", hollow brush" : ", solid brush");
    s << "; canvas " << width << " x " << height << ", device origin at (" << origin.x << ", " << origin.y
      << "), clip" << ::Text(clip);
    // The text leaves out the colours and the paper seed; building the figure again from its seed
    // and number brings them back.
    if (op == Op::BitBlt)
        s << "; source " << srcWidth << " x " << srcHeight << " at (" << srcOrigin.x << ", " << srcOrigin.y
          << "), clip" << ::Text(srcClip);
    return s.str();
}

Figure RandomFigure(std::uint64_t seed, std::uint64_t number) { return FigureMaker(seed, number).Make(number); }
