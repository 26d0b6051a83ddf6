// Multi-segment fills: where each band lands along the axis, and what the
// fill covers across it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "draw/gradient_fill.h"
#include "tests/support/gdi_canvas.h"
#include "toolkit/gdi/api.h"
#include "toolkit/gdi/object_kind.h"

namespace draw {
namespace {

using kit::Colour;
using kit::test::Canvas;
using kit::test::kPaper;

// Flat bands (start = end) in colours that name them, so a row of pixels
// reads as a row of band letters.
constexpr Colour kBand[] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0};
// Paints rows of flat, lettered bands and reads them back as text, so that a wrong boundary shows
// as a shifted letter. Band makes a segment whose start and end colours are equal, for the letters
// A to D that kBand has colours for; ReadRow turns pixels back into those letters, and Strip
// writes the expected row from column runs. The table drives the layout along the axis. The tests
// after it cover the ramp within a band, the extent across the axis, swapped and extreme edges,
// and live brushes.
Segment Band(char name, double fraction) {
    const Colour c = kBand[name - 'A'];
    return {fraction, c, c};
}

std::string ReadRow(const Canvas& canvas, int y) {
    std::string row;
    for (int x = 0; x < canvas.width(); ++x) {
        // Stays for a colour that is neither paper nor a band, so an unexpected mixture cannot
        // pass for one of them.
        char ch = '?';
        if (canvas.At(x, y) == kPaper) ch = '.';
        for (int k = 0; k < 4; ++k)
            if (canvas.At(x, y) == kBand[k]) ch = static_cast<char>('A' + k);
        row += ch;
    }
    return row;
}

struct Run {
    char band;
    int from, to;  // inclusive columns
};

// Columns without a run stay paper, and a later run overwrites an earlier one. Columns are not
// checked against the width, so a run must end at width - 1 or before.
std::string Strip(int width, std::initializer_list<Run> runs) {
    std::string row(width, '.');
    for (const Run& r : runs)
        for (int x = r.from; x <= r.to; ++x) row[x] = r.band;
    return row;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct BandCase {
    const char* name;
    double left, right;
    SegmentArray segments;
    std::string expected;  // row 0 of a 110-column canvas
};

// What a test listing and a failure show of a case: its name and numbers,
// the same in every build, not the bytes of the struct.
void PrintTo(const BandCase& c, std::ostream* out) {
    *out << c.name << ": left " << c.left << ", right " << c.right << ", bands";
    if (c.segments.empty()) *out << " none";
    for (const Segment& s : c.segments) {
        char name = '?';
        // The letter is recovered from the colours; a segment with different start and end colours
        // prints as a question mark.
        for (int k = 0; k < 4; ++k)
            if (s.start == kBand[k] && s.end == kBand[k]) name = static_cast<char>('A' + k);
        *out << " " << name << " " << s.fraction;
    }
}

class BandLayout : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandLayout, PaintsTheseColumns) {
    const BandCase& c = GetParam();
    Canvas canvas(110, 2);
    // The edges go in as top, left, bottom, right, and false lays the bands out from left to
    // right.
    GradientFill(canvas.dc(), 0, c.left, 1, c.right, c.segments, false);
    EXPECT_EQ(ReadRow(canvas, 0), c.expected);
    EXPECT_EQ(ReadRow(canvas, 1), std::string(110, '.'));  // bottom row excluded
}

// Fractions are taken of right - left + 1 columns, 100 for 0 to 99, and a band ends one column
// before the next begins. In OnePixelBandPaintsNothing, B would run from 25 to 25, which is too
// short for a step, and C starts at 26. In the sub-pixel case C starts at 25.5, cut to 25, so no
// gap shows. The last entry runs on to the far edge whatever its fraction. Bands paint in order:
// after -0.1, C starts at 40 and covers A's columns 40 to 49. Infinities that cancel give NaN,
// which reads as column 0, not as the near edge 20.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandLayout,
    ::testing::Values(
        BandCase{"Empty", 0, 99, {}, Strip(110, {})},
        BandCase{"OneEntryCoversAllWhateverItsFraction", 0, 99, {Band('A', 0.3)}, Strip(110, {{'A', 0, 99}})},
        BandCase{"QuarterAndRest", 0, 99, {Band('A', 0.25), Band('B', 0.75)},
                 Strip(110, {{'A', 0, 24}, {'B', 25, 99}})},
        BandCase{"Thirds", 0, 99, {Band('A', 1.0 / 3), Band('B', 1.0 / 3), Band('C', 1.0 / 3)},
                 Strip(110, {{'A', 0, 32}, {'B', 33, 65}, {'C', 66, 99}})},
        BandCase{"UnderOneStretchesTheLast", 0, 99, {Band('A', 0.2), Band('B', 0.2)},
                 Strip(110, {{'A', 0, 19}, {'B', 20, 99}})},
        BandCase{"OverOneCutsAndDropsTheRest", 0, 99, {Band('A', 0.6), Band('B', 0.6), Band('C', 0.3)},
                 Strip(110, {{'A', 0, 59}, {'B', 60, 99}})},
        BandCase{"OnePixelBandPaintsNothing", 0, 99, {Band('A', 0.25), Band('B', 0.01), Band('C', 0.74)},
                 Strip(110, {{'A', 0, 24}, {'C', 26, 99}})},
        BandCase{"SubPixelBandLeavesItsPixelToTheNext", 0, 99,
                 {Band('A', 0.25), Band('B', 0.005), Band('C', 0.745)},
                 Strip(110, {{'A', 0, 24}, {'C', 25, 99}})},
        BandCase{"ZeroFraction", 0, 99, {Band('A', 0.25), Band('B', 0), Band('C', 0.75)},
                 Strip(110, {{'A', 0, 24}, {'C', 25, 99}})},
        BandCase{"NaNFractionActsAsZero", 0, 99, {Band('A', 0.25), Band('B', kNaN), Band('C', 0.75)},
                 Strip(110, {{'A', 0, 24}, {'C', 25, 99}})},
        BandCase{"NegativeFractionStepsBackIntoThePreviousBand", 0, 99,
                 {Band('A', 0.5), Band('B', -0.1), Band('C', 0.6)},
                 Strip(110, {{'A', 0, 39}, {'C', 40, 99}})},
        BandCase{"NegativeFirstFractionStartsBeforeTheNearEdge", 10, 109, {Band('A', -0.1), Band('B', 1)},
                 Strip(110, {{'B', 0, 109}})},
        BandCase{"InfiniteFractionTakesEverything", 0, 99, {Band('A', kInf), Band('B', 0.5)},
                 Strip(110, {{'A', 0, 99}})},
        BandCase{"MinusInfiniteFractionSendsTheNextBandToTheDeviceStart", 20, 99, {Band('A', -kInf), Band('B', 1)},
                 Strip(110, {{'B', 0, 99}})},
        BandCase{"InfinitiesCancelling", 20, 99, {Band('A', -kInf), Band('B', kInf), Band('C', 1)},
                 Strip(110, {{'C', 0, 99}})},
        BandCase{"FarBeforeNearPaintsNothing", 99, 0, {Band('A', 0.5), Band('B', 0.5)}, Strip(110, {})},
        BandCase{"FarBeforeNearOneEntry", 99, 0, {Band('A', 1)}, Strip(110, {})},
        BandCase{"FractionalEdgesCarry", 0.5, 99.7, {Band('A', 0.5), Band('B', 0.5)},
                 Strip(110, {{'A', 0, 49}, {'B', 50, 99}})}),
    [](const auto& info) { return std::string(info.param.name); });

