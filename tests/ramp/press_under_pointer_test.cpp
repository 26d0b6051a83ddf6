// A press acts on the marker under it, found as a move there finds it, also
// when an edit has put that marker under a pointer that has not moved since.
#include <gtest/gtest.h>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/framework/services.h"

using namespace kit;

namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr Colour kA = 0x101010, kB = 0x202020, kC = 0x303030, kD = 0x404040;

class PressUnderPointerTest : public RampFixture {};

TEST_F(PressUnderPointerTest, APressOnTheStopItJustInsertedHoldsItAndARightPressRemovesIt) {
    const std::vector<Stop> initial{{1, kBlack, kWhite}};
    Move(124, 55);
    Press(124, 55);
    Release(124, 55);
    ASSERT_EQ(ramp->aInks.size(), 2u);
    Press(124, 55);  // the pointer has not moved: the new marker is under it
    EXPECT_TRUE(ramp->lCaptured);
    EXPECT_EQ(Hovered(), 1);
    EXPECT_EQ(ramp->aInks.size(), 2u);
    Release(124, 55);
    RightPress(124, 55);
    EXPECT_EQ(Stops(), initial);
    EXPECT_EQ(platform.beeps, 0);  // the marker closed the first stop
    EXPECT_TRUE(Invariants());
}

TEST_F(PressUnderPointerTest, APressOnTheStopItJustInsertedDragsIt) {
    Move(300, 55);
    Press(300, 55);
    Release(300, 55);
    ASSERT_EQ(ramp->aInks.size(), 2u);
    Press(300, 55);
    Move(330, 55);
    Release(330, 55);
    ASSERT_EQ(ramp->aInks.size(), 2u);
    EXPECT_NEAR(ramp->aInks[0]->nPorcentClr, 0.84, 1e-12);  // 320 / 380, in hundredths
    EXPECT_NEAR(ramp->aInks[0]->nColEnd, 10 + 378 * 0.84, 1e-9);
    EXPECT_TRUE(Invariants());
}

// Whatever the last move hovered, a press hovers what a move to its own
// position hovers: the same stop, the same lMove, the hand pointer.
TEST_F(PressUnderPointerTest, APressHoversWhatAMoveThereHovers) {
    const std::vector<Stop> stops{{0.3, kA, kB}, {0.4, kB, kC}, {0.3, kC, kD}};  // boundaries at 123.4 and 274.6
    struct Case {
        const char* what;
        int from, fromRow;  // where the last move went
        int col;            // where the press lands, in the strip
    };
    const Case cases[] = {
        {"left end, from above the strip", 10, 30, 10},
        {"left end's reach, from another marker", 274, 55, 14},
        {"first boundary, from above the strip", 124, 30, 127},
        {"first boundary, from the second", 274, 55, 120},
        {"second boundary, from the first", 124, 55, 278},
        {"right end, from the second boundary", 274, 55, 388},
        {"right end's reach, from outside the strip", 392, 20, 392},
    };
    for (const Case& c : cases) {
        SetStops(stops);
        Move(c.col, 55);
        const int hovered = Hovered();
        ASSERT_NE(hovered, 0) << c.what;
        const bool movable = ramp->oInkOver->lMove;

        Move(c.from, c.fromRow);
        platform.cursors.clear();
        Press(c.col, 55);
        ASSERT_EQ(Hovered(), hovered) << c.what;
        EXPECT_EQ(ramp->oInkOver->lMove, movable) << c.what;
        ASSERT_FALSE(platform.cursors.empty()) << c.what;
        EXPECT_EQ(platform.cursors.back(), CursorShape::Hand) << c.what;
        EXPECT_TRUE(ramp->lCaptured) << c.what;
        EXPECT_EQ(Stops(), stops) << c.what;
        Release(c.col, 55);
    }
}

TEST_F(PressUnderPointerTest, ARightPressRemovesTheMarkerUnderItNotTheOneLastHovered) {
    SetStops({{0.3, kA, kB}, {0.4, kB, kC}, {0.3, kC, kD}});
    Move(124, 55);
    RightPress(274, 55);
    EXPECT_TRUE(StopsAre({{0.3, kA, kB}, {0.7, kB, kD}}));
    EXPECT_EQ(platform.beeps, 1);
    // From above the strip, on a fixed end: nothing, and no sound.
    Move(388, 30);
    RightPress(388, 55);
    EXPECT_TRUE(StopsAre({{0.3, kA, kB}, {0.7, kB, kD}}));
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(Invariants());
}

// A press above the strip, after a move onto a marker, acts on nothing.
TEST_F(PressUnderPointerTest, APressOnTheBarAfterAMoveOntoAMarkerDoesNothing) {
    SetStops({{0.5, kA, kB}, {0.5, kB, kC}});
    Move(199, 55);
    ASSERT_EQ(Hovered(), 1);
    Press(199, 20);
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_EQ(ramp->oInkOver, nullptr);
    EXPECT_EQ(platform.cursors.back(), CursorShape::Arrow);
    Release(199, 20);
    RightPress(199, 20);
    EXPECT_TRUE(StopsAre({{0.5, kA, kB}, {0.5, kB, kC}}));
    EXPECT_TRUE(Invariants());
}

}  // namespace
