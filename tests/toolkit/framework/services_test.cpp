// The small system services: colour packing, words, bitwise or, the
// division rule, pointer shapes and the colour dialog's contract.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tests/support/kit_fixture.h"
#include "toolkit/base/arith.h"
#include "toolkit/framework/services.h"
#include "toolkit/framework/window.h"
#include "toolkit/runtime/error_handler.h"

using namespace kit;

namespace {

TEST(Services, RgbMasksEachComponentAndTruncates) {
    EXPECT_EQ(nRGB(0, 0, 0), 0u);
    EXPECT_EQ(nRGB(255, 255, 255), 0xFFFFFFu);
    EXPECT_EQ(nRGB(76, 76, 76), 76u + 76u * 256 + 76u * 65536);
    // 257 keeps only its low eight bits, which leaves 1.
    EXPECT_EQ(nRGB(256 + 1, 0, 0), 1u);
    // Fractions are dropped before packing: 1.9 becomes 1 and 200.7 becomes 200.
    EXPECT_EQ(nRGB(1.9, 0, 200.7), 1u + 200u * 65536);
    // The low byte of -1 is 255, and red sits in the lowest byte, so the other components stay
    // clear.
    EXPECT_EQ(nRGB(-1, 0, 0), 0xFFu);
}

TEST(Services, WordsAreSigned16Bit) {
    // In 0x7FFF8000 the low word 0x8000 reads as -32768 and the high word 0x7FFF as 32767. In the
    // last case the high word 0xFFFF reads as -1.
    const std::pair<std::int64_t, std::pair<int, int>> cases[] = {
        {MakeLParam(124, 50), {124, 50}},
        {MakeLParam(-3, -40), {-3, -40}},
        {0x7FFF8000, {-32768, 32767}},
        {0x1FFFF0001LL, {1, -1}},  // bits above 31 are not part of either word
    };
    for (const auto& [value, words] : cases) {
        EXPECT_EQ(nLoWord(value), words.first) << value;
        EXPECT_EQ(nHiWord(value), words.second) << value;
    }
}

TEST(Services, OrOfAnyCount) {
    // With no operands the result is 0, the value that changes nothing in an or.
    EXPECT_EQ(nOr(), 0);
    EXPECT_EQ(nOr({0x40000000, 0x10000000, 0x02000000}), 0x52000000);
}

TEST(Services, DivisionByZeroYieldsZero) {
    EXPECT_EQ(nDiv(1, 0), 0.0);
    EXPECT_EQ(nDiv(-5, 0), 0.0);
    EXPECT_DOUBLE_EQ(nDiv(114, 380), 0.3);
    EXPECT_EQ(nIntDiv(7, 0), 0);
    // The quotient -3.5 is cut toward zero to -3, and the remainder takes the dividend's sign: -3
    // * 2 + -1 = -7. This differs from FloorDivProduct, which gives -4 and 1.
    EXPECT_EQ(nIntDiv(-7, 2), -3);
    EXPECT_EQ(nMod(7, 0), 0);
    EXPECT_EQ(nMod(-7, 2), -1);
}

TEST(Services, TruncationTowardZeroNeverOverflows) {
    EXPECT_EQ(nInt(104.5), 104);
    EXPECT_EQ(nInt(-0.9), 0);
    EXPECT_EQ(nInt(-4.5), -4);
    // Values beyond the 32-bit range stop at its nearest end, and not-a-number gives 0; a plain
    // cast of these to int is undefined in C++.
    EXPECT_EQ(nInt(1e20), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // direct literal.
    EXPECT_EQ(nInt(-1e20), -2147483647 - 1);
    EXPECT_EQ(nInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

using ServicesWithKit = KitFixture;

TEST_F(ServicesWithKit, ClientRectOfNoWindowIsZeros) {
    EXPECT_EQ(GetClientRect(0), (Rect{0, 0, 0, 0}));
    auto w = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 99, .nRight = 199, .lPixel = true});
    // Edges are inclusive, so a bottom of 99 means 100 rows and a right of 199 means 200 columns.
    // Taking off the frame's 39 and 16 leaves 61 by 184.
    EXPECT_EQ(GetClientRect(w->hWnd), (Rect{0, 0, 100 - 39, 200 - 16}));
}

TEST_F(ServicesWithKit, PointerShapesShowAtOnceAndArrowReturnsThePrevious) {
    CursorHand();
    EXPECT_EQ(CursorArrow(), CURSOR_HAND);
    // The second call returns the arrow set by the first, and still reaches the platform, hence
    // three shapes in the list below.
    EXPECT_EQ(CursorArrow(), CURSOR_ARROW);
    const std::vector<CursorShape> shown{CursorShape::Hand, CursorShape::Arrow, CursorShape::Arrow};
    EXPECT_EQ(platform.cursors, shown);
}

TEST_F(ServicesWithKit, ColourDialogStartsFromGreysAndTellsAChoiceFromACancel) {
    auto w = TWindow::New();
    TheWindowSystem().ShowWindow(w->hWnd, 1);
    // One answer is taken per dialog, in order. The fourth dialog below finds the queue empty,
    // which the platform reports as a cancel.
    platform.colourAnswers = {0x0000FF, std::nullopt, 0x123456};
    Colour chosen = 0x123456;
    EXPECT_EQ(ChooseColor(chosen), ColourDialogEnd::Chosen);
    EXPECT_EQ(chosen, 0x0000FFu);
    // Cancelled: the colour stays as it was.
    Colour cancelled = 0x123456;
    EXPECT_EQ(ChooseColor(cancelled), ColourDialogEnd::Cancelled);
    EXPECT_EQ(cancelled, 0x123456u);
    // OK on the opening colour is a choice all the same.
    Colour same = 0x123456;
    EXPECT_EQ(ChooseColor(same), ColourDialogEnd::Chosen);
    EXPECT_EQ(same, 0x123456u);
    // A colour read off the screen where nothing shows goes out whole.
    Colour invalid = CLR_INVALID;
    EXPECT_EQ(ChooseColor(invalid), ColourDialogEnd::Cancelled);
    EXPECT_EQ(invalid, CLR_INVALID);
    EXPECT_EQ(platform.colourRequests.back().initial, CLR_INVALID);
    ASSERT_EQ(platform.colourRequests.size(), 4u);
    // ChooseColor is given no owner, yet the request names the shown window.
    EXPECT_EQ(platform.colourRequests[0].owner, w->hWnd);
    EXPECT_EQ(platform.colourRequests[0].initial, 0x123456u);
    // Taken from the second request, so the greys are seen to survive an earlier choice. They fall
    // by 16 a step: 255 - 16 * 15 = 15 for the last.
    const auto& custom = platform.colourRequests[1].custom;
    EXPECT_EQ(custom[0], nRGB(255, 255, 255));
    EXPECT_EQ(custom[1], nRGB(239, 239, 239));
    EXPECT_EQ(custom[15], nRGB(15, 15, 15));
}

TEST_F(ServicesWithKit, AColourDialogThatCannotOpenIsAnErrorThatAllowsTheDefault) {
    // The hook runs inside the platform's ChooseColour, so its exception leaves that call as a
    // native failure would. ChooseColor must turn it into a KitError carrying the same text.
    platform.duringColourDialog = [] { throw std::runtime_error("The colour dialog could not be shown: no comdlg32"); };
    Colour colour = 0x123456;
    try {
        ChooseColor(colour);
        FAIL() << "a failed dialog went unreported";
    } catch (const KitError& error) {
        EXPECT_EQ(error.Description(), "The colour dialog could not be shown: no comdlg32");
        EXPECT_TRUE(error.CanDefault());
        EXPECT_FALSE(error.CanRetry());
    }
    // A failed dialog must leave the caller's colour untouched, as a cancel does.
    EXPECT_EQ(colour, 0x123456u);
}

TEST_F(ServicesWithKit, BeepReachesThePlatform) {
    MsgBeep();
    EXPECT_EQ(platform.beeps, 1);
}

}  // namespace
