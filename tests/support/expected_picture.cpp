#include "tests/support/expected_picture.h"

#include <cstdio>

#include "toolkit/base/arith.h"

kit::Surface BuildExpected(const ExpectedEditor& e, const kit::Surface* actual) {
    constexpr kit::Colour black = 0;
    constexpr kit::Colour grey = 200 + 200 * 256 + 200 * 65536;
    const int w = e.width;
    const int h = e.height;
    const int third = h / 3;
    const int s = h - third;  // first row of the marker strip
    kit::Surface pic(w, h, e.background);
    const auto put = [&](int x, int y, kit::Colour c) {
        if (x >= 0 && y >= 0 && x < w && y < h) pic.At(x, y) = c;
    };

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
        for (int row = s + 2; row < s + 15; row += 2) {
            put(x - 6, row, black);
            put(x + 6, row, black);
        }
    }
    // Gradient inside the frame: rows 2 to S-2, columns 11 to W-12.
    for (int y = 2; y <= s - 2; ++y)
        for (int x = 11; x <= w - 12; ++x) {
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

std::string ComparePictures(const kit::Surface& expected, const kit::Surface& actual) {
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
        return "sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            if (expected.At(x, y) == actual.At(x, y)) continue;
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
