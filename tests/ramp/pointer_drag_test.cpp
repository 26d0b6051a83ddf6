// Holding and dragging a marker: the boundary follows the pointer in
// hundredths of the bar, stays between its neighbours, and the hold ends on
// release or when the pointer leaves.
#include <gtest/gtest.h>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

class PointerDragTest : public RampFixture {
protected:
    void SetFractions(const std::vector<double>& fractions) {
        std::vector<Stop> stops;
        for (std::size_t k = 0; k < fractions.size(); ++k) stops.emplace_back(fractions[k], Colour(k), Colour(k + 1));
        SetStops(stops);
    }
    // Hovers and presses the marker at `col`, then drags to `to`.
    void Drag(int col, int to, int row = 55) {
        Move(col, 55);
        Press(col, 55);
        Move(to, row);
    }
    void ExpectFractions(const std::vector<double>& expected, const char* what) {
        const std::vector<double> actual = Fractions();
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (std::size_t k = 0; k < actual.size(); ++k) EXPECT_NEAR(actual[k], expected[k], 1e-12) << what << " #" << k + 1;
    }
};

TEST_F(PointerDragTest, TheHeldBoundaryJumpsToThePointer) {
    struct Case {
        const char* what;
        std::vector<double> fractions;
        int marker, to;
        std::vector<double> expected;
        double boundary;  // the held marker's column after the step
    };
    const Case cases[] = {
        {"first boundary to 50 %", {0.3, 0.4, 0.3}, 123, 200, {0.5, 0.2, 0.3}, 199},
        {"middle boundary to 62 %", {0.2, 0.3, 0.5}, 199, 246, {0.2, 0.42, 0.38}, 10 + 378 * 0.62},
    };
    for (const Case& c : cases) {
        SetFractions(c.fractions);
        Drag(c.marker, c.to);
        ExpectFractions(c.expected, c.what);
        EXPECT_NEAR(ramp->oInkOver->nColEnd, c.boundary, 1e-9) << c.what;
        EXPECT_TRUE(ramp->lCaptured) << c.what;
        EXPECT_TRUE(Invariants()) << c.what;
        Release(c.to, 55);
    }
}

TEST_F(PointerDragTest, StepsAreHundredthsRoundedHalfAwayFromZero) {
    struct Case {
        const char* what;
        int width, marker, to;
        double f;
    };
    const Case cases[] = {
        {"100 / 380 = 0.263", 400, 199, 110, 0.26},
        {"29 / 200 = 0.145, a half", 220, 109, 39, 0.15},
        {"31 / 200 = 0.155, a half", 220, 109, 41, 0.16},
        {"101 / 200 = 0.505, a half", 220, 109, 111, 0.51},
        {"84 / 380 = 0.221", 400, 199, 94, 0.22},
    };
    for (const Case& c : cases) {
        MakeEditor(c.width, 70);
        SetFractions({0.5, 0.5});
        // The drag follows the pointer above the strip as well.
        Drag(c.marker, c.to, 20);
        ExpectFractions({c.f, 1 - c.f}, c.what);
        Release(c.to, 20);
    }
}

TEST_F(PointerDragTest, TheBoundaryStaysBetweenItsNeighboursAndOffTheEnds) {
    struct Case {
        const char* what;
        int marker, to;
        std::vector<double> expected;
    };
    // {0.2, 0.3, 0.5}: boundaries at 85.6 and 199.
    const Case cases[] = {
        {"second boundary past the first", 199, 20, {0.2, 0, 0.8}},
        {"second boundary past the right end", 199, 399, {0.2, 0.79, 0.01}},
        {"first boundary into the left margin", 86, 0, {0.01, 0.49, 0.5}},
        {"first boundary past the second", 86, 300, {0.5, 0, 0.5}},
    };
    for (const Case& c : cases) {
        SetFractions({0.2, 0.3, 0.5});
        Drag(c.marker, c.to);
        ExpectFractions(c.expected, c.what);
        EXPECT_TRUE(Invariants()) << c.what;
        for (std::size_t k = 1; k < ramp->aInks.size(); ++k)
            EXPECT_LE(ramp->aInks[k - 1]->nColEnd, ramp->aInks[k]->nColEnd + 1e-9) << c.what << ": markers crossed";
        // From the limit the drag carries on normally.
        Move(162, 55);
        const std::vector<double> back =
            c.marker == 86 ? std::vector<double>{0.4, 0.1, 0.5} : std::vector<double>{0.2, 0.2, 0.6};
        ExpectFractions(back, c.what);
        Release(162, 55);
    }
}

