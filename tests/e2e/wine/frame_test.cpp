// Start under Wine: the window is where the program asks, frame included,
// scaled on a screen of another scale.
// Wine keeps Win32's frame metrics (a sizable captioned window: a 4-pixel
// frame, a 19-pixel caption bar) and has the window manager draw its own
// decoration around the client area.
#include <gtest/gtest.h>

#include "tests/e2e/harness/ramplet_app.h"
#include "toolkit/base/dpi.h"

namespace e2e {
namespace {

constexpr int kFrame = 4;
constexpr int kCaption = 19;

TEST(Start, WindowIsCaptionedAndPlacedWhereTheProgramAsks) {
    RampletApp app;
    EXPECT_EQ(x::Name(app.Window()), "Ramplet test");
    // The outer rectangle asked for: (16, 32), 545 x 289.
    if (app.Dpi() == 96) {
        const ScreenRect expected{16 + kFrame, 32 + kFrame + kCaption, 545 - 2 * kFrame, 289 - 2 * kFrame - kCaption};
        EXPECT_EQ(app.Client(), expected);
        return;
    }
    // At another scale, that rectangle scaled, around a frame of Wine's
    // metrics at that DPI: the client lies a frame in from the scaled left,
    // right and bottom edges and a frame and a caption below the top.
    const auto S = [&](int v) { return kit::MulDiv(v, app.Dpi(), 96); };
    const ScreenRect client = app.Client();
    const int frame = client.x - S(16);
    const int aboveClient = client.y - S(32);
    EXPECT_GT(frame, 0);
    EXPECT_GT(aboveClient, frame);
    EXPECT_EQ(client.width, S(545) - 2 * frame) << client.Describe();
    EXPECT_EQ(client.height, S(289) - aboveClient - frame) << client.Describe();
}

}  // namespace
}  // namespace e2e
