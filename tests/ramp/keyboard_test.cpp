// The keys on the current marker: each acts as the pointer's gesture on
// that marker does, with the same limits, and a key shows the focus cue
// that a press hides again.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "tests/ramp/ramp_fixture.h"
#include "toolkit/base/winconst.h"

using namespace kit;

namespace {

constexpr Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF;
// Four distinct greys, none of them black, so a stop that took a neighbour's colour is told apart
// and the cue's black dots stand out from the markers' own colours.
constexpr Colour kA = 0x101010, kB = 0x202020, kC = 0x303030, kD = 0x404040;
using Stop = std::tuple<double, Colour, Colour>;  // as the fixture's
// Boundaries at 0.2 and 0.5: columns 85.6 and 199.
const std::vector<Stop> kThree{{0.2, kA, kB}, {0.3, kB, kC}, {0.5, kC, kD}};

// Sends keys and focus straight to the editor's window as messages. WantsKey is not asked on the
// way, so a test can also send a key that the editor says it does not want and see that nothing
// changes.
class KeyboardTest : public RampFixture {
protected:
    void Key(int key, std::int64_t flags = 0) {
        TheWindowSystem().SendMessage(ramp->hWnd, WM_KEYDOWN, key, flags);
        Pump();
    }
    // `how` says where focus came from. FOCUS_FORWARD makes the first marker current and
    // FOCUS_BACKWARD the last, while FOCUS_OTHER keeps the one that was current.
    void Focus(std::int64_t how) {
        TheWindowSystem().SendMessage(ramp->hWnd, WM_SETFOCUS, 0, how);
        Pump();
    }
    // Focus by Tab, then Tab on to marker m.
    void OnMarker(int m) {
        // Focusing forward puts the current marker back to 0 whatever an earlier case left, so
        // exactly m Tabs lead to marker m.
        Focus(FOCUS_FORWARD);
        for (int i = 0; i < m; ++i) Key(VK_TAB);
        ASSERT_EQ(ramp->CurrentMarker(), m);
    }
    // Copies the editor as shown, pixel by pixel, in its own coordinates from 0, so that two
    // moments can be compared.
    Surface Picture() const {
        const PixelRect r = TheWindowSystem().GetWindowRect(ramp->hWnd);
        Surface s(r.Width(), r.Height());
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) s.At(x, y) = Shown(x, y);
        return s;
    }
};

TEST_F(KeyboardTest, TabVisitsEveryMarkerInOrderAndThenLetsFocusGo) {
    SetStops(kThree);
    Focus(FOCUS_FORWARD);
    // Three stops have four markers: the two ends, 0 and 3, and the boundaries 1 and 2. Tab is
    // wanted on 0, 1 and 2 only; the Tab sent on 3 all the same must leave 3 current.
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(ramp->CurrentMarker(), m);
        EXPECT_EQ(ramp->WantsKey(VK_TAB, 0), m < 3) << "Tab on marker " << m;
        Key(VK_TAB);
    }
    EXPECT_EQ(ramp->CurrentMarker(), 3);  // focus leaves from the last one
    Focus(FOCUS_BACKWARD);
    for (int m = 3; m >= 0; --m) {
        EXPECT_EQ(ramp->CurrentMarker(), m);
        EXPECT_EQ(ramp->WantsKey(VK_TAB, MK_SHIFT), m > 0) << "Shift+Tab on marker " << m;
        Key(VK_TAB, MK_SHIFT);
    }
    // Focus that comes back otherwise finds the marker it left.
    Focus(FOCUS_OTHER);
    EXPECT_EQ(ramp->CurrentMarker(), 0);
    EXPECT_TRUE(Invariants());
}

