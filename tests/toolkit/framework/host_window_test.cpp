// THostWindow: the kit's top-level inside a program's own window, painting
// its background only where no control of its covers it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/kit_fixture.h"
#include "tests/support/probe_control.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/host_window.h"

using namespace kit;

namespace {

using HostWindowTest = KitFixture;

constexpr Colour kHostBackground = 0x336699;
constexpr Colour kNewBackground = 0x996633;
constexpr std::uintptr_t kNativeHost = 1;  // the stand-in platform never reads it

TEST_F(HostWindowTest, ShowsItsBackgroundBesideItsControlsAndTheirPixelsOnThem) {
    auto host = THostWindow::New(kNativeHost, kHostBackground);
    TheWindowSystem().OnClientResized(host->hWnd, 40, 20);
    auto control = TProbe::New(host.get(), 0, 0, 25, 20);
    TheWindowSystem().ShowWindow(host->hWnd, SW_SHOWNORMAL);
    Pump();
    EXPECT_EQ(Screen(host->hWnd, 5, 10), control->paintColour);
    EXPECT_EQ(Screen(host->hWnd, 30, 10), kHostBackground);
    EXPECT_EQ(Screen(host->hWnd, 39, 19), kHostBackground);

    host->SetBackground(kNewBackground);
    Pump();
    EXPECT_EQ(Screen(host->hWnd, 30, 10), kNewBackground);
    EXPECT_EQ(Screen(host->hWnd, 5, 10), control->paintColour);

    // A control covering all of it leaves its background nothing to show.
    TheWindowSystem().MoveWindow(control->hWnd, 0, 0, 40, 20);
    Pump();
    EXPECT_EQ(Screen(host->hWnd, 30, 10), control->paintColour);
    EXPECT_EQ(Screen(host->hWnd, 39, 19), control->paintColour);
}

// A failure outside any handler, in a call the host's loop makes (here a
// size no pixels can be had for), is told to the host and goes no further:
// the window stays as it was and carries on.
TEST_F(HostWindowTest, AFailedResizeIsToldToTheHostAndLeavesTheWindowAsItWas) {
    auto host = THostWindow::New(kNativeHost, kHostBackground);
    std::vector<std::string> told;
    host->SetErrorReport([&](const std::string& text) { told.push_back(text); });
    TheWindowSystem().OnClientResized(host->hWnd, 40, 20);
    auto control = TProbe::New(host.get(), 0, 0, 25, 20);
    TheWindowSystem().ShowWindow(host->hWnd, SW_SHOWNORMAL);
    Pump();

    constexpr int kHuge = std::numeric_limits<int>::max();
    EXPECT_NO_THROW(TheWindowSystem().OnClientResized(host->hWnd, kHuge, kHuge));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].empty());
    EXPECT_EQ(TheWindowSystem().GetClientRect(host->hWnd), (PixelRect{0, 0, 40, 20}));
    EXPECT_EQ(TheWindowSystem().GetSurface(host->hWnd)->Width(), 40);

    TheWindowSystem().OnClientResized(host->hWnd, 50, 20);
    Pump();
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(Screen(host->hWnd, 45, 10), kHostBackground);
    EXPECT_EQ(Screen(host->hWnd, 5, 10), control->paintColour);
}

}  // namespace
