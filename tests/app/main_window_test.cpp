// The program as MAIN builds it: the main window, the editor in it, the
// message loop, and the closing path that ends the program.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "ramp/ramplet.h"
#include "tests/support/kit_fixture.h"
#include "toolkit/base/winconst.h"

using namespace kit;

namespace {

// Runs the whole program through MAIN on the fixture's platform and checks it from inside its own
// message loop. RunMain queues two events first: one finds the main window and hands it to the
// test's checks, the other closes it. What holds while the window exists is checked in the first
// callback; what holds once the program has ended is checked after RunMain returns.
class MainTest : public KitFixture {
protected:
    // Runs MAIN; `whileRunning` sees the program with its loop going, then
    // the close request ends it.
    void RunMain(std::function<void(Handle top)> whileRunning, std::function<void(Handle top)> close) {
        // No window exists yet when the events are queued, so the handle is looked up inside the
        // first event and kept in top for the second. Swapped, the two would hand close a handle
        // of 0.
        platform.events.push_back([=, this] {
            top = platform.windows.begin()->first;
            whileRunning(top);
        });
        platform.events.push_back([=, this] { close(top); });
        MAIN();
    }
    Handle top = 0;
};

TEST_F(MainTest, StartsWithTheEditorInTheMainWindow) {
    const GdiCounts before = GdiCounts::Now();
    RunMain(
        [&](Handle h) {
            const TopLevelRequest& request = platform.windows.at(h).request;
            EXPECT_EQ(request.caption, "Ramplet test");
            EXPECT_EQ((std::array{request.x, request.y, request.outerWidth, request.outerHeight}), (std::array{16, 32, 545, 289}));
            EXPECT_TRUE(request.hasCaption && request.sysMenu && request.sizable && request.minimizeBox && request.maximizeBox);
            EXPECT_EQ(TheWindowSystem().GetStyle(h), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
            EXPECT_TRUE(platform.windows.at(h).shown);
            EXPECT_EQ(platform.shows.back().second, SW_SHOWNORMAL);
            EXPECT_EQ(TheWindowSystem().GetClientRect(h), (PixelRect{0, 0, 529, 250}));

            const auto children = TheWindowSystem().GetChildren(h);
            // A failed ASSERT leaves just this lambda, before children[0] is read; the close event
            // still follows and ends the loop.
            ASSERT_EQ(children.size(), 1u);
            EXPECT_EQ(TheWindowSystem().GetClass(children[0])->name, "TRAMPLET");
            EXPECT_EQ(TheWindowSystem().GetWindowRect(children[0]), (PixelRect{10, 10, 410, 80}));
            EXPECT_EQ(TheWindowSystem().GetId(children[0]), 101);
            EXPECT_TRUE(TheWindowSystem().IsVisible(children[0]));
        },
        [](Handle h) { TheWindowSystem().OnCloseRequested(h); });
    EXPECT_TRUE(platform.windows.empty());
    EXPECT_EQ(TheWindowSystem().QuitCode(), 0);
    EXPECT_EQ(GdiCounts::Now(), before);
}

TEST_F(MainTest, EveryWayOfClosingEndsTheProgramWithoutAQuestion) {
    const std::pair<const char*, std::function<void(Handle)>> ways[] = {
        {"close box or Alt+F4", [](Handle h) { TheWindowSystem().OnCloseRequested(h); }},
        {"window menu Close", [](Handle h) { TheWindowSystem().PostMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    for (const auto& [what, close] : ways) {
        RunMain([](Handle) {}, close);
        EXPECT_TRUE(platform.windows.empty()) << what;
        EXPECT_TRUE(platform.errorDialogs.empty()) << what;
        EXPECT_EQ(TheWindowSystem().QuitCode(), 0) << what;
        // MAIN runs once per pass and needs a fresh fixture each time. The framework's own SetUp
        // comes before the first pass and its TearDown after the last, so this order keeps the
        // calls paired.
        KitFixture::TearDown();
        KitFixture::SetUp();
    }
}

TEST_F(MainTest, PointerOverTheMainWindowShowsTheArrow) {
    RunMain(
        [&](Handle h) {
            platform.cursors.clear();
            // Column 500, row 200 lies inside the 529 x 250 client area but beyond the editor,
            // which ends at column 410 and row 80.
            TheWindowSystem().OnPointer(h, PointerEvent{PointerAction::Move, PointerButton::None, 500, 200, 0, 1});
            TheWindowSystem().PumpMessages();
            ASSERT_FALSE(platform.cursors.empty());
            EXPECT_EQ(platform.cursors.back(), CursorShape::Arrow);
        },
        [](Handle h) { TheWindowSystem().OnCloseRequested(h); });
}

TEST_F(MainTest, MainWindowPaintsItsBackgroundAroundTheEditor) {
    platform.windowColour = 0xC0C0C0;
    RunMain(
        [&](Handle h) {
            TheWindowSystem().PumpMessages();
            EXPECT_EQ(Screen(h, 0, 0), 0xC0C0C0u);
            EXPECT_EQ(Screen(h, 528, 249), 0xC0C0C0u);
            // The first column right of the editor, which covers columns 10 to 409, at a row
            // within its height.
            EXPECT_EQ(Screen(h, 410, 40), 0xC0C0C0u);
        },
        [](Handle h) { TheWindowSystem().OnCloseRequested(h); });
}

}  // namespace