TEST_F(KeyboardTest, KeysMoveTheCurrentBoundaryByTheDragsStepsWithinTheDragsLimits) {
    struct Case {
        const char* what;
        std::vector<Stop> stops;
        // Marker 0 is the left end, marker k the boundary between the 0-based stops k - 1 and k,
        // and the last one the right end.
        int marker;
        int key;
        // Goes into lPageUpRight: when true Page Up moves the boundary right and Page Down left,
        // when false the other way round.
        bool pageUpRight;
        // Moving a boundary only shifts share between its two neighbours. Right on marker 1 of
        // kThree gives 0.2 + 0.01 and 0.3 - 0.01, and the third stop keeps 0.5.
        std::vector<double> expected;
    };
    // One boundary lies below the middle of its hundredth and one above, because adding 0.01 and
    // rounding would pass for only one of them. Going right, 0.333 would give 0.34 as expected,
    // but 0.337 would give 0.35 instead of 0.34.
    const std::vector<Stop> offGrid{{0.333, kA, kB}, {0.667, kB, kC}};
    const std::vector<Stop> offGridHigh{{0.337, kA, kB}, {0.663, kB, kC}};
    const Case cases[] = {
        {"right", kThree, 1, VK_RIGHT, false, {0.21, 0.29, 0.5}},
        {"left", kThree, 1, VK_LEFT, false, {0.19, 0.31, 0.5}},
        {"page down, a trackbar's way", kThree, 1, VK_NEXT, false, {0.3, 0.2, 0.5}},
        {"page up, a trackbar's way", kThree, 1, VK_PRIOR, false, {0.1, 0.4, 0.5}},
        {"page up, a QSlider's way", kThree, 1, VK_PRIOR, true, {0.3, 0.2, 0.5}},
        {"page down, a QSlider's way", kThree, 1, VK_NEXT, true, {0.1, 0.4, 0.5}},
        // A hundredth off the left end, as a drag keeps it.
        {"home", kThree, 1, VK_HOME, false, {0.01, 0.49, 0.5}},
        // No further than the next boundary.
        {"end", kThree, 1, VK_END, false, {0.5, 0, 0.5}},
        {"home of the second", kThree, 2, VK_HOME, false, {0.2, 0, 0.8}},
        {"end of the second", kThree, 2, VK_END, false, {0.2, 0.79, 0.01}},
        {"left end", kThree, 0, VK_RIGHT, false, {0.2, 0.3, 0.5}},
        {"right end", kThree, 3, VK_LEFT, false, {0.2, 0.3, 0.5}},
        {"right end, home", kThree, 3, VK_HOME, false, {0.2, 0.3, 0.5}},
        // Off the hundredths: to the next one that way.
        {"right, off the grid", offGrid, 1, VK_RIGHT, false, {0.34, 0.66}},
        {"left, off the grid", offGrid, 1, VK_LEFT, false, {0.33, 0.67}},
        {"right, off the grid above", offGridHigh, 1, VK_RIGHT, false, {0.34, 0.66}},
        {"left, off the grid above", offGridHigh, 1, VK_LEFT, false, {0.33, 0.67}},
    };
    for (const Case& c : cases) {
        SetStops(c.stops);
        // The same editor serves every case, so the flag is set each time or it would carry over
        // from the case before.
        ramp->lPageUpRight = c.pageUpRight;
        OnMarker(c.marker);
        Key(c.key);
        const std::vector<double> f = Fractions();
        // Must stop the test on a mismatch, since the loop below indexes both vectors by the size
        // of one.
        ASSERT_EQ(f.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < f.size(); ++k) EXPECT_NEAR(f[k], c.expected[k], 1e-12) << c.what << ", stop " << k + 1;
        EXPECT_TRUE(Invariants()) << c.what;
    }
}

