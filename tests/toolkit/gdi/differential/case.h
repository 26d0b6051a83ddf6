// One drawing call for the differential test: what to draw, on what canvas,
// through what clip, and what came out.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gdi_diff {

// Colours as GDI's COLORREF: red in bits 0-7, green 8-15, blue 16-23.
inline constexpr std::uint32_t kPaper = 0x00D0E0F0;
inline constexpr std::uint32_t kPen = 0x00102030;
inline constexpr std::uint32_t kBrush = 0x00A0B0C0;

inline constexpr int kSolid = 0;        // PS_SOLID
inline constexpr int kInsideFrame = 6;  // PS_INSIDEFRAME

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
};

struct Case {
    enum Op { Line, Fill, RoundRect, Pixel, Gradient } op = Line;
    std::string group;  // what the case is about, for the report
    int width = 40, height = 30;  // the canvas
    std::vector<Box> clip;        // union of these boxes; none: no clip region
    std::vector<Box> holes;       // taken out of the clip
    // Line: from (a, b) to (c, d).  Fill: left a, top b, right c, bottom d.
    // RoundRect: the same box, corner ellipse e x f.  Pixel: probes at (a, b),
    // (c, b), (a, d) and (c, d) after a fill of the box (e, f)-(e + 4, f + 4).  Gradient:
    // a ramp from kPen to kBrush over the box, as the editor's drawing layer
    // paints it with one FillRect per step, top to bottom when `vertical`.
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    bool vertical = false;
    int penStyle = kSolid;
    int penWidth = 1;
    bool hollow = false;

    std::string Text() const;
    // How big the case is: the smallest failing one is reported.
    long long Size() const;
};

// What a case left: every pixel of the canvas, row by row, and the colours
// GetPixel gave.
struct Outcome {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> probes;
    bool operator==(const Outcome&) const = default;
};

Outcome DrawWithKit(const Case& c);
Outcome DrawWithGdi(const Case& c);
// Leaves other leftovers in the heap, so that a GDI result that depends on
// memory GDI never wrote differs from one run to the next.
void ScribbleOnTheHeap();

// The probes of a Pixel case, in the order of Outcome::probes.
std::vector<std::pair<int, int>> Probes(const Case& c);
bool InClip(const Case& c, int x, int y);

std::vector<Case> TableCases();
// The reference test's random figures that one canvas holds, and random
// ramps of the drawing layer.
std::vector<Case> RandomCases(std::uint64_t seed, int count);

}  // namespace gdi_diff