// However far the pointer goes, the boundary keeps ceil(100 / layout
// columns) hundredths from either end.  The marker is held on the default
// bar, then the bar takes the case's width.
TEST_F(PointerDragTest, TheDistanceFromTheEndsFollowsTheBarsWidth) {
    struct Case {
        const char* what;
        int width;
        std::vector<double> fractions;
        int marker, to;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"378 columns, left margin", 400, {0.5, 0.5}, 199, 0, {0.01, 0.99}},
        {"378 columns, a column right of the left end", 400, {0.5, 0.5}, 199, 11, {0.01, 0.99}},
        {"378 columns, past the right end", 400, {0.5, 0.5}, 199, 392, {0.99, 0.01}},
        {"98 columns: two hundredths", 120, {0.5, 0.5}, 199, 0, {0.02, 0.98}},
        {"100 columns: one hundredth", 122, {0.5, 0.5}, 199, 121, {0.99, 0.01}},
        {"48 columns: three hundredths", 70, {0.5, 0.5}, 199, 69, {0.97, 0.03}},
        {"middle boundary, 48 columns", 70, {0.2, 0.3, 0.5}, 199, 69, {0.2, 0.77, 0.03}},
        {"2 columns: the middle only", 24, {0.3, 0.7}, 123, 0, {0.5, 0.5}},
        {"1 column: no room, no move", 23, {0.3, 0.7}, 123, 0, {0.3, 0.7}},
        {"neighbours beyond the limits: no move", 24, {0.9, 0.05, 0.05}, 369, 10, {0.9, 0.05, 0.05}},
        {"no columns: only the neighbours hold it", 22, {0.3, 0.7}, 123, 0, {0, 1}},
        {"no columns, to the right", 22, {0.3, 0.7}, 123, 12, {1, 0}},
    };
    for (const Case& c : cases) {
        MakeEditor(400, 70);
        SetFractions(c.fractions);
        Move(c.marker, 55);
        Press(c.marker, 55);
        ASSERT_TRUE(ramp->lCaptured) << c.what;
        TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, c.width, 70);
        Pump();
        autoPump = false;
        Move(c.to, 55);
        DeliverInputOnly();
        EXPECT_EQ(RepaintRequested(), c.expected != c.fractions) << c.what;
        autoPump = true;
        Pump();
        ExpectFractions(c.expected, c.what);
        EXPECT_TRUE(Invariants()) << c.what;
    }
}

// On the end, the marker would lie under the fixed end marker's reach,
// out of the hover's reach for good.
TEST_F(PointerDragTest, AMarkerDraggedOntoAnEndCanBeHeldAgain) {
    struct Case {
        const char* what;
        int to, pickUp;
        std::vector<double> dragged;
    };
    const Case cases[] = {
        {"right end: marker on 384.22", 399, 382, {0.99, 0.01}},
        {"left end: marker on 13.78", 0, 16, {0.01, 0.99}},
    };
    for (const Case& c : cases) {
        SetFractions({0.5, 0.5});
        Drag(199, c.to);
        Release(c.to, 55);
        ExpectFractions(c.dragged, c.what);
        Move(c.pickUp, 55);
        EXPECT_EQ(Hovered(), 1) << c.what;
        Press(c.pickUp, 55);
        Move(200, 55);
        ExpectFractions({0.5, 0.5}, c.what);
        Release(200, 55);
    }
}

TEST_F(PointerDragTest, HoldingAFixedMarkerChangesNothing) {
    for (int marker : {10, 388}) {
        Move(marker, 55);
        Press(marker, 55);
        ASSERT_TRUE(ramp->lCaptured);
        autoPump = false;
        Move(200, 55);
        DeliverInputOnly();
        EXPECT_FALSE(RepaintRequested()) << marker;
        autoPump = true;
        Pump();
        EXPECT_EQ(Stops(), (std::vector<Stop>{{1, 0x000000, 0xFFFFFF}})) << marker;
        Release(200, 55);
    }
}

TEST_F(PointerDragTest, ReleaseEndsTheHoldAndRepaintsEvenWithoutOne) {
    SetFractions({0.5, 0.5});
    autoPump = false;
    for (bool holding : {true, false}) {
        Move(199, 55);
        if (holding) Press(199, 55);
        Pump();
        EXPECT_EQ(ramp->lCaptured, holding);
        Release(199, 55);
        DeliverInputOnly();
        EXPECT_FALSE(ramp->lCaptured);
        EXPECT_TRUE(RepaintRequested()) << holding;
        EXPECT_EQ(Hovered(), 1) << "the hovered stop stays until the next move";
        Pump();
    }
}

TEST_F(PointerDragTest, LeavingEndsTheDragAndComingBackDoesNotResumeIt) {
    SetFractions({0.5, 0.5});
    Drag(199, 250);
    ExpectFractions({0.63, 0.37}, "dragged");
    Leave();
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_EQ(Hovered(), 1) << "leaving keeps the hovered stop";
    // Back over the strip with the button still down: a hover, no drag.
    Move(300, 55);
    Move(320, 55);
    ExpectFractions({0.63, 0.37}, "after coming back");
    EXPECT_EQ(Hovered(), 0);
}

// Two zero-width stops at the same place: GetInkPos names the earlier one,
// but the drag keeps moving the stop that is held.
TEST_F(PointerDragTest, AHeldStopLandingOnAZeroWidthTwinKeepsMoving) {
    SetFractions({0.5, 0, 0.3, 0.2});  // boundaries at 199, 199, 312.4, 388
    Drag(312, 200);                    // the third stop shrinks to nothing at 199
    ExpectFractions({0.5, 0, 0, 0.5}, "onto its twin");
    EXPECT_EQ(Hovered(), 3);
    EXPECT_EQ(ramp->GetInkPos(), 2);
    Move(250, 55);
    ExpectFractions({0.5, 0, 0.13, 0.37}, "away again");
    EXPECT_TRUE(Invariants());
}

TEST_F(PointerDragTest, AfterAResizeTheLastStopStaysFixed) {
    SetFractions({0.5, 0.5});
    // Wider without a new layout: the last marker still stands at 388, far
    // from the bar's new right end.
    TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 600, 70);
    Pump();
    Move(388, 55);
    ASSERT_EQ(Hovered(), 2);
    Press(388, 55);
    Move(300, 55);
    RightPress(300, 55);
    EXPECT_EQ(Fractions(), (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_TRUE(Invariants());
}

TEST_F(PointerDragTest, ABarOfWidthZeroPutsTheBoundaryAtItsStart) {
    SetFractions({0.5, 0.5});
    Move(199, 55);
    Press(199, 55);
    TheWindowSystem().MoveWindow(ramp->hWnd, 10, 10, 20, 70);  // bar width 0
    Pump();
    Move(15, 55);
    ExpectFractions({0, 1}, "divided by zero");
    EXPECT_TRUE(Invariants());
}

}  // namespace
