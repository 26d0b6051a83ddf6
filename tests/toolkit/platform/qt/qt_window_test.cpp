// Native top-level windows: geometry and frame, presented pixels, show
// commands, cursors, close requests and destruction.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWindow>

#include "tests/toolkit/platform/qt/qt_test_support.h"
#include "toolkit/base/winconst.h"
#include "toolkit/platform/qt/qt_top_level_window.h"
#include "toolkit/raster/surface.h"

namespace {

using qt_test::ProcessUntil;
using qt_test::SharedPlatform;

class QtWindowTest : public ::testing::Test {
protected:
    void SetUp() override { platform.SetSink(&sink); }

    // Undoes what a test leaves in the shared platform. A test may already have destroyed its
    // window, so DestroyTopLevel has to accept a handle that no longer has one. The sink is
    // detached last because it dies with the fixture.
    void TearDown() override {
        for (kit::Handle hWnd : created) platform.DestroyTopLevel(hWnd);
        platform.ProcessEvents(false);
        // The cursor is kept by the platform and passed to new windows, so a shape set by one test
        // would otherwise reach the next.
        platform.SetCursor(kit::CursorShape::Arrow);
        platform.SetSink(nullptr);
    }

    // Creates a window without showing it and records the handle for TearDown. It uses EXPECT
    // because fatal assertions need a function that returns void.
    kit::QtTopLevelWindow& Create(kit::Handle hWnd, const kit::TopLevelRequest& request = qt_test::MainWindowRequest()) {
        const auto client = platform.CreateTopLevel(hWnd, request);
        EXPECT_TRUE(client.has_value());
        created.push_back(hWnd);
        return *platform.WindowFor(hWnd);
    }

