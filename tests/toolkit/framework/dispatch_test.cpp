// Messages reach the object's methods as the dispatch table says, and a
// result of none goes on to the default processing.
#include <gtest/gtest.h>

#include "tests/support/kit_fixture.h"
#include "tests/support/probe_control.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"

using namespace kit;

namespace {

class DispatchTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        main = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 299, .nRight = 499, .lPixel = true});
        probe = TProbe::New(main.get(), 10, 10, 100, 50);
    }
    std::unique_ptr<TWindow> main;
    std::unique_ptr<TProbe> probe;
};

TEST_F(DispatchTest, MouseMessagesCallTheirMethodWithRowColumnAndKeyFlags) {
    struct Case {
        std::uint32_t message;
        int x, y;
        std::int64_t flags;
        const char* call;
    };
    const Case cases[] = {
        {WM_MOUSEMOVE, 7, 5, 0, "MouseMove 5 7 0"},
        {WM_LBUTTONDOWN, 30, 20, MK_LBUTTON, "LButtonDown 20 30 1"},
        {WM_LBUTTONUP, 30, 20, 0, "LButtonUp 20 30 0"},
        {WM_LBUTTONDBLCLK, 1, 2, MK_LBUTTON | MK_SHIFT, "LDblClick 2 1 5"},
        {WM_RBUTTONDOWN, 99, 49, MK_RBUTTON, "RButtonDown 49 99 2"},
        // Words are signed 16-bit: a position left of or above the window.
        {WM_MOUSEMOVE, -3, -40, 0, "MouseMove -40 -3 0"},
        {WM_MOUSEMOVE, 40000, 0, 0, "MouseMove 0 -25536 0"},
    };
    for (const Case& c : cases) {
        probe->calls.clear();
        TheWindowSystem().PostMessage(probe->hWnd, c.message, c.flags, MakeLParam(c.x, c.y));
        Pump();
        ASSERT_EQ(probe->calls.size(), 1u) << c.call;
        EXPECT_EQ(probe->calls[0], c.call);
    }
}

TEST_F(DispatchTest, LeaveNotificationCallsNothing) {
    Pump();
    probe->calls.clear();
    TheWindowSystem().PostMessage(probe->hWnd, WM_MOUSELEAVE, 0, 0);
    Pump();
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_EQ(probe->messages.back(), WM_MOUSELEAVE);
}

TEST_F(DispatchTest, NoneGoesToDefaultProcessingAndANumberSkipsIt) {
    // A control does not handle the close command: the default processing
    // closes and destroys it at once.
    const Handle child = probe->hWnd;
    TheWindowSystem().SendMessage(child, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(TheWindowSystem().IsWindow(child));
    EXPECT_EQ(probe->hWnd, 0u);

    // The main window answers it with a number: the default processing is
    // skipped and only a WM_CLOSE is posted.
    const Handle h = main->hWnd;
    const Result answer = TheWindowSystem().SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(TheWindowSystem().IsWindow(h));
    Msg next;
    ASSERT_TRUE(TheWindowSystem().PeekMessage(next, false));
    EXPECT_EQ(next.message, WM_CLOSE);
    EXPECT_EQ(next.hWnd, h);
}

TEST_F(DispatchTest, ControlIdsComeFromOneCounterStartingAt101) {
    EXPECT_EQ(probe->nId, 101);
    auto second = TProbe::New(main.get(), 0, 0, 5, 5);
    EXPECT_EQ(second->nId, 102);
    EXPECT_EQ(TWindow::GetNewId(), 103);
    EXPECT_EQ(TheWindowSystem().GetId(second->hWnd), 102);
}

TEST_F(DispatchTest, ClassIsRegisteredOncePerDeclaringClass) {
    ASSERT_NE(TheWindowSystem().FindClass("TWINDOW"), nullptr);
    ASSERT_NE(TheWindowSystem().FindClass("TPROBE"), nullptr);
    EXPECT_TRUE(TWindow::lRegistered);
    EXPECT_TRUE(TProbe::lRegistered);
    // TControl declares its own flag, untouched by its subclass's registration.
    EXPECT_FALSE(TControl::lRegistered);
    EXPECT_EQ(TheWindowSystem().FindClass("TPROBE")->style, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS);
    // A second object of the class registers nothing: the flag short-cuts it.
    auto again = TProbe::New(main.get(), 0, 0, 5, 5);
    EXPECT_EQ(TheWindowSystem().GetClass(again->hWnd), TheWindowSystem().GetClass(probe->hWnd));
}

TEST_F(DispatchTest, ChildGeometryFollowsTheInclusiveRectangle) {
    EXPECT_EQ(TheWindowSystem().GetWindowRect(probe->hWnd), (PixelRect{10, 10, 110, 60}));
    EXPECT_EQ(TheWindowSystem().GetParent(probe->hWnd), main->hWnd);
    EXPECT_EQ(TheWindowSystem().GetStyle(probe->hWnd) & WS_CHILD, WS_CHILD);
    ASSERT_EQ(main->aControls.size(), 1u);
    EXPECT_EQ(main->aControls[0], probe.get());
}

}  // namespace