TEST_F(KeyboardTest, AStepPutsTheBoundaryWhereADragToTheSameHundredthDoes) {
    // Each hundredth a drag can reach, from either side: the key and the
    // drag leave the same stops.
    for (const double target : {0.03, 0.21, 0.49, 0.5}) {
        SetStops(kThree);
        // A drag divides by 380 columns, though the layout spreads the markers over 378. For 0.21
        // the column is 89.8, rounded to 90, and 80 / 380 = 0.2105 falls on the hundredth 0.21
        // again.
        const int col = int(std::lround(10 + 380 * target));
        Move(86, 55);
        Press(86, 55);
        Move(col, 55);
        Release(col, 55);
        const std::vector<Stop> dragged = Stops();
        SetStops(kThree);
        OnMarker(1);
        // Steps from the start at 0.2, with the sign as direction: 0.03 takes 3 - 20 = -17, so 17
        // presses of Left, and 0.5 takes 30 of Right.
        const int hundredths = int(std::lround(target * 100)) - 20;
        for (int i = 0; i < std::abs(hundredths); ++i) Key(hundredths > 0 ? VK_RIGHT : VK_LEFT);
        EXPECT_TRUE(StopsAre(dragged)) << target;
    }
}

TEST_F(KeyboardTest, InsertSplitsTheStopBesideTheMarkerAtItsMiddleWithTheBarsColour) {
    struct Case {
        const char* what;
        std::vector<Stop> stops;
        int marker;
        // The stop to the marker's right, except at the right end, which has none there and splits
        // the last stop.
        std::size_t split;  // 0-based stop
    };
    const std::vector<Stop> one{{1, kBlack, kWhite}};
    const Case cases[] = {
        {"left end of one", one, 0, 0},
        {"right end of one", one, 1, 0},
        {"first boundary", kThree, 1, 1},
        {"second boundary", kThree, 2, 2},
        {"right end of three", kThree, 3, 2},
    };
    for (const Case& c : cases) {
        SetStops(c.stops);
        OnMarker(c.marker);
        const Tink& ink = *ramp->aInks[c.split];
        // Read before the key is sent, as the insert changes where this stop ends. Row 20 lies on
        // the bar.
        const Colour shown = Shown(int((ink.nColStart + ink.nColEnd) / 2), 20);
        // Where the split stop begins, used only in the failure message.
        double from = 0;
        for (std::size_t j = 0; j < c.split; ++j) from += std::get<0>(c.stops[j]);
        const double p = std::get<0>(c.stops[c.split]);
        std::vector<Stop> expected = c.stops;
        // Both halves are built from the untouched c.stops, so overwriting the left one loses
        // nothing. For marker 1 of kThree, the stop {0.3, kB, kC} becomes {0.15, kB, shown} and
        // {0.15, shown, kC}.
        expected[c.split] = {p / 2, std::get<1>(c.stops[c.split]), shown};
        expected.insert(expected.begin() + std::ptrdiff_t(c.split) + 1, Stop{p / 2, shown, std::get<2>(c.stops[c.split])});
        Key(VK_INSERT);
        EXPECT_TRUE(StopsAre(expected)) << c.what << " (from " << from << ")";
        EXPECT_EQ(ramp->CurrentMarker(), int(c.split) + 1) << c.what << ": the new marker is current";
        EXPECT_TRUE(Invariants()) << c.what;
    }
}

TEST_F(KeyboardTest, DeleteRemovesAnInnerMarkerAsARightPressDoesAndBeepsOnAnEnd) {
    const std::vector<Stop> four{{0.2, kA, kB}, {0.3, kB, kC}, {0.3, kC, kD}, {0.2, kD, kRed}};
    for (int m = 0; m <= 4; ++m) {
        SetStops(four);
        const bool inner = 0 < m && m < 4;
        // What an end should give: the stops unchanged and one beep. Only inner markers replace
        // both values with what a real right press does.
        std::vector<Stop> pressed = four;
        int pressBeeps = 1;  // an end refuses with a beep
        if (inner) {
            // Inner marker m stands where stop m - 1 ends.
            const int col = int(ramp->aInks[std::size_t(m - 1)]->nColEnd);
            Move(col, 55);
            const int before = platform.beeps;
            RightPress(col, 55);
            pressed = Stops();
            pressBeeps = platform.beeps - before;
            // The press removed the marker, so the stops are put back for Delete to start from the
            // same ones.
            SetStops(four);
        }
        OnMarker(m);
        // The platform's count of beeps runs on through the test, so only the difference belongs
        // to this key.
        const int before = platform.beeps;
        Key(VK_DELETE);
        EXPECT_TRUE(StopsAre(pressed)) << "marker " << m;
        EXPECT_EQ(platform.beeps - before, pressBeeps) << "marker " << m;
        // The marker to the left becomes current: deleting 2 leaves 1, and deleting 1 leaves the
        // left end, 0.
        EXPECT_EQ(ramp->CurrentMarker(), inner ? m - 1 : m) << "marker " << m;
        EXPECT_TRUE(Invariants()) << "marker " << m;
    }
}

