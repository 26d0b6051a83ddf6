// TWindow: its 21 construction positions, its activation and message loop,
// and the closing path that ends the loop.
#include <gtest/gtest.h>

#include "tests/support/kit_fixture.h"
#include "tests/support/probe_control.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"
#include "toolkit/gdi/object_kind.h"
#include "toolkit/runtime/error_handler.h"

using namespace kit;

namespace {

using WindowTest = KitFixture;

TEST_F(WindowTest, DefaultsCountTextCellsAndBuildTheStyle) {
    auto w = TWindow::New({.cCaption = "Ramplet test"});
    EXPECT_EQ(w->nTop, 32);
    EXPECT_EQ(w->nLeft, 16);
    EXPECT_EQ(w->nBottom, 320);
    EXPECT_EQ(w->nRight, 560);
    const TopLevelRequest& request = platform.windows.at(w->hWnd).request;
    EXPECT_EQ(request.x, 16);
    EXPECT_EQ(request.y, 32);
    // Both edges belong to the window: 560 - 16 + 1 = 545 wide and 320 - 32 + 1 = 289 high.
    EXPECT_EQ(request.outerWidth, 545);
    EXPECT_EQ(request.outerHeight, 289);
    EXPECT_EQ(request.caption, "Ramplet test");
    EXPECT_EQ(TheWindowSystem().GetStyle(w->hWnd), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    // The frame takes 16 from the width and 39 from the height, leaving 529 by 250.
    EXPECT_EQ(TheWindowSystem().GetClientRect(w->hWnd), (PixelRect{0, 0, 529, 250}));
    EXPECT_FALSE(TheWindowSystem().IsVisible(w->hWnd));  // created hidden
    EXPECT_EQ(TWindow::GetWndDefault(), w.get());
    EXPECT_EQ(TheWindowSystem().GetClass(w->hWnd)->name, "TWINDOW");
}

TEST_F(WindowTest, StyleBitsFollowTheirPositions) {
    struct Case {
        WindowOptions options;
        std::uint32_t style;
    };
    // A style of 0 counts as none given and yields the default, while a non-zero one is used
    // alone, without WS_CLIPCHILDREN being added.
    const Case cases[] = {
        {{}, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN},
        {{.lVScroll = true, .lHScroll = true}, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL},
        {{.cBorder = "NONE"}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN},
        // Without a caption bar there is no system menu and no boxes.
        {{.lCaption = false}, WS_THICKFRAME | WS_CLIPCHILDREN},
        {{.lSysMenu = false, .lMin = false}, WS_THICKFRAME | WS_CAPTION | WS_MAXIMIZEBOX | WS_CLIPCHILDREN},
        {{.nStyle = 0}, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN},
        {{.nStyle = WS_CAPTION}, WS_CAPTION},
    };
    for (const Case& c : cases) {
        auto w = TWindow::New(c.options);
        EXPECT_EQ(w->nStyle, c.style) << std::hex << c.style;
    }
}

TEST_F(WindowTest, PixelPositionsAreUsedAsTheyAre) {
    auto w = TWindow::New({.nTop = 5, .nLeft = 6, .nBottom = 105, .nRight = 206, .lPixel = true});
    const TopLevelRequest& request = platform.windows.at(w->hWnd).request;
    // x comes from nLeft and y from nTop; the width is 206 - 6 + 1 = 201 and the height 105 - 5 +
    // 1 = 101.
    EXPECT_EQ((std::array{request.x, request.y, request.outerWidth, request.outerHeight}), (std::array{6, 5, 201, 101}));
}

TEST_F(WindowTest, ColoursAndBrushComeFromTheSystem) {
    // The system colours are set before New, because the window takes them while it is being
    // created.
    platform.windowText = 0x112233;
    platform.windowColour = 0x445566;
    auto w = TWindow::New();
    EXPECT_EQ(w->nClrText, 0x112233u);
    EXPECT_EQ(w->nClrPane, 0x445566u);
    ASSERT_TRUE(w->oBrush);
    EXPECT_EQ(w->oBrush->nColour, 0x445566u);
}

TEST_F(WindowTest, RefusedCreationRaisesTheWindowCreationError) {
    // With a refusal set, New must throw; the platform's text ends up in the operation, not in the
    // description.
    platform.refusal = "No display available.";
    try {
        TWindow::New({.cCaption = "Ramplet test"});
        FAIL() << "no error raised";
    } catch (const KitError& e) {
        EXPECT_EQ(e.Description(), "Cannot create window or control");
        EXPECT_EQ(e.Operation(), "\nClass: TWINDOW\nCaption: Ramplet test\nSystem Error: No display available.");
    }
}

TEST_F(WindowTest, ClosingEndsTheLoopAndDestroysEverything) {
    auto w = TWindow::New({.cCaption = "Ramplet test"});
    auto child = TProbe::New(w.get(), 10, 10, 50, 50);
    const Handle top = w->hWnd;
    const int brushesBefore = LiveObjects(GdiKind::Brush);
    bool shownWhenLoopRan = false;
    platform.events.push_back([&] { shownWhenLoopRan = platform.windows.at(top).shown; });
    platform.events.push_back([&] { TheWindowSystem().OnCloseRequested(top); });

    w->Activate();

    EXPECT_TRUE(shownWhenLoopRan);
    EXPECT_EQ(platform.windows.count(top), 0u);
    EXPECT_EQ(w->hWnd, 0u);
    EXPECT_EQ(child->hWnd, 0u);
    EXPECT_FALSE(w->oBrush);
    // Exactly one brush goes with the window: the one oBrush held.
    EXPECT_EQ(LiveObjects(GdiKind::Brush), brushesBefore - 1);
    EXPECT_EQ(TheWindowSystem().QuitCode(), 0);
    EXPECT_FALSE(w->lVisible);
}

TEST_F(WindowTest, ClosingCheckCanRefuse) {
    auto w = TWindow::New();
    int asked = 0;
    // Refuses the first call, where asked becomes 1, and agrees to the second, where it becomes 2.
    w->callbacks.bValid = [&] { return ++asked > 1; };
    EXPECT_FALSE(w->End());
    EXPECT_TRUE(w->End());
    Msg msg;
    // An accepted End leaves a WM_CLOSE message waiting in the queue.
    ASSERT_TRUE(TheWindowSystem().PeekMessage(msg, true));
    EXPECT_EQ(msg.message, WM_CLOSE);
}

TEST_F(WindowTest, ShowStateNamesMapToShowCommands) {
    const std::pair<const char*, int> cases[] = {{"NORMAL", 1}, {"ICONIZED", 2}, {"MAXIMIZED", 3}};
    for (const auto& [name, command] : cases) {
        auto w = TWindow::New();
        const Handle h = w->hWnd;
        // Captured by value and queued first, so that the loop started by Activate finds its close
        // request.
        platform.events.push_back([h] { TheWindowSystem().OnCloseRequested(h); });
        w->Activate({.cShow = name});
        EXPECT_EQ(platform.destroyed.back(), h);
        ASSERT_FALSE(platform.shows.empty());
        EXPECT_EQ(platform.shows.back(), std::make_pair(h, command)) << name;
    }
}

}  // namespace
