// A left press in the strip away from the markers splits the stop under it;
// the new boundary takes the colour the bar shows at that column.
#include <gtest/gtest.h>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

class InsertStopTest : public RampFixture {
protected:
    // A fresh press at `col` in the strip with nothing hovered.
    void PressAway(int col) {
        Move(col, 55);
        ASSERT_EQ(ramp->oInkOver, nullptr) << col;
        Press(col, 55);
    }
};

TEST_F(InsertStopTest, SplittingTheInitialBarTakesTheGreyShownThere) {
    ASSERT_EQ(Shown(124, 20), nRGB(76, 76, 76)) << "the editor must paint its bar first";
    PressAway(124);
    const Colour grey = nRGB(76, 76, 76);
    EXPECT_TRUE(StopsAre({{0.3, kBlack, grey}, {0.7, grey, kWhite}}));
    EXPECT_DOUBLE_EQ(ramp->aInks[0]->nColEnd, 123.4);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_TRUE(Invariants());  // the screen DC was given back
    // The new marker shows the sampled grey.
    EXPECT_EQ(Shown(123, 57), grey);
}

TEST_F(InsertStopTest, TheStopContainingThePressIsSplitThere) {
    constexpr Colour a = 0x0000FF, b = 0x00FF00, c = 0xFF0000, d = 0x00FFFF;
    struct Case {
        const char* what;
        std::vector<Stop> stops;
        int col;
        std::vector<double> fractions;
        std::size_t split;  // 0-based index of the stop that was split
    };
    const Case cases[] = {
        {"first of three at 0.2", {{0.5, a, b}, {0.3, b, c}, {0.2, c, d}}, 86, {0.2, 0.3, 0.3, 0.2}, 0},
        {"middle of three at 0.4", {{0.2, a, b}, {0.5, b, c}, {0.3, c, d}}, 162, {0.2, 0.2, 0.3, 0.3}, 1},
        {"last of two at 0.75", {{0.5, a, b}, {0.5, b, c}}, 295, {0.5, 0.25, 0.25}, 1},
    };
    for (const Case& t : cases) {
        SetStops(t.stops);
        const Colour sampled = Shown(t.col, 20);
        PressAway(t.col);
        const std::vector<Stop> after = Stops();
        ASSERT_EQ(after.size(), t.stops.size() + 1) << t.what;
        for (std::size_t k = 0; k < after.size(); ++k)
            EXPECT_NEAR(std::get<0>(after[k]), t.fractions[k], 1e-12) << t.what << " #" << k + 1;
        const Colour endBefore = std::get<2>(t.stops[t.split]);
        EXPECT_EQ(std::get<1>(after[t.split]), std::get<1>(t.stops[t.split])) << t.what;
        EXPECT_EQ(std::get<2>(after[t.split]), sampled) << t.what;
        EXPECT_EQ(std::get<1>(after[t.split + 1]), sampled) << t.what;
        EXPECT_EQ(std::get<2>(after[t.split + 1]), endBefore) << t.what;
        EXPECT_TRUE(Invariants()) << t.what;
    }
}

TEST_F(InsertStopTest, SplittingTheLastStopKeepsTheRightEndsColour) {
    const Colour red = nRGB(255, 0, 0);
    platform.colourAnswers.push_back(red);
    Move(388, 55);
    DoubleClick(388, 55);
    ASSERT_EQ(Stops(), (std::vector<Stop>{{1, kBlack, red}}));
    const Colour sampled = Shown(124, 20);
    EXPECT_EQ(sampled, nRGB(76, 0, 0));
    PressAway(124);
    EXPECT_TRUE(StopsAre({{0.3, kBlack, sampled}, {0.7, sampled, red}}));
    EXPECT_EQ(Shown(388, 57), red);
    EXPECT_TRUE(Invariants());
}

TEST_F(InsertStopTest, PressesThatInsertNothing) {
    struct Case {
        const char* what;
        int col, row;
        bool repaints;
    };
    const Case cases[] = {
        {"on the bar above the strip", 124, 46, false},
        {"left of the bar's reach", 5, 55, false},
        {"right of the bar's reach", 395, 55, false},
        {"in reach but beyond the last stop", 393, 55, true},
        {"at the far edge of the reach", 394, 55, true},
    };
    for (const Case& c : cases) {
        Move(c.col, c.row);
        autoPump = false;
        Press(c.col, c.row);
        DeliverInputOnly();
        EXPECT_EQ(RepaintRequested(), c.repaints) << c.what;
        autoPump = true;
        Pump();
        EXPECT_EQ(Stops(), (std::vector<Stop>{{1, kBlack, kWhite}})) << c.what;
        EXPECT_FALSE(ramp->lCaptured) << c.what;
        EXPECT_TRUE(Invariants()) << c.what;
        Release(c.col, c.row);
    }
}

TEST_F(InsertStopTest, APressOnAMarkerHoldsItInstead) {
    Move(14, 55);
    autoPump = false;
    Press(14, 55);
    DeliverInputOnly();
    EXPECT_TRUE(ramp->lCaptured);
    EXPECT_FALSE(RepaintRequested());
    EXPECT_EQ(ramp->aInks.size(), 1u);
    autoPump = true;
    Pump();
    EXPECT_TRUE(Invariants());
}

TEST_F(InsertStopTest, ADoubleClickAwayFromMarkersInsertsOnce) {
    Move(200, 55);
    DoubleClick(200, 55);
    EXPECT_EQ(ramp->aInks.size(), 2u);
    EXPECT_TRUE(platform.colourRequests.empty());
    EXPECT_TRUE(Invariants());
}

// A press on a marker that no move has hovered holds it: the pointer came
// from above the strip, or every press in the strip lands on a marker.
TEST_F(InsertStopTest, APressOnAMarkerNoMoveHoveredHoldsIt) {
    struct Case {
        const char* what;
        int width;
        std::vector<Stop> stops;
        int col;
        int held;
    };
    const Case cases[] = {
        {"just right of a boundary at 293.5", 400, {{0.75, 0x0000FF, 0x00FF00}, {0.25, 0x00FF00, 0xFF0000}}, 294, 1},
        {"a bar of width zero", 20, {{0, kBlack, 0x808080}, {1, 0x808080, kWhite}}, 10, 1},
    };
    for (const Case& c : cases) {
        MakeEditor(c.width, 70);
        SetStops(c.stops);
        Move(c.col, 30);
        ASSERT_EQ(ramp->oInkOver, nullptr) << c.what;
        Press(c.col, 55);
        EXPECT_TRUE(ramp->lCaptured) << c.what;
        EXPECT_EQ(Hovered(), c.held) << c.what;
        EXPECT_EQ(Stops(), c.stops) << c.what;
        EXPECT_TRUE(Invariants()) << c.what;
        Release(c.col, 55);
    }
}

// A layout made for another size: the layout spreads the fractions over two
// columns fewer than the press divides by, and over the old width.  A press
// away from the markers shown still splits inside the stop it lands in.
TEST_F(InsertStopTest, APressOnAStaleLayoutLeavesNoNegativeShare) {
    SetStops({{0.75, 0x0000FF, 0x00FF00}, {0.25, 0x00FF00, 0xFF0000}});  // boundary at 293.5
    ASSERT_TRUE(TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 800, 70));
    Pump();
    PressAway(300);  // f = 290 / 780, left of the boundary
    const std::vector<double> f = Fractions();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NEAR(f[0], 0.75, 1e-12);
    EXPECT_NEAR(f[1], 0, 1e-12);
    EXPECT_NEAR(f[2], 0.25, 1e-12);
    EXPECT_TRUE(Invariants());
}

}  // namespace
