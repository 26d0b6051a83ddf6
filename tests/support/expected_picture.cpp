/*
 * Paints the picture the editor should show into a surface, then compares such a surface with a
 * real one. Both builders paint in layers, and a later layer overwrites an earlier one: markers,
 * focus cue, then the bar with its frame. Pixels that cannot be predicted are either copied from
 * the actual picture, so that they match by construction, or set to kUnchecked, which the
 * comparison skips.
 */
#include "tests/support/expected_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/base/arith.h"
#include "toolkit/base/dpi.h"

kit::Surface BuildExpected(const ExpectedEditor& e, const kit::Surface* actual) {
    constexpr kit::Colour black = 0;
    constexpr kit::Colour grey = 200 + 200 * 256 + 200 * 65536;
    const int w = e.width;
    const int h = e.height;
    const int third = h / 3;
    // The division drops the remainder, so the strip gets the smaller share: height 70 gives third
    // 23 and s 47.
    const int s = h - third;  // first row of the marker strip
    kit::Surface pic(w, h, e.background);
    // Clips to the picture, since a marker or cue near an edge reaches past it: column 2 starts
    // its marker at x -2.
    const auto put = [&](int x, int y, kit::Colour c) {
        if (x >= 0 && y >= 0 && x < w && y < h) pic.At(x, y) = c;
    };

    // Where markers overlap, the later one wins, except under its '.' cells, which let the earlier
    // one show through.
    for (const ExpectedMarker& m : e.markers) {
        const int x0 = kit::nInt(m.column) - 4;
        for (int row = 0; row < 14; ++row)
            for (int col = 0; col < 9; ++col) {
                const char mark = kMarkerMap[row][col];
                if (mark == '.') continue;
                put(x0 + col, s + 1 + row, mark == '#' ? black : mark == 'g' ? grey : m.colour);
            }
    }
    if (e.focusCue) {
        const int x = kit::nInt(*e.focusCue);
        for (int col = x - 6; col <= x + 6; col += 2) {
            put(col, s, black);
            put(col, s + 15, black);
        }
        // Starts two rows down because the corner dots on row s are already there.
        for (int row = s + 2; row < s + 15; row += 2) {
            put(x - 6, row, black);
            put(x + 6, row, black);
        }
    }
    // Gradient inside the frame: rows 2 to S-2, columns 11 to W-12.
    for (int y = 2; y <= s - 2; ++y)
        for (int x = 11; x <= w - 12; ++x) {
            // With neither a gradient nor an actual pixel at this place, the background stays.
            if (e.gradient) put(x, y, e.gradient(x));
            else if (actual && x < actual->Width() && y < actual->Height()) put(x, y, actual->At(x, y));
        }
    // Frame: columns 10 and W-11 on rows 2 to S-2, rows 1 and S-1 on
    // columns 11 to W-12; the four corner pixels stay background.
    for (int y = 2; y <= s - 2; ++y) {
        put(10, y, black);
        put(w - 11, y, black);
    }
    for (int x = 11; x <= w - 12; ++x) {
        put(x, 1, black);
        put(x, s - 1, black);
    }
    return pic;
}

kit::Surface BuildExpectedAtDpi(const ExpectedEditor& e, int dpi) {
    constexpr kit::Colour black = 0;
    constexpr kit::Colour grey = 200 + 200 * 256 + 200 * 65536;
    const auto S = [dpi](int v) { return kit::MulDiv(v, dpi, 96); };
    // At least 1, as the cue loops below step by 2 * t and would never end with 0.
    const int t = std::max(1, S(1));
    const int w = S(e.width);
    const int h = S(e.height);
    // The split is made before scaling: height 71 at 192 dpi gives S(48) = 96, where splitting the
    // scaled 142 would give 95.
    const int strip = S(e.height - e.height / 3);
    kit::Surface pic(w, h, e.background);
    const auto box = [&](int left, int top, int right, int bottom, kit::Colour c) {  // half-open
        for (int y = std::max(top, 0); y < std::min(bottom, h); ++y)
            for (int x = std::max(left, 0); x < std::min(right, w); ++x) pic.At(x, y) = c;
    };
    for (const ExpectedMarker& m : e.markers) {
        // Whole column first, then scaled, so a fractional column moves in steps of a scaled
        // pixel.
        const int c = S(kit::nInt(m.column));
        const int a = S(4);
        const int top = strip + S(5), bottom = strip + S(14) + t;
        // At 192 dpi this is 8 rows, strip + 2 to strip + 9, ending right above the box at strip +
        // 10.
        for (int j = 0; j < S(5) - S(1); ++j) {
            box(c - j, strip + S(1) + j, c - j + t, strip + S(1) + j + 1, black);
            box(c + j, strip + S(1) + j, c + j + t, strip + S(1) + j + 1, black);
        }
        // Three nested fills, each leaving a ring t wide of the one before.
        box(c - a, top, c + a + t, bottom, black);
        box(c - a + t, top + t, c + a, bottom - t, grey);
        box(c - a + 2 * t, top + 2 * t, c + a - t, bottom - 2 * t, m.colour);
    }
    if (e.focusCue) {
        // Dots and gaps a line wide, a line off the marker's box.
        const int c = S(kit::nInt(*e.focusCue)), a = S(4);
        // One t for the dot and one for the gap: at 192 dpi the box starts at c - 8 and the left
        // dots cover c - 12 and c - 11.
        const int left = c - a - 2 * t, right = c + a + 2 * t;
        const int top = strip + S(1) - t, bottom = strip + S(14) + t;
        for (int col = left; col <= right; col += 2 * t) {
            box(col, top, col + t, top + t, black);
            box(col, bottom, col + t, bottom + t, black);
        }
        for (int row = top + 2 * t; row < bottom; row += 2 * t) {
            box(left, row, left + t, row + t, black);
            box(right, row, right + t, row + t, black);
        }
    }
    const int left = S(10), right = w - S(10), top = S(1);
    // Filled solid; the loop below overwrites the inside and leaves the ring.
    box(left, top, right, strip, black);
    for (int y = top + t; y < strip - t; ++y)
        for (int x = left + t; x < right - t; ++x) pic.At(x, y) = e.gradient ? e.gradient(x) : kUnchecked;
    // Comes last so that the marks cover both ring and gradient.
    const int corner = S(3);
    box(left, top, left + corner, top + corner, kUnchecked);
    box(right - corner, top, right, top + corner, kUnchecked);
    box(left, strip - corner, left + corner, strip, kUnchecked);
    box(right - corner, strip - corner, right, strip, kUnchecked);
    return pic;
}

std::string ComparePictures(const kit::Surface& expected, const kit::Surface& actual) {
    // Must come first, because the loops read both surfaces within the expected size.
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return "sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            if (expected.At(x, y) == actual.At(x, y) || expected.At(x, y) == kUnchecked) continue;
            // Counting goes on after the eighth difference, so the total is complete while the
            // listing stays short.
            if (++differing <= 8) {
                char line[96];
                std::snprintf(line, sizeof line, "  (%d, %d): expected %06X, got %06X\n", x, y, expected.At(x, y),
                              actual.At(x, y));
                first += line;
            }
        }
    if (!differing) return {};
    return std::to_string(differing) + " pixels differ:\n" + first;
}
