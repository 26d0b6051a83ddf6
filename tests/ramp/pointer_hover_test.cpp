// Hovering: the marker strip, which stop a marker belongs to, the fixed end
// markers, and a hover that repaints nothing but asks for the leave.
#include <gtest/gtest.h>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

class PointerHoverTest : public RampFixture {};

// The editor is 400 by 70 and its bar starts at column 10 with a width of 380, so the strip runs
// from 10 - 4 = 6 to 390 + 4 = 394, both included. Row 46 still belongs to the frame.
TEST_F(PointerHoverTest, TheStripStartsOneRowBelowTheFrameAndReachesFourColumnsPastTheBar) {
    struct Case {
        int col, row;
        bool inStrip;
    };
    const Case cases[] = {
        {200, 47, true}, {200, 46, false}, {200, 69, true}, {200, 0, false},
        {6, 47, true},   {5, 47, false},   {394, 47, true}, {395, 47, false},
    };
    for (const Case& c : cases) {
        Move(10, 55);  // hover the left-end marker first, so clearing shows
        ASSERT_EQ(Hovered(), 1);
        Move(c.col, c.row);
        ASSERT_FALSE(platform.cursors.empty());
        EXPECT_EQ(platform.cursors.back(), c.inStrip ? CursorShape::Hand : CursorShape::Arrow)
            << c.col << "," << c.row;
        // Inside the strip only the pointer shape is checked, since a column such as 200 may or
        // may not have a marker in reach.
        if (!c.inStrip) {
            EXPECT_EQ(ramp->oInkOver, nullptr) << c.col << "," << c.row;
        }
    }
}

TEST_F(PointerHoverTest, EndMarkersOfASingleStopHoverItAndAreFixed) {
    struct Case {
        int col;
        bool hovers;
    };
    // A lone stop has markers at 10 and 388, each reaching four columns either way: 6 to 14 and
    // 384 to 392. Columns 15, 383, 393 and 394 are in the strip but hit neither.
    const Case cases[] = {{6, true},    {10, true},   {14, true},   {15, false}, {383, false}, {384, true},
                          {388, true},  {392, true},  {393, false}, {394, false}};
    for (const Case& c : cases) {
        // Set again for every case, so that a false afterwards comes from this move and is not
        // left over from the one before.
        ramp->aInks[0]->lMove = true;
        Move(c.col, 55);
        // The hand depends on the strip alone, so it is expected even where no marker is hit.
        EXPECT_EQ(platform.cursors.back(), CursorShape::Hand) << c.col;
        EXPECT_EQ(Hovered(), c.hovers ? 1 : 0) << c.col;
        EXPECT_EQ(ramp->GetInkPos(), c.hovers ? 1 : 0) << c.col;
        if (c.hovers) {
            EXPECT_FALSE(ramp->aInks[0]->lMove) << c.col;
        }
    }
}

TEST_F(PointerHoverTest, AnInnerMarkerBelongsToTheStopItClosesAndTheFirstMatchWins) {
    struct Case {
        const char* what;
        std::vector<double> fractions;
        int col;
        int hovered;
        bool movable;
    };
    // A boundary stands at 10 + 378 * cumulative fraction. For 0.51 that is 202.78, which reaches
    // 206, while the marker at 199 ends at 203. In the last case column 388 is within four of
    // 384.22, so the first stop matches before the last one, but the end zone still makes it
    // fixed.
    const Case cases[] = {
        {"boundary at 199, left edge of its reach", {0.5, 0.5}, 195, 1, true},
        {"boundary at 199, right edge of its reach", {0.5, 0.5}, 203, 1, true},
        {"just out of reach", {0.5, 0.5}, 204, 0, false},
        {"overlapping markers at 199 and 202.78: the earlier stop", {0.5, 0.01, 0.49}, 201, 1, true},
        {"overlapping markers, only the later one in reach", {0.5, 0.01, 0.49}, 206, 2, true},
        {"inner marker at 13.78 outside the end zone", {0.01, 0.99}, 17, 1, true},
        {"same stop through the left end: fixed", {0.01, 0.99}, 14, 1, false},
        {"inner marker at 384.22 seen from the right end: fixed", {0.99, 0.01}, 388, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<Stop> stops;
        for (std::size_t k = 0; k < c.fractions.size(); ++k) stops.emplace_back(c.fractions[k], Colour(k), Colour(k + 1));
        SetStops(stops);
        Move(c.col, 60);
        EXPECT_EQ(Hovered(), c.hovered) << c.what;
        EXPECT_EQ(ramp->GetInkPos(), c.hovered) << c.what;
        // With no stop hovered, oInkOver is null and has no lMove to read.
        if (c.hovered) {
            EXPECT_EQ(ramp->oInkOver->lMove, c.movable) << c.what;
        }
        EXPECT_EQ(Stops(), stops) << c.what;
    }
}

TEST_F(PointerHoverTest, EveryMoveRepaintsNothingAndAsksForTheLeaveNotification) {
    SetStops({{0.5, 0, 0x808080}, {0.5, 0x808080, 0xFFFFFF}});
    struct Case {
        const char* what;
        int col, row;
    };
    const Case cases[] = {{"on a marker", 199, 55}, {"in the strip away from markers", 300, 55},
                          {"on the bar above the strip", 199, 20}, {"in the margin", 2, 55}};
    // With pumping on, a repaint requested by the move would already be served when the check
    // looks for it.
    autoPump = false;
    for (const Case& c : cases) {
        Move(c.col, c.row);
        DeliverInputOnly();
        EXPECT_FALSE(RepaintRequested()) << c.what;
        // The leave notification reaches MouseLeave, which repaints.
        Leave();
        DeliverInputOnly();
        EXPECT_TRUE(RepaintRequested()) << c.what;
        // Serves the repaint the leave asked for, so the next case starts with an empty update
        // region.
        Pump();
    }
}

}  // namespace
