// The editor's picture, pixel by pixel, against the drawing rules.
#include <gtest/gtest.h>

#include "ramp/ramplet.h"
#include "tests/ramp/painted_editor.h"
#include "tests/support/expected_picture.h"
#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

constexpr Colour kBackground = 0xC0C0C0;
constexpr Colour kWhite = 0xFFFFFF;

// The default black-to-white bar: 377 steps over columns 11 to 388, each
// step adding 255 * 256 / 377 = 173 to an 8-bit fixed-point grey; the last
// column repeats the step before it.
Colour DefaultGrey(int column) {
    const int step = std::min(column - 11, 376);
    const Colour level = static_cast<Colour>(step * 173 / 256);
    return level * 0x010101u;
}

class PaintTest : public PaintedEditor {
protected:
    void SetUp() override {
        PaintedEditor::SetUp();
        Open(kBackground, kDefaultDpi);
    }
};

TEST_F(PaintTest, DefaultPictureMatchesTheRules) {
    const ExpectedEditor expected{.width = 400, .height = 70, .background = kBackground,
                                  .gradient = DefaultGrey, .markers = {{10, 0x000000}, {388, kWhite}}};
    const std::string diff = ComparePictures(BuildExpected(expected), Shown());
    EXPECT_TRUE(diff.empty()) << diff;

    // Hand-checked facts of the same picture.
    const Surface shown = Shown();
    EXPECT_EQ(shown.At(11, 20), 0u);
    EXPECT_EQ(shown.At(124, 20), nRGB(76, 76, 76));
    EXPECT_EQ(shown.At(388, 20), nRGB(254, 254, 254));
    EXPECT_EQ(shown.At(10, 1), kBackground);   // rounded corner
    EXPECT_EQ(shown.At(389, 46), kBackground);
    EXPECT_EQ(shown.At(10, 55), 0u);           // black marker's fill
    EXPECT_EQ(shown.At(388, 55), kWhite);      // white marker's fill
    EXPECT_EQ(shown.At(388, 62), kBackground);
}

TEST_F(PaintTest, EveryBoundaryHasAMarkerDrawnLeftToRight) {
    // Four stops, five markers; the boundaries at 10 + 378 * cumulative
    // fraction, the last two close enough to overlap.
    SetStops({{0.25, 0x0000FF, 0x00FF00}, {0.5, 0x00FF00, 0xFF0000}, {0.24, 0xFF0000, 0x00FFFF},
              {0.01, 0x00FFFF, 0xFF00FF}});
    const ExpectedEditor expected{.width = 400, .height = 70, .background = kBackground,
                                  .markers = {{10, 0x0000FF},
                                              {104.5, 0x00FF00},
                                              {293.5, 0xFF0000},
                                              {10 + 378 * 0.99, 0x00FFFF},
                                              {388, 0xFF00FF}}};
    const Surface shown = Shown();
    const std::string diff = ComparePictures(BuildExpected(expected, &shown), shown);
    EXPECT_TRUE(diff.empty()) << diff;
    // 104.5 is drawn on column 104; the later of two overlapping markers wins.
    EXPECT_EQ(shown.At(104, 55), 0x00FF00u);
    EXPECT_EQ(shown.At(383, 55), 0x00FFFFu);            // the earlier marker's fill
    EXPECT_EQ(shown.At(385, 55), nRGB(200, 200, 200));  // under the later one's inner frame
    EXPECT_EQ(shown.At(386, 55), 0xFF00FFu);
}

TEST_F(PaintTest, LowClientCutsTheMarkersOff) {
    TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 400, 30);
    ramp->aGradOut = ramp->BuildGradientArray();
    Pump();
    // nThird 10: the strip starts at row 20 and the boxes would reach row 34.
    const ExpectedEditor expected{.width = 400, .height = 30, .background = kBackground,
                                  .markers = {{10, 0}, {388, kWhite}}};
    const Surface shown = Shown();
    const std::string diff = ComparePictures(BuildExpected(expected, &shown), shown);
    EXPECT_TRUE(diff.empty()) << diff;
    EXPECT_EQ(shown.At(10, 29), 0u);  // the cut box's inside shows black
}

TEST_F(PaintTest, WidthChangeWithoutALayoutMovesTheBarButNotTheMarkers) {
    SetStops({{0.5, 0, 0x0000FF}, {0.5, 0x0000FF, kWhite}});
    TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 600, 70);
    Pump();
    const Surface shown = Shown();
    // The frame follows the new width at once.
    EXPECT_EQ(shown.At(589, 20), 0u);
    EXPECT_NE(shown.At(389, 20), 0u);  // no frame at the old edge
    // The bands spread over the new bar: the second starts at column 11 + 289.
    EXPECT_EQ(shown.At(300, 20), 0x0000FFu);
    // The markers stay where the last layout put them: 10, 199 and 388.
    EXPECT_EQ(shown.At(199, 55), 0x0000FFu);
    EXPECT_EQ(shown.At(388, 55), kWhite);
    EXPECT_EQ(shown.At(588, 55), kBackground);
}

TEST_F(PaintTest, PaintingChangesNothingAndReleasesEverything) {
    SetStops({{0.3, 0, 0x808080}, {0.7, 0x808080, kWhite}});
    const GdiCounts before = GdiCounts::Now();
    const std::vector<double> columns{ramp->aInks[0]->nColStart, ramp->aInks[0]->nColEnd, ramp->aInks[1]->nColEnd};
    const draw::SegmentArray segments = ramp->aGradOut;
    for (int i = 0; i < 3; ++i) {
        ramp->Refresh();
        Pump();
    }
    EXPECT_EQ(GdiCounts::Now(), before);
    EXPECT_EQ(ramp->aGradOut, segments);
    EXPECT_EQ((std::vector<double>{ramp->aInks[0]->nColStart, ramp->aInks[0]->nColEnd, ramp->aInks[1]->nColEnd}),
              columns);
}

TEST_F(PaintTest, EraseRequestAloneChangesNoPixel) {
    const Surface before = Shown();
    const Handle dc = TheWindowSystem().GetDC(ramp->hWnd);
    const Result answer = TheWindowSystem().SendMessage(ramp->hWnd, WM_ERASEBKGND, dc, 0);
    TheWindowSystem().ReleaseDC(ramp->hWnd, dc);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, 0);
    EXPECT_TRUE(ComparePictures(before, Shown()).empty());
}

TEST_F(PaintTest, BackgroundIsTheParentsBrush) {
    main->oBrush = std::make_shared<TBrush>(0x336699);
    ramp->Refresh();
    Pump();
    const Surface shown = Shown();
    EXPECT_EQ(shown.At(0, 0), 0x336699u);
    EXPECT_EQ(shown.At(399, 69), 0x336699u);
    EXPECT_EQ(shown.At(200, 47), 0x336699u);
}

}  // namespace