TEST_F(KeyboardTest, EnterAndSpaceRecolourTheCurrentMarkerAsADoubleClickDoes) {
    struct Case {
        int key;
        int marker;
        // What the colour dialog returns; nullopt is a cancel, after which the stops must be as
        // before.
        std::optional<Colour> answer;
        Colour opened;
        // An inner marker's colour is held twice, as the end of one stop and the start of the
        // next, and both must change. An end has only one.
        std::vector<Stop> expected;
    };
    const Case cases[] = {
        {VK_RETURN, 0, kRed, kA, {{0.2, kRed, kB}, {0.3, kB, kC}, {0.5, kC, kD}}},
        {VK_SPACE, 1, kRed, kB, {{0.2, kA, kRed}, {0.3, kRed, kC}, {0.5, kC, kD}}},
        {VK_RETURN, 2, std::nullopt, kC, kThree},
        {VK_SPACE, 3, kRed, kD, {{0.2, kA, kB}, {0.3, kB, kC}, {0.5, kC, kRed}}},
    };
    for (const Case& c : cases) {
        SetStops(kThree);
        OnMarker(c.marker);
        platform.colourRequests.clear();
        platform.colourAnswers = {c.answer};
        Key(c.key);
        ASSERT_EQ(platform.colourRequests.size(), 1u) << c.marker;
        EXPECT_EQ(platform.colourRequests[0].initial, c.opened) << c.marker;
        EXPECT_TRUE(StopsAre(c.expected)) << c.marker;
    }
}

TEST_F(KeyboardTest, EscapePutsADraggedBoundaryBackAndEndsTheDrag) {
    SetStops(kThree);
    Focus(FOCUS_POINTER);
    Move(86, 55);
    Press(86, 55);
    Move(150, 55);
    // Makes sure the drag did move the boundary, or Escape would have nothing to put back.
    ASSERT_FALSE(StopsAre(kThree));
    EXPECT_TRUE(ramp->WantsKey(VK_ESCAPE, 0));
    EXPECT_FALSE(ramp->WantsKey(VK_DELETE, 0)) << "no other key during a drag";
    Key(VK_ESCAPE);
    EXPECT_TRUE(StopsAre(kThree));
    EXPECT_FALSE(ramp->lCaptured);
    Move(250, 55);  // the button is still down: no drag any more
    EXPECT_TRUE(StopsAre(kThree));
    Release(250, 55);
    // Outside a drag Escape is not the editor's: a dialog's cancel may want it.
    EXPECT_FALSE(ramp->WantsKey(VK_ESCAPE, 0));
    EXPECT_TRUE(Invariants());
}

