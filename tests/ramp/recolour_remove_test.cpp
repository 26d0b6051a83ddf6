// A double-click recolours the hovered marker through the colour dialog; a
// right press on a movable marker removes it, merging its two stops.
#include <gtest/gtest.h>

#include <optional>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00;
constexpr Colour kA = 0x101010, kB = 0x202020, kC = 0x303030, kD = 0x404040;

class RecolourRemoveTest : public RampFixture {};

TEST_F(RecolourRemoveTest, ADoubleClickRecoloursTheHoveredMarkerFromItsOwnColour) {
    const std::vector<Stop> one{{1, kBlack, kWhite}};
    // Boundaries at 85.6 and 199.
    const std::vector<Stop> three{{0.2, kA, kB}, {0.3, kB, kC}, {0.5, kC, kD}};
    struct Case {
        const char* what;
        std::vector<Stop> stops;
        int col;
        std::optional<Colour> answer;  // nothing: cancel
        Colour opened;                 // the colour the marker shows
        std::vector<Stop> expected;
    };
    const Case cases[] = {
        {"left end, red", one, 10, kRed, kBlack, {{1, kRed, kWhite}}},
        {"left end, cancel", one, 10, std::nullopt, kBlack, one},
        {"right end, red", one, 388, kRed, kWhite, {{1, kBlack, kRed}}},
        {"right end, cancel", one, 388, std::nullopt, kWhite, one},
        {"right end, OK on the colour it opened with", one, 388, kWhite, kWhite, one},
        {"left end of three", three, 8, kRed, kA, {{0.2, kRed, kB}, {0.3, kB, kC}, {0.5, kC, kD}}},
        {"between 1 and 2, green", three, 86, kGreen, kB, {{0.2, kA, kGreen}, {0.3, kGreen, kC}, {0.5, kC, kD}}},
        {"between 2 and 3, cancel", three, 199, std::nullopt, kC, three},
        {"right end of three", three, 390, kGreen, kD, {{0.2, kA, kB}, {0.3, kB, kC}, {0.5, kC, kGreen}}},
    };
    for (const Case& c : cases) {
        SetStops(c.stops);
        platform.colourRequests.clear();
        platform.colourAnswers = {c.answer};
        Move(c.col, 55);
        Tink* const hovered = ramp->oInkOver;
        ASSERT_NE(hovered, nullptr) << c.what;
        Press(c.col, 55);
        Release(c.col, 55);
        autoPump = false;
        SecondPress(c.col, 55);
        DeliverInputOnly();
        // A cancel leaves the picture as it is: nothing to repaint.
        EXPECT_EQ(RepaintRequested(), c.answer.has_value()) << c.what;
        autoPump = true;
        Release(c.col, 55);
        ASSERT_EQ(platform.colourRequests.size(), 1u) << c.what;
        EXPECT_EQ(platform.colourRequests[0].initial, c.opened) << c.what;
        EXPECT_EQ(Stops(), c.expected) << c.what;
        EXPECT_EQ(ramp->oInkOver, hovered) << c.what;
        EXPECT_FALSE(ramp->lCaptured) << c.what;
        EXPECT_TRUE(Invariants()) << c.what;
    }
    // The new colour is what the marker shows.
    EXPECT_EQ(Shown(388, 57), kGreen);
}

TEST_F(RecolourRemoveTest, ARightPressRemovesAMovableMarker) {
    const std::vector<Stop> three{{0.2, kA, kB}, {0.3, kB, kC}, {0.5, kC, kD}};
    struct Case {
        const char* what;
        std::vector<Stop> stops;
        int col;
        std::vector<Stop> expected;
        int beeps;
    };
    const Case cases[] = {
        {"closing the first stop: silent", three, 86, {{0.5, kA, kC}, {0.5, kC, kD}}, 0},
        {"between 2 and 3: beeps", three, 199, {{0.2, kA, kB}, {0.8, kB, kD}}, 1},
        {"the middle of two", {{0.5, kA, kB}, {0.5, kB, kC}}, 199, {{1, kA, kC}}, 0},
    };
    for (const Case& c : cases) {
        SetStops(c.stops);
        platform.beeps = 0;
        Move(c.col, 55);
        RightPress(c.col, 55);
        EXPECT_TRUE(StopsAre(c.expected)) << c.what;
        EXPECT_EQ(platform.beeps, c.beeps) << c.what;
        EXPECT_EQ(ramp->oInkOver, nullptr) << c.what;
        EXPECT_TRUE(Invariants()) << c.what;
        // Until the pointer moves, a second press there does nothing.
        const std::vector<Stop> removed = Stops();
        RightPress(c.col, 55);
        DoubleClick(c.col + 1, 65);  // the first click of it inserts a stop, the second finds nothing
        EXPECT_EQ(Stops().size(), removed.size() + 1) << c.what;
        EXPECT_EQ(platform.beeps, c.beeps) << c.what;
        EXPECT_TRUE(platform.colourRequests.empty()) << c.what;
    }
}