    // Returns once the window is exposed, so tests can rely on a native window being there.
    kit::QtTopLevelWindow& Shown(kit::Handle hWnd) {
        kit::QtTopLevelWindow& window = Create(hWnd);
        platform.ShowTopLevel(hWnd, kit::SW_SHOWNORMAL);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    // Shown, with the client fitted to the real frame where there is one.
    kit::QtTopLevelWindow& ShownAndFramed(kit::Handle hWnd) {
        kit::QtTopLevelWindow& window = Shown(hWnd);
        const QMargins real = window.windowHandle()->frameMargins();
        // Without a reported frame the default one stays: 545 - 16 = 529 wide and 289 - 39 = 250
        // high. With real margins of, say, 4 left, 24 top, 4 right and 4 bottom, the client would
        // be 537 by 261.
        const QSize expected = real.isNull()
                                   ? QSize(529, 250)
                                   : QSize(545 - real.left() - real.right(), 289 - real.top() - real.bottom());
        // The real margins may become known only after the window is exposed, so the new size is
        // waited for instead of being read at once.
        EXPECT_TRUE(ProcessUntil([&] { return window.size() == expected; }));
        return window;
    }

    kit::QtPlatform& platform = SharedPlatform();
    RecordingSink sink;
    std::vector<kit::Handle> created;
};

TEST_F(QtWindowTest, ClientIsOuterSizeLessTheDefaultFrameUntilTheRealOneIsKnown) {
    const auto client = platform.CreateTopLevel(1, qt_test::MainWindowRequest());
    // This test does not go through Create, so it records the handle itself, and does so before
    // the assertion that could end the test.
    created.push_back(1);
    ASSERT_TRUE(client.has_value());
    EXPECT_EQ(*client, (kit::PixelRect{0, 0, 529, 250}));

    kit::QtTopLevelWindow& window = *platform.WindowFor(1);
    EXPECT_EQ(window.windowTitle(), QString("Ramplet test"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(529, 250));
    // Rectangles hold left, top, right and bottom: 16 + 545 = 561 and 32 + 289 = 321. The outer
    // rectangle is the requested one, although only the client size is set on the widget.
    EXPECT_EQ(window.OuterGeometry(), (kit::PixelRect{16, 32, 561, 321}));
    // The first client size is handed back by CreateTopLevel, so it is not reported as a resize as
    // well.
    EXPECT_TRUE(sink.resizes.empty());
}

TEST_F(QtWindowTest, RefusesAHandleThatAlreadyHasAWindow) {
    Create(2);
    EXPECT_FALSE(platform.CreateTopLevel(2, qt_test::MainWindowRequest()).has_value());
    // Handle 0 is refused even though no window uses it.
    EXPECT_FALSE(platform.CreateTopLevel(0, qt_test::MainWindowRequest()).has_value());
    EXPECT_FALSE(platform.LastErrorText().empty());
}

TEST_F(QtWindowTest, WindowFlagsFollowTheRequest) {
    struct Case {
        bool caption, sysMenu, sizable, minimize, maximize;
    };
    const Case cases[] = {
        {true, true, true, true, true},
        {true, true, false, false, false},
        {true, false, true, false, true},
        {false, true, true, true, true},
        {false, false, false, false, false},
    };
    // Each case takes a new handle, 10 to 14, because all windows stay open until TearDown and a
    // handle in use is refused.
    kit::Handle hWnd = 10;
    for (const Case& c : cases) {
        kit::TopLevelRequest request = qt_test::MainWindowRequest();
        request.hasCaption = c.caption;
        request.sysMenu = c.sysMenu;
        request.sizable = c.sizable;
        request.minimizeBox = c.minimize;
        request.maximizeBox = c.maximize;
        kit::QtTopLevelWindow& window = Create(hWnd++, request);
        const Qt::WindowFlags got = window.windowFlags();
        SCOPED_TRACE(testing::Message() << "caption " << c.caption << " sysmenu " << c.sysMenu
                                        << " sizable " << c.sizable);
        EXPECT_EQ(got.testFlag(Qt::WindowTitleHint), c.caption);
        const bool boxes = c.caption && c.sysMenu;  // Win32 shows the boxes only with both
        EXPECT_EQ(got.testFlag(Qt::WindowSystemMenuHint), boxes);
        EXPECT_EQ(got.testFlag(Qt::WindowCloseButtonHint), boxes);
        EXPECT_EQ(got.testFlag(Qt::WindowMinimizeButtonHint), boxes && c.minimize);
        EXPECT_EQ(got.testFlag(Qt::WindowMaximizeButtonHint), boxes && c.maximize);
        // Only a window with neither caption nor sizable border is frameless. The fourth case has
        // no caption but is sizable, so it keeps its frame.
        EXPECT_EQ(got.testFlag(Qt::FramelessWindowHint), !c.caption && !c.sizable);
        // A fixed size is expressed as equal minimum and maximum sizes.
        EXPECT_EQ(window.minimumSize() == window.maximumSize(), !c.sizable);
    }
}

TEST_F(QtWindowTest, RealFrameResizesClientKeepsFramePlaceAndTellsTheKit) {
    kit::QtTopLevelWindow& window = Shown(3);
    const QMargins real = window.windowHandle()->frameMargins();
    // Without a real frame there is nothing to adjust to.
    // ChangedMarginsKeepTheOuterSizeAndAreReportedOnce sets the margins by hand and so covers the
    // arithmetic there too.
    if (real.isNull()) GTEST_SKIP() << "this platform reports no frame";

    const QSize expected(545 - real.left() - real.right(), 289 - real.top() - real.bottom());
    ASSERT_TRUE(ProcessUntil([&] { return window.size() == expected; }));
    ASSERT_FALSE(sink.resizes.empty());
    // Only the last report is compared, since the window system may cause others on the way to the
    // final size.
    EXPECT_EQ(sink.resizes.back(), std::make_pair(expected.width(), expected.height()));
    // The client shrinks or grows inside the frame; the frame's own corner must stay at the
    // requested place.
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(16, 32));
    EXPECT_EQ(window.OuterGeometry(), (kit::PixelRect{16, 32, 561, 321}));
}

TEST_F(QtWindowTest, ChangedMarginsKeepTheOuterSizeAndAreReportedOnce) {
    kit::QtTopLevelWindow& window = Create(4);
    // Margins are left, top, right and bottom. The width becomes 545 - 8 = 537 and the height 289
    // - 28 = 261, while the outer rectangle stays as requested.
    window.ApplyFrameMargins({4, 24, 4, 4});
    EXPECT_EQ(window.size(), QSize(537, 261));
    // The same margins again change nothing, so the kit must not hear of a second resize.
    window.ApplyFrameMargins({4, 24, 4, 4});
    ASSERT_EQ(sink.resizes.size(), 1u);
    EXPECT_EQ(sink.resizes[0], std::make_pair(537, 261));
    EXPECT_EQ(window.OuterGeometry(), (kit::PixelRect{16, 32, 561, 321}));
}

TEST_F(QtWindowTest, UserResizeReachesTheKit) {
    // Waits until the frame has been fitted, so that the resize it causes is not mistaken for the
    // user's. The list is cleared next for the same reason.
    kit::QtTopLevelWindow& window = ShownAndFramed(5);
    sink.resizes.clear();
    window.resize(300, 200);
    ASSERT_TRUE(ProcessUntil([&] { return !sink.resizes.empty(); }));
    EXPECT_EQ(sink.resizes.back(), std::make_pair(300, 200));
}

TEST_F(QtWindowTest, ShowingTellsTheKitOnce) {
    kit::QtTopLevelWindow& window = Shown(6);
    platform.ProcessEvents(false);
    // Showing asks the kit to paint once, even after more events have been handled.
    EXPECT_EQ(sink.exposures, std::vector<kit::Handle>{6});
    window.update();  // repaints from the kept pixels, without the kit
    platform.ProcessEvents(false);
    EXPECT_EQ(sink.exposures.size(), 1u);
}

TEST_F(QtWindowTest, ShowCommandsSetTheWindowState) {
    kit::QtTopLevelWindow& window = Create(7);
    platform.ShowTopLevel(7, kit::SW_SHOWMAXIMIZED);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMaximized());
    platform.ShowTopLevel(7, kit::SW_SHOWMINIMIZED);
    EXPECT_TRUE(window.isMinimized());
    // SW_SHOWNORMAL has to undo both states, since the window was maximized before it was
    // minimized.
    platform.ShowTopLevel(7, kit::SW_SHOWNORMAL);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(window.isMaximized());
    platform.ShowTopLevel(7, kit::SW_HIDE);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtWindowTest, PresentCopiesOnlyTheChangedRectWithRedInTheLowByte) {
    kit::QtTopLevelWindow& window = ShownAndFramed(8);
    const int width = window.width();
    const int height = window.height();
    // Colours are packed with blue in the third byte, so 0x00FF0000 is blue and 0x000000FF is red.
    // The surface has exactly the client's size.
    kit::Surface pixels(width, height, 0x00FF0000);  // blue
    pixels.At(5, 5) = 0x000000FF;                     // red
    pixels.At(6, 5) = 0x00336699;
    platform.Present(8, pixels, pixels.Bounds());

    QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 0, 0));
    // 0x00336699 splits into blue 0x33, green 0x66 and red 0x99. Three different values reveal a
    // swapped channel that a pure green would not.
    EXPECT_EQ(shown.pixelColor(6, 5), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(shown.pixelColor(100, 100), QColor(0, 0, 255));

    // Both pixels turn green in the surface, but only (200, 100) lies in the rectangle presented
    // next. The pixel at (5, 5) must stay red on screen, which shows that the window keeps its own
    // copy and updates just that part.
    pixels.At(5, 5) = 0x0000FF00;
    pixels.At(200, 100) = 0x0000FF00;
    platform.Present(8, pixels, {150, 50, 250, 150});
    shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 100), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 0, 0)) << "outside the changed rect";
}