TEST_F(KeyboardTest, EachKeyEditIsOneChangeAndMovingFocusIsNone) {
    SetStops(kThree);
    int changes = 0, moves = 0;
    ramp->bChanged = [&] { ++changes; };
    ramp->bCurrentChanged = [&] { ++moves; };
    platform.colourAnswers = {kRed};
    // The order matters, as each key acts on what the last one left. Insert makes marker 2
    // current, Delete goes back to 1, the Tabs lead to 2 and then 3, and End on the right end
    // changes nothing.
    const std::pair<int, int> keys[] = {{VK_RIGHT, 1}, {VK_NEXT, 1}, {VK_INSERT, 1}, {VK_DELETE, 1}, {VK_RETURN, 1},
                                        {VK_TAB, 0},   {VK_LEFT, 1}, {VK_TAB, 0},    {VK_END, 0}};
    OnMarker(1);
    EXPECT_EQ(moves, 2) << "focus came, and the marker moved";
    for (const auto& [key, expected] : keys) {
        changes = 0;
        Key(key);
        EXPECT_EQ(changes, expected) << "key " << key;
    }
    moves = 0;
    // Losing focus is told through bCurrentChanged as well, though no marker moved.
    TheWindowSystem().SendMessage(ramp->hWnd, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(ramp->HasFocus());
}

TEST_F(KeyboardTest, TheCueIsADottedRectangleAroundTheCurrentMarkerOnlyOnceAKeyCameIntoPlay) {
    SetStops(kThree);
    // Taken before any focus, so it holds no cue. Nothing below may change the stops, or the edit
    // would show up as a difference too.
    const Surface plain = Picture();
    // The pixels of a cue around column x: every second one, from x - 6 to x + 6 and from row 47
    // to 62. For x = 85 that is 7 on each of the four sides, 28 in all.
    const auto dots = [&](int x) {
        std::set<std::pair<int, int>> d;
        for (int col = x - 6; col <= x + 6; col += 2) d.insert({col, 47}), d.insert({col, 62});
        for (int row = 49; row < 62; row += 2) d.insert({x - 6, row}), d.insert({x + 6, row});
        return d;
    };
    // Finds the pixels that differ from the plain picture and checks that each has turned black.
    const auto differences = [&] {
        const Surface now = Picture();
        std::set<std::pair<int, int>> d;
        for (int y = 0; y < now.Height(); ++y)
            for (int x = 0; x < now.Width(); ++x)
                if (now.At(x, y) != plain.At(x, y)) {
                    EXPECT_EQ(now.At(x, y), kBlack) << x << ", " << y;
                    d.insert({x, y});
                }
        return d;
    };
    Focus(FOCUS_POINTER);
    EXPECT_TRUE(differences().empty()) << "focus by a press shows no cue";
    Key(VK_TAB);
    EXPECT_EQ(differences(), dots(85)) << "a key shows it, on the marker now current";
    Focus(FOCUS_FORWARD);
    EXPECT_EQ(differences(), dots(10)) << "focus by Tab shows it";
    Move(199, 55);
    Press(199, 55);
    Release(199, 55);
    EXPECT_TRUE(differences().empty()) << "a press hides it";
    EXPECT_EQ(ramp->CurrentMarker(), 2) << "and makes the marker pressed current";
    Key(VK_TAB, MK_SHIFT);
    EXPECT_EQ(differences(), dots(85));
    // Presses that edit nothing, and so repaint nothing of their own.
    for (const auto& [col, row] : {std::pair{150, 20}, std::pair{10, 55}}) {
        // Tab and Shift+Tab bring the cue back and end on marker 1 again, so each press has a cue
        // to hide.
        Key(VK_TAB);
        Key(VK_TAB, MK_SHIFT);
        EXPECT_EQ(differences(), dots(85));
        RightPress(col, row);
        Pump();
        EXPECT_TRUE(differences().empty()) << "a right press at " << col << ", " << row << " hides it";
    }
    TheWindowSystem().SendMessage(ramp->hWnd, WM_KILLFOCUS, 0, 0);
    Pump();
    EXPECT_TRUE(differences().empty()) << "without focus no cue";
    Focus(FOCUS_BACKWARD);
    EXPECT_EQ(differences(), dots(388));
    EXPECT_TRUE(Invariants());
}

}  // namespace
