// Start under Wine: the window is where the program asks, frame included.
// Wine keeps Win32's frame metrics (a sizable captioned window: a 4-pixel
// frame, a 19-pixel caption bar) and has the window manager draw its own
// decoration around the client area.
#include <gtest/gtest.h>

#include "tests/e2e/harness/ramplet_app.h"

namespace e2e {
namespace {

constexpr int kFrame = 4;
constexpr int kCaption = 19;

TEST(Start, WindowIsCaptionedAndPlacedWhereTheProgramAsks) {
    RampletApp app;
    EXPECT_EQ(x::Name(app.Window()), "Ramplet test");
    // The outer rectangle asked for: (16, 32), 545 x 289.
    const ScreenRect expected{16 + kFrame, 32 + kFrame + kCaption, 545 - 2 * kFrame, 289 - 2 * kFrame - kCaption};
    EXPECT_EQ(app.Client(), expected);
}

}  // namespace
}  // namespace e2e