TEST_F(RecolourRemoveTest, FixedMarkersAndPressesAboveTheStripRemoveNothing) {
    SetStops({{0.5, kA, kB}, {0.5, kB, kC}});
    struct Case {
        const char* what;
        int hoverCol, hoverRow, pressCol, pressRow;
    };
    const Case cases[] = {
        {"left end", 10, 55, 10, 55},
        {"right end", 388, 55, 388, 55},
        {"on the bar above the marker", 199, 20, 199, 20},
        {"hovered, then pressed above the strip", 199, 55, 199, 46},
    };
    for (const Case& c : cases) {
        Move(c.hoverCol, c.hoverRow);
        autoPump = false;
        RightPress(c.pressCol, c.pressRow);
        DeliverInputOnly();
        EXPECT_FALSE(RepaintRequested()) << c.what;
        autoPump = true;
        Pump();
        EXPECT_EQ(Stops(), (std::vector<Stop>{{0.5, kA, kB}, {0.5, kB, kC}})) << c.what;
        EXPECT_EQ(platform.beeps, 0) << c.what;
    }
    // A double-click on the bar finds no hovered marker.
    Move(199, 20);
    DoubleClick(199, 20);
    EXPECT_TRUE(platform.colourRequests.empty());
}

TEST_F(RecolourRemoveTest, ARightPressDuringADragRemovesTheHeldMarkerAndEndsTheHold) {
    SetStops({{0.5, kA, kB}, {0.5, kB, kC}});
    Move(199, 55);
    Press(199, 55);
    Move(250, 55);
    ASSERT_TRUE(ramp->lCaptured);
    RightPress(250, 55);
    EXPECT_TRUE(StopsAre({{1, kA, kC}}));
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    Move(300, 55);
    EXPECT_TRUE(StopsAre({{1, kA, kC}}));
}

// The two clicks of a double click may lie two pixels apart: the first
// hovers the second stop's marker, the second lands in the left-end zone.
// A later stop must not take the left end's colour then.
TEST_F(RecolourRemoveTest, OnlyTheFirstStopTakesTheLeftEndColour) {
    SetStops({{0, kA, kB}, {0.02, kB, kC}, {0.98, kC, kD}});  // second stop closes at 17.56
    platform.colourAnswers = {kRed};
    Move(16, 55);
    Press(16, 55);
    ASSERT_EQ(Hovered(), 2);
    Release(16, 55);
    SecondPress(14, 55);
    Release(14, 55);
    ASSERT_EQ(platform.colourRequests.size(), 1u);
    EXPECT_EQ(platform.colourRequests[0].initial, kC);
    EXPECT_EQ(Stops(), (std::vector<Stop>{{0, kA, kB}, {0.02, kB, kRed}, {0.98, kRed, kD}}));
}

// Two zero-width stops at the same place: GetInkPos names the earlier one;
// recolouring and removing still act on the held stop.  Only a hold keeps
// the later twin hovered: a press or a move there finds the earlier one.
TEST_F(RecolourRemoveTest, ZeroWidthTwinsKeepTheirBoundariesWhole) {
    SetStops({{0.5, kA, kB}, {0, kB, kB}, {0.3, kB, kC}, {0.2, kC, kD}});
    Move(312, 55);
    Press(312, 55);
    Move(200, 55);  // the third stop shrinks onto the second
    ASSERT_EQ(Hovered(), 3);
    ASSERT_EQ(ramp->GetInkPos(), 2);
    platform.colourAnswers = {kGreen};
    TheWindowSystem().SendMessage(ramp->hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(200, 55));
    Pump();
    EXPECT_TRUE(StopsAre({{0.5, kA, kB}, {0, kB, kB}, {0, kB, kGreen}, {0.5, kGreen, kD}}));
    ASSERT_TRUE(ramp->lCaptured);
    RightPress(200, 55);
    EXPECT_TRUE(StopsAre({{0.5, kA, kB}, {0, kB, kB}, {0.5, kB, kD}}));
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(Invariants());
}

TEST_F(RecolourRemoveTest, PaintAndLeaveDuringTheDialogAreServedAndAGoneStopIsNotRecoloured) {
    SetStops({{0.2, kA, kB}, {0.3, kB, kC}, {0.5, kC, kD}});
    Move(199, 55);
    Press(199, 55);
    Release(199, 55);
    int paintsSeen = 0;
    platform.duringColourDialog = [&] {
        ramp->Refresh();
        TheWindowSystem().PostMessage(ramp->hWnd, WM_MOUSELEAVE, 0, 0);
        Pump();
        paintsSeen += TheWindowSystem().GetUpdateRegion(ramp->hWnd).Empty() ? 1 : 0;
        // Input the dialog would hold back: the stop goes while it is open.
        TheWindowSystem().SendMessage(ramp->hWnd, WM_RBUTTONDOWN, 0, MakeLParam(199, 55));
    };
    platform.colourAnswers = {kRed};
    ramp->lCaptured = true;  // a hold the leave must end
    TheWindowSystem().SendMessage(ramp->hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(199, 55));
    Pump();
    EXPECT_EQ(paintsSeen, 1);
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_TRUE(StopsAre({{0.2, kA, kB}, {0.8, kB, kD}}));
    EXPECT_TRUE(Invariants());
}

}  // namespace
