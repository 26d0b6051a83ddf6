// The cases: a table of edge cases, then seeded random ones.
#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

#include "tests/support/random_figures.h"
#include "tests/toolkit/gdi/differential/case.h"

namespace gdi_diff {

// Builds the drawing cases for the differential test and offers the helpers that describe, measure
// and probe them. Small builder functions fill a Case, leaving the rest at its defaults, such as a
// 40 x 30 canvas and a solid pen one pixel wide; TableCases calls them with chosen edge values,
// while RandomCases converts figures from the shared random generator and adds ramps of its own.
// The fields a to f change meaning with op, so a new operation has to be considered in the text,
// the size and the conversion alike. Nothing is drawn here.
std::string Case::Text() const {
    std::ostringstream s;
    switch (op) {
        case Line: s << "MoveTo(" << a << ", " << b << ") LineTo(" << c << ", " << d << ")"; break;
        case Fill: s << "FillRect(left " << a << ", top " << b << ", right " << c << ", bottom " << d << ")"; break;
        case RoundRect: s << "RoundRect(" << a << ", " << b << ", " << c << ", " << d << ", " << e << ", " << f << ")"; break;
        case Pixel:
            s << "FillRect(" << e << ", " << f << ", " << e + 4 << ", " << f + 4 << ")";
            for (const auto& [x, y] : Probes(*this)) s << " GetPixel(" << x << ", " << y << ")";
            break;
        case Gradient:
            s << "Gradient(left " << a << ", top " << b << ", right " << c << ", bottom " << d << ", "
              << (vertical ? "top to bottom" : "left to right") << ")";
            break;
    }
    if (op == Line || op == RoundRect)
        s << ", " << (penStyle == kInsideFrame ? "inside-frame" : "solid") << " pen " << penWidth << " wide";
    if (op == RoundRect) s << (hollow ? ", hollow brush" : ", solid brush");
    s << ", canvas " << width << " x " << height;
    // The first box is told by its address, so r has to be a reference; a copy would match no
    // element and each box would be introduced by a plus sign.
    for (const Box& r : clip)
        s << (&r == &clip.front() ? ", clip " : " + ") << "(" << r.left << ", " << r.top << ")-(" << r.right << ", "
          << r.bottom << ")";
    for (const Box& r : holes) s << " - (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
    return s.str();
}

// Adds the spans between the two points, twice the pen width and 4 for each clip box or hole. A
// line from (20, 15) to (24, 16) with a pen 1 wide has size 4 + 1 + 2 = 7. Corner sizes count only
// for rounded rectangles, since a Pixel case uses e and f as a position.
long long Case::Size() const {
    const auto abs = [](long long v) { return v < 0 ? -v : v; };
    long long size = abs(c - a) + abs(d - b) + 2 * penWidth + std::int64_t(clip.size() + holes.size()) * 4;
    if (op == RoundRect) size += abs(e) + abs(f);
    return size;
}

// Pairs each x with each y, so (39, 29) and (40, 29) give (39, 29), (40, 29) and the same two
// again; repeats are kept, which holds the count at four.
std::vector<std::pair<int, int>> Probes(const Case& c) { return {{c.a, c.b}, {c.c, c.b}, {c.a, c.d}, {c.c, c.d}}; }

// Boxes are half-open, and a hole wins over any clip box that covers the same pixel. With an empty
// clip list the answer is false everywhere, although such a Case has no clip region at all, so a
// caller must check for that first.
bool InClip(const Case& c, int x, int y) {
    const auto in = [&](const Box& b) { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; };
    return std::any_of(c.clip.begin(), c.clip.end(), in) && std::none_of(c.holes.begin(), c.holes.end(), in);
}

namespace {

Case Line(const char* group, int x0, int y0, int x1, int y1, int width) {
    Case c;
    c.op = Case::Line;
    c.group = group;
    c.a = x0, c.b = y0, c.c = x1, c.d = y1;
    c.penWidth = width;
    return c;
}

Case Fill(const char* group, int left, int top, int right, int bottom) {
    Case c;
    c.op = Case::Fill;
    c.group = group;
    c.a = left, c.b = top, c.c = right, c.d = bottom;
    return c;
}

Case Round(const char* group, int left, int top, int right, int bottom, int ew, int eh, int style, int width,
           bool hollow) {
    Case c;
    c.op = Case::RoundRect;
    c.group = group;
    c.a = left, c.b = top, c.c = right, c.d = bottom, c.e = ew, c.f = eh;
    c.penStyle = style;
    c.penWidth = width;
    c.hollow = hollow;
    return c;
}

Case Pixel(const char* group, int x0, int y0, int x1, int y1, std::vector<Box> clip) {
    Case c;
    c.op = Case::Pixel;
    c.group = group;
    c.a = x0, c.b = y0, c.c = x1, c.d = y1, c.e = 10, c.f = 10;
    c.clip = std::move(clip);
    return c;
}

Case Ramp(const char* group, int left, int top, int right, int bottom, bool vertical, int width = 40,
          int height = 30) {
    Case c;
    c.op = Case::Gradient;
    c.group = group;
    c.a = left, c.b = top, c.c = right, c.d = bottom;
    c.vertical = vertical;
    c.width = width, c.height = height;
    return c;
}

}  // namespace

std::vector<Case> TableCases() {
    std::vector<Case> cases;
    // Lines from the middle in every direction: all octants, the axes, the
    // diagonals and the exact ties (a minor step of one half).
    const int steps[] = {-12, -9, -6, -4, -3, -2, -1, 0, 1, 2, 3, 4, 6, 9, 12};
    // 8 widths by 15 by 15 steps make 1800 lines, among them those with both steps 0, whose ends
    // coincide. The end points stay between (8, 3) and (32, 27), on the canvas.
    for (int width = 0; width <= 7; ++width)
        for (int dx : steps)
            for (int dy : steps) cases.push_back(Line("line, every direction", 20, 15, 20 + dx, 15 + dy, width));
    for (int width = 0; width <= 7; ++width) {
        // End points on the canvas's edges and corners.
        cases.push_back(Line("line, end points on edges", 0, 0, 39, 0, width));
        cases.push_back(Line("line, end points on edges", 0, 0, 0, 29, width));
        cases.push_back(Line("line, end points on edges", 39, 29, 0, 29, width));
        cases.push_back(Line("line, end points on edges", 0, 0, 39, 29, width));
        cases.push_back(Line("line, end points on edges", 39, 0, 0, 29, width));
        // LineTo leaves its end point unpainted, so a thin line to (39, 29) stops short of the
        // corner pixel, while this one, ending one past the canvas, paints it.
        cases.push_back(Line("line, end points on edges", 0, 0, 40, 30, width));
        cases.push_back(Line("line, end points on edges", 40, 15, 0, 15, width));
        // Outside and negative.
        cases.push_back(Line("line, outside and negative", -10, -5, 50, 35, width));
        cases.push_back(Line("line, outside and negative", -20, 5, -1, 5, width));
        cases.push_back(Line("line, outside and negative", -5, -5, 10, 10, width));
        cases.push_back(Line("line, outside and negative", 45, 10, 30, 20, width));
        // At column 0 this line is exactly halfway between rows 15 and 16, as 15 + 1000 / 2000 =
        // 15.5, so clipping at the canvas edge must keep the line's true slope and rounding. The
        // next line has the same tie at row 0, between columns 12 and 13.
        cases.push_back(Line("line, outside and negative", -1000, 15, 1000, 16, width));
        cases.push_back(Line("line, outside and negative", 12, -3000, 13, 3000, width));
        cases.push_back(Line("line, outside and negative", -3, -2, -40, -20, width));
    }

    cases.push_back(Fill("FillRect", 3, 4, 9, 8));
    cases.push_back(Fill("FillRect", 5, 5, 6, 6));
    cases.push_back(Fill("FillRect, empty", 5, 4, 5, 9));
    cases.push_back(Fill("FillRect, empty", 2, 7, 12, 7));
    cases.push_back(Fill("FillRect, empty", 5, 5, 5, 5));
    cases.push_back(Fill("FillRect, inverted", 9, 4, 3, 8));
    cases.push_back(Fill("FillRect, inverted", 3, 8, 9, 4));
    cases.push_back(Fill("FillRect, inverted", 9, 8, 3, 4));
    cases.push_back(Fill("FillRect, inverted", 6, 4, 5, 8));
    cases.push_back(Fill("FillRect, inverted", 3, 5, 9, 4));
    cases.push_back(Fill("FillRect, inverted", 45, 35, -5, -5));
    cases.push_back(Fill("FillRect, inverted", 2, 3, -3, 7));
    cases.push_back(Fill("FillRect, partly outside", -5, -5, 4, 3));
    cases.push_back(Fill("FillRect, partly outside", 35, 25, 45, 40));
    cases.push_back(Fill("FillRect, partly outside", -10, 10, 50, 12));
    cases.push_back(Fill("FillRect, partly outside", -100, -100, 100, 100));
    cases.push_back(Fill("FillRect, wholly outside", 40, 0, 45, 30));
    cases.push_back(Fill("FillRect, wholly outside", -8, -8, 0, 0));

    // Ramps along either axis; across it the edges given either way round,
    // as FillRect takes them.  The smallest: one pixel, its bottom above it.
    cases.push_back(Ramp("Gradient, cross edges swapped", 0, 0, 1, -1, false, 1, 1));
    cases.push_back(Ramp("Gradient, cross edges swapped", 0, 0, -1, 1, true, 1, 1));
    for (bool vertical : {false, true}) {
        // near and far run along the ramp and the other two across it. The first call below gives
        // left 3, top 4, right 27, bottom 9 when horizontal, and left 4, top 3, right 9, bottom 27
        // when vertical.
        const auto ramp = [&](const char* group, int near, int far, int crossFrom, int crossTo) {
            cases.push_back(vertical ? Ramp(group, crossFrom, near, crossTo, far, true)
                                     : Ramp(group, near, crossFrom, far, crossTo, false));
        };
        ramp("Gradient", 3, 27, 4, 9);
        ramp("Gradient", 5, 6, 2, 20);
        ramp("Gradient, empty", 5, 5, 2, 20);
        // Reversed ends along the ramp belong to the empty group, unlike reversed edges across it.
        ramp("Gradient, empty", 9, 3, 2, 20);
        ramp("Gradient, empty", 3, 27, 7, 7);
        ramp("Gradient, cross edges swapped", 3, 27, 9, 4);
        ramp("Gradient, cross edges swapped", 3, 27, 5, 4);
        ramp("Gradient, cross edges swapped", 3, 27, 0, -1);
        ramp("Gradient, cross edges swapped", -8, 45, 35, -5);
        ramp("Gradient, partly outside", -20, 12, -5, 8);
        ramp("Gradient, partly outside", 25, 60, 20, 45);
        ramp("Gradient, wholly outside", 45, 60, 2, 9);
        ramp("Gradient, wholly outside", 3, 27, -9, -2);
        ramp("Gradient, wholly outside", 3, 27, -2, -9);
    }

    // Rounded rectangles from 1 x 1 boxes up, corners from none to larger
    // than the box.
    const int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
    struct Pen {
        int style, width;
    };
    const Pen pens[] = {{kSolid, 1}, {kSolid, 2}, {kSolid, 3}, {kSolid, 5}, {kInsideFrame, 1}, {kInsideFrame, 3}};
    for (int w : sizes)
        for (int h : sizes) {
            // Repeats, such as {2, 2} and {w, h} for a 2 x 2 box, do no harm. Together the loops
            // make 121 boxes x 14 corners x 6 pens x 2 brushes = 20328 cases.
            const std::pair<int, int> corners[] = {{0, 0}, {2, 2}, {3, 3}, {4, 4},     {5, 5},     {6, 6},
                                                   {8, 8}, {w, h}, {w - 1, h - 1}, {w + 5, h + 5}, {w, 3}, {3, h},
                                                   {w, 2}, {4, h}};
            for (auto [ew, eh] : corners)
                for (const Pen& p : pens)
                    for (bool hollow : {true, false})
                        cases.push_back(Round("RoundRect, sizes and corners", 8, 6, 8 + w, 6 + h, ew, eh, p.style,
                                              p.width, hollow));
        }
    for (int width = 1; width <= 5; ++width)
        for (int style : {kSolid, kInsideFrame}) {
            // Reaches to (390, 47), so it needs a larger canvas than the default 40 x 30.
            Case frame = Round("RoundRect, the editor's frame", 10, 1, 390, 47, 3, 3, style, width, true);
            frame.width = 400;
            frame.height = 50;
            cases.push_back(frame);
            cases.push_back(Round("RoundRect, inverted and outside", 30, 20, 6, 4, 7, 7, style, width, false));
            cases.push_back(Round("RoundRect, inverted and outside", -6, -4, 20, 15, 9, 9, style, width, false));
            cases.push_back(Round("RoundRect, inverted and outside", 30, 20, 50, 40, 9, 9, style, width, true));
            cases.push_back(Round("RoundRect, inverted and outside", 5, 5, 30, 22, -6, -6, style, width, true));
        }

    // Read-back inside and outside the canvas and the clip.
    const std::vector<Box> none, holed{{0, 0, 40, 12}, {0, 12, 8, 30}, {16, 12, 40, 30}};
    // holed leaves out columns 8 to 15 from row 12 down. The box filled at (10, 10) therefore has
    // rows 10 and 11 inside the clip and rows 12 and 13 in the gap.
    for (const auto& clip : {none, holed}) {
        cases.push_back(Pixel("GetPixel", 11, 11, 0, 0, clip));
        cases.push_back(Pixel("GetPixel", 39, 29, 40, 29, clip));
        cases.push_back(Pixel("GetPixel", -1, 0, 0, -1, clip));
        cases.push_back(Pixel("GetPixel", 10, 13, 13, 14, clip));
        cases.push_back(Pixel("GetPixel", 100000, 5, 5, -100000, clip));
    }
    // Clipping: each primitive through a clip of several pieces.
    for (int width : {1, 3}) {
        // Drawn thin, the line passes the gap's corner: at column 15 it is at 2 + 19 * 25 / 48 =
        // 11.9, which rounds to row 12, so pixel (15, 12) alone falls in the gap.
        Case line = Line("clipping", -4, 2, 44, 27, width);
        line.clip = holed;
        cases.push_back(line);
        Case fill = Fill("clipping", 2, 2, 38, 28);
        fill.clip = holed;
        cases.push_back(fill);
        Case round = Round("clipping", 3, 3, 37, 27, 12, 9, kSolid, width, false);
        round.clip = holed;
        cases.push_back(round);
    }
    // Ramps through the clip, their cross edges either way round.
    for (const Box& r : {Box{-3, 2, 38, 27}, Box{-3, 27, 38, 2}}) {
        Case across = Ramp("clipping", r.left, r.top, r.right, r.bottom, false);
        Case down = Ramp("clipping", r.top, r.left, r.bottom, r.right, true);
        across.clip = down.clip = holed;
        cases.push_back(across);
        cases.push_back(down);
    }
    return cases;
}

namespace {

// A random figure as a case: drawn with device (0, 0) at the canvas's
// corner, so its coordinates move by the figure's origin; on plain paper
// with the fixed pen and brush colours, which the report draws as symbols;
// and with a solid pen where the figure's style is neither solid nor inside
// frame, as the kit draws every such style solid.  A block copy needs a
// second canvas: those figures are the reference test's alone.
std::optional<Case> FromFigure(const Figure& figure) {
    Case c;
    switch (figure.op) {
        case Figure::Op::Line: c.op = Case::Line; break;
        case Figure::Op::Fill: c.op = Case::Fill; break;
        case Figure::Op::RoundRect: c.op = Case::RoundRect; break;
        case Figure::Op::GetPixel: c.op = Case::Pixel; break;
        case Figure::Op::BitBlt:
        case Figure::Op::BitBltSelf: return std::nullopt;
    }
    c.group = "random";
    c.width = figure.width, c.height = figure.height;
    const int x = figure.origin.x, y = figure.origin.y;
    // Only the coordinates move by the origin; the clip pieces below are copied as they stand.
    // With figure.a at -5 and an origin x of 3, c.a becomes -2.
    c.a = int(figure.a) + x, c.b = int(figure.b) + y, c.c = int(figure.c) + x, c.d = int(figure.d) + y;
    // For a rounded rectangle e and f are corner sizes, which moving the figure must not change;
    // for a Pixel case they are a position and move with the rest.
    if (c.op == Case::RoundRect) c.e = int(figure.e), c.f = int(figure.f);
    if (c.op == Case::Pixel) c.e = int(figure.e) + x, c.f = int(figure.f) + y;
    // A clip covering the whole canvas is left as an empty list, which in a Case means no clip
    // region.
    if (!figure.clip.IsWholeCanvas(figure.width, figure.height)) {
        for (const kit::PixelRect& r : figure.clip.added) c.clip.push_back({r.left, r.top, r.right, r.bottom});
        for (const kit::PixelRect& r : figure.clip.taken) c.holes.push_back({r.left, r.top, r.right, r.bottom});
    }
    c.penStyle = figure.penStyle == kInsideFrame ? kInsideFrame : kSolid;
    c.penWidth = int(figure.penWidth);
    c.hollow = c.op == Case::RoundRect && figure.hollow;
    return c;
}

}  // namespace

// The result holds count cases, figures first: for a count of 12, 10 figures are followed by 12 /
// 5 = 2 ramps.
std::vector<Case> RandomCases(std::uint64_t seed, int count) {
    // A fifth are ramps, which only this program draws, the rest figures.
    const int ramps = count / 5;
    std::vector<Case> cases;
    // n numbers the figures tried, not the cases kept, so a skipped block copy just moves on to
    // the next figure instead of shortening the list.
    for (std::uint64_t n = 0; int(cases.size()) < count - ramps; ++n)
        if (std::optional<Case> c = FromFigure(RandomFigure(seed, n))) cases.push_back(std::move(*c));
    std::mt19937_64 rng(seed);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < ramps; ++i) {
        Case c = Ramp("random", pick(-10, 50), pick(-10, 40), pick(-10, 50), pick(-10, 40), pick(0, 1) == 0);
        // One ramp in four, on average, gets a clip of one to three boxes, which may have no width
        // or height and so hold no pixel; the others are left without a clip region.
        if (pick(0, 3) == 0)
            for (int n = pick(1, 3); n > 0; --n) {
                const int l = pick(-5, 40), t = pick(-5, 30);
                c.clip.push_back({l, t, l + pick(0, 30), t + pick(0, 25)});
            }
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace gdi_diff