// The increment is 255 * 256 / 49 = 1332 in 256ths of a level, with the fraction dropped. A ramp
// has n steps for n + 1 columns, so it stops short of its end colour: white is not reached even at
// column 49.
TEST(GradientFill, EachBandRampsOverItsOwnRange) {
    Canvas canvas(100, 1);
    // First band black to white over columns 0..49 (n = 49), second flat.
    GradientFill(canvas.dc(), 0, 0, 1, 99, {{0.5, 0x000000, 0xFFFFFF}, Band('B', 0.5)}, false);
    EXPECT_EQ(canvas.At(0, 0), 0x000000u);
    EXPECT_EQ(canvas.At(48, 0), 0xF9F9F9u);  // step 48: 48 * 1332 / 256 = 249
    EXPECT_EQ(canvas.At(49, 0), 0xF9F9F9u);  // the band's far edge repeats it
    EXPECT_EQ(canvas.At(50, 0), kBand[1]);
}

TEST(GradientFill, CrossAxisCoverage) {
    const SegmentArray one{Band('A', 1)};
    // The optional lets one helper also make the call without the last argument, which tests the
    // default orientation. The rectangle has top 1, left 2, bottom 4 and right 6, so the two
    // orientations differ in whether row 4 or column 6 is painted.
    auto picture = [&](std::optional<bool> vertical) {
        Canvas canvas(9, 7);
        if (vertical) GradientFill(canvas.dc(), 1, 2, 4, 6, one, *vertical);
        else GradientFill(canvas.dc(), 1, 2, 4, 6, one);
        return canvas.Picture(0, 0, 9, 7, kBand[0]);
    };
    // Horizontal: every column left..right, rows top..bottom-1.
    EXPECT_EQ(picture(false), (std::vector<std::string>{".........", "..#####..", "..#####..", "..#####..",
                                                        ".........", ".........", "........."}));
    // Vertical, also the default: every row top..bottom, columns left..right-1.
    const std::vector<std::string> vertical{".........", "..####...", "..####...", "..####...",
                                            "..####...", ".........", "........."};
    EXPECT_EQ(picture(true), vertical);
    EXPECT_EQ(picture(std::nullopt), vertical);
}

