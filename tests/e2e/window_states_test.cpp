// Resizing, maximising, minimising and restoring the window: the editor
// keeps its place and size and is painted again, and the rest of the client
// area shows the background.
#include <gtest/gtest.h>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/window_frame.h"

namespace e2e {
namespace {

::testing::AssertionResult ClientShowsDefaultEditor(const RampletApp& app, const std::string& label) {
    const ScreenRect client = app.Client();
    return app.Shows(client, ClientShowing(client.width, client.height, PictureOf(kDefaultStops)), label);
}

// Waits until the client area has changed from `before` and no longer
// changes, and returns it.
ScreenRect SettledClientAfter(const RampletApp& app, const ScreenRect& before) {
    ScreenRect last = before;
    int same = 0;
    WaitUntil(
        [&] {
            const ScreenRect now = app.Client();
            same = (now == last) ? same + 1 : 0;
            last = now;
            return !(now == before) && same >= 3;
        },
        kChangeTimeout, 20ms);
    return last;
}

TEST(WindowStates, ResizingByTheFrameKeepsTheEditorWhereItIs) {
    RampletApp app;
    ASSERT_TRUE(ClientShowsDefaultEditor(app, "start"));
    const ScreenRect before = app.Client();

    // Drag the frame's bottom right corner outwards, as a person would.
    const auto corner = ResizeCornerOf(app.Window());
    ASSERT_TRUE(corner.has_value()) << "the window's frame has no corner to drag";
    int px = corner->x;
    int py = corner->y;
    x::MoveTo(px, py);
    x::Press(1);
    for (int step = 0; step < 5; ++step) x::MoveTo(px += 30, py += 20);
    x::Release(1);
    const ScreenRect larger = SettledClientAfter(app, before);
    ASSERT_GT(larger.width, before.width) << larger.Describe();
    ASSERT_GT(larger.height, before.height) << larger.Describe();
    EXPECT_EQ(larger.x, before.x);
    EXPECT_EQ(larger.y, before.y);
    EXPECT_TRUE(ClientShowsDefaultEditor(app, "larger"));

    // Smaller than the editor: the window cuts it off, nothing moves.
    x::Resize(app.Window(), 250, 40);
    const ScreenRect smaller = SettledClientAfter(app, larger);
    ASSERT_EQ(smaller.width, 250) << smaller.Describe();
    ASSERT_EQ(smaller.height, 40) << smaller.Describe();
    EXPECT_TRUE(ClientShowsDefaultEditor(app, "smaller than the editor"));
}

TEST(WindowStates, MaximisingAndRestoringFromTheTitleBar) {
    RampletApp app;
    ASSERT_TRUE(ClientShowsDefaultEditor(app, "start"));
    const ScreenRect before = app.Client();
    const auto extents = x::Extents(app.Window());
    ASSERT_TRUE(extents.has_value());

    const auto doubleClickTitle = [&] {
        const ScreenRect client = app.Client();
        x::MoveTo(client.x + client.width / 2, client.y - extents->top / 2);
        x::DoubleClick(1);
    };
    doubleClickTitle();
    const ScreenRect maximised = SettledClientAfter(app, before);
    ASSERT_GT(maximised.width, before.width) << maximised.Describe();
    ASSERT_GT(maximised.height, before.height) << maximised.Describe();
    EXPECT_TRUE(ClientShowsDefaultEditor(app, "maximised"));

    doubleClickTitle();
    const ScreenRect restored = SettledClientAfter(app, maximised);
    ASSERT_EQ(restored, before) << "the window did not come back to its place and size";
    EXPECT_TRUE(ClientShowsDefaultEditor(app, "restored"));
}

TEST(WindowStates, MinimisingAndRestoringPaintsTheEditorAgain) {
    // This build shows a sentinel when the window comes back, so only the
    // editor's own repaint can bring the editor back onto the screen.
    RampletApp app(RAMPLET_FAULT_BINARY);
    ASSERT_TRUE(ClientShowsDefaultEditor(app, "start"));
    const ScreenRect before = app.Client();

    x::Minimise(app.Window());
    ASSERT_TRUE(WaitUntil([&] { return !x::IsViewable(app.Window()); }, kChangeTimeout));
    // Nothing of the window is left on the screen: the root is black.
    const kit::Surface empty(before.width, before.height, kBlack);
    ASSERT_TRUE(app.Shows(before, empty, "minimised"));

    // The window manager animates the window back into place.
    x::Activate(app.Window());
    ScreenRect restored;
    WaitUntil([&] { return x::IsViewable(app.Window()) && (restored = app.Client()) == before; }, kChangeTimeout);
    EXPECT_EQ(restored, before);
    EXPECT_TRUE(ClientShowsDefaultEditor(app, "restored"));
}

}  // namespace
}  // namespace e2e