TEST_F(QtWindowTest, CursorShowsOnEveryWindowAndOnNewOnesUntilSetAgain) {
    kit::QtTopLevelWindow& first = Create(9);
    platform.SetCursor(kit::CursorShape::Hand);
    // Created after the cursor was set, to show that a new window takes the current shape and not
    // the default arrow.
    kit::QtTopLevelWindow& second = Create(10);
    EXPECT_EQ(first.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(second.cursor().shape(), Qt::PointingHandCursor);
    platform.SetCursor(kit::CursorShape::Arrow);
    EXPECT_EQ(first.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(second.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(QtWindowTest, CloseBoxAndAltF4AskTheKitAndLeaveTheWindowOpen) {
    kit::QtTopLevelWindow& window = Shown(11);
    // Closing only sends a request to the kit, which does nothing here, so the window must stay
    // visible.
    window.close();
    EXPECT_TRUE(window.isVisible());
    // F4 alone and F4 with Control and Alt are not close requests. The list still holds just the
    // entry from close() after both.
    QTest::keyClick(window.windowHandle(), Qt::Key_F4);
    QTest::keyClick(window.windowHandle(), Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(sink.closeRequests, std::vector<kit::Handle>{11});
    QTest::keyClick(window.windowHandle(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(sink.closeRequests, (std::vector<kit::Handle>{11, 11}));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(QtWindowTest, KitMayDestroyTheWindowFromItsOwnCloseHandler) {
    // QPointer turns null when the widget is deleted, so the test can see when that happens
    // without touching freed memory.
    QPointer<QWidget> window = &Shown(12);
    // Destroys the window while Qt is still inside its close handling. The handle must be free at
    // once, yet the widget object has to survive until control is back in the event loop.
    sink.onCloseRequested = [this](kit::Handle hWnd) { platform.DestroyTopLevel(hWnd); };
    window->close();
    EXPECT_EQ(platform.WindowFor(12), nullptr);
    ASSERT_FALSE(window.isNull()) << "deleted under its own close handler";
    EXPECT_FALSE(window->isVisible());

    QEvent leave(QEvent::Leave);
    // The widget still exists and can receive events, but it no longer stands for a kit window, so
    // the leave must not reach the sink.
    QCoreApplication::sendEvent(window, &leave);
    EXPECT_TRUE(sink.leaves.empty()) << "a destroyed window still reported to the kit";

    // The deferred deletion takes place here, after which the QPointer is null.
    platform.ProcessEvents(false);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