// Swapped cross edges paint as FillRect does, in both orientations.
TEST(GradientFill, SwappedCrossEdgesPaintAsFillRectDoes) {
    // Top 0 and bottom -1 are swapped. FillRect then covers the rows from bottom + 1 to top, here
    // row 0 alone, so the single pixel must turn black.
    Canvas pixel(1, 1);
    GradientFill(pixel.dc(), 0, 0, -1, 1, {{1, 0x000000, 0x000000}}, false);
    EXPECT_EQ(pixel.At(0, 0), 0x000000u);

    const SegmentArray two{Band('A', 0.5), Band('B', 0.5)};
    Canvas across(9, 7), down(9, 7);
    // Top 4 and bottom 1 give rows 2 to 4 by the same rule. Along the axis nothing is swapped:
    // columns 1 to 6 are six, so A takes 1 to 3 and B takes 4 to 6.
    GradientFill(across.dc(), 4, 1, 1, 6, two, false);  // rows 2..4
    EXPECT_EQ(across.Picture(0, 0, 9, 7, kBand[0]), (std::vector<std::string>{".........", ".........", ".###.....",
                                                                              ".###.....", ".###.....", ".........",
                                                                              "........."}));
    EXPECT_EQ(across.Picture(0, 0, 9, 7, kBand[1]), (std::vector<std::string>{".........", ".........", "....###..",
                                                                              "....###..", "....###..", ".........",
                                                                              "........."}));
    // The same with the axes exchanged: left 6 and right 2 give columns 3 to 6, and rows 1 to 6
    // split into 1 to 3 and 4 to 6.
    GradientFill(down.dc(), 1, 6, 6, 2, two, true);  // columns 3..6
    EXPECT_EQ(down.Picture(0, 0, 9, 7, kBand[0]), (std::vector<std::string>{".........", "...####..", "...####..",
                                                                            "...####..", ".........", ".........",
                                                                            "........."}));
    EXPECT_EQ(down.Picture(0, 0, 9, 7, kBand[1]), (std::vector<std::string>{".........", ".........", ".........",
                                                                            ".........", "...####..", "...####..",
                                                                            "...####.."}));
}

TEST(GradientFill, BitsAbove23AreIgnored) {
    Canvas plain(40, 1), marked(40, 1);
    GradientFill(plain.dc(), 0, 0, 1, 39, {{0.5, 0x123456, 0x654321}, {0.5, 0x00FF00, 0xFF0000}}, false);
    // Both ends of both ramps carry a different top byte. Comparing whole rows also catches a
    // stray bit that gets into the steps between the ends.
    GradientFill(marked.dc(), 0, 0, 1, 39, {{0.5, 0xFF123456, 0x01654321}, {0.5, 0xAB00FF00, 0x7FFF0000}}, false);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(plain.At(x, 0), marked.At(x, 0)) << x;
}

TEST(GradientFill, HugeRectanglesAreClippedAndLeaveNothingAlive) {
    // Counted before both orientations and compared once after them, so a brush left over from
    // either one shows.
    const int brushes = kit::LiveObjects(kit::GdiKind::Brush);
    const SegmentArray thirds{Band('A', 1.0 / 3), Band('B', 1.0 / 3), Band('C', 1.0 / 3)};
    for (bool vertical : {false, true}) {
        Canvas canvas(6, 4);
        // The outer bands collapse onto the saturated ends of the 32-bit
        // range; the middle one spans it, flat at its start colour.
        GradientFill(canvas.dc(), -1e12, -1e12, 1e12, 1e12, thirds, vertical);
        // 24 is the whole 6 x 4 canvas, so the outer bands leave no pixel in view.
        EXPECT_EQ(canvas.With(kBand[1]).size(), 24u) << vertical;
        // Beyond 16 bits: 65538 is not column or row 2.
        canvas.Fill(kPaper);
        // The low 16 bits of 65538 are 2, so a position that wrapped would paint from column and
        // row 2, in view on this canvas. The canvas was reset to paper just before, so a changed
        // pixel can come just from this call.
        GradientFill(canvas.dc(), 65538, 65538, 65541, 65541, thirds, vertical);
        EXPECT_TRUE(canvas.Changed().empty()) << vertical;
    }
    EXPECT_EQ(kit::LiveObjects(kit::GdiKind::Brush), brushes);
}

// Top and left are NaN and act as 0. With bottom 1 and right 3 that leaves row 0 and columns 0 to
// 3, the right edge included.
TEST(GradientFill, NaNEdgesReadAsZero) {
    Canvas canvas(6, 2);
    GradientFill(canvas.dc(), kNaN, kNaN, 1, 3, {Band('A', 1)}, false);
    EXPECT_EQ(canvas.Picture(0, 0, 6, 2, kBand[0]), (std::vector<std::string>{"####..", "......"}));
}

}  // namespace
}  // namespace draw
