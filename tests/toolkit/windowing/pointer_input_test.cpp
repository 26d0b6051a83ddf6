// Native pointer input becomes mouse messages for the window under the
// pointer only: no capture, double clicks only where the class asks, and one
// leave notification per request.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/kit_fixture.h"
#include "tests/support/probe_control.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/framework/window.h"

using namespace kit;

namespace {

// Feeds native pointer events to the window system and reads the mouse messages that reach the
// probe or a plain window. Native stamps each event with an advancing clock, hands it to OnPointer
// and pumps, so the messages have been delivered by the time it returns. The probe logs handled
// calls as text and raw messages as numbers; Leaves counts the leave notifications among the
// latter. Time and position decide what counts as a double click, so tests move the clock by hand
// where the gap matters.
class PointerTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        main = TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = 138, .nRight = 215, .lPixel = true});
        probe = TProbe::New(main.get(), 10, 20, 40, 30);  // client 200 x 100
        TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
        Pump();
        probe->calls.clear();
    }

    // Each event comes 10 ms after the one before, so presses in a row are quick enough for a
    // double click unless a test adds time.
    void Native(PointerAction action, int x, int y, PointerButton button = PointerButton::None,
                std::int64_t flags = 0) {
        time += 10;
        TheWindowSystem().OnPointer(main->hWnd, PointerEvent{action, button, x, y, flags, time});
        Pump();
    }
    void Move(int x, int y, std::int64_t flags = 0) { Native(PointerAction::Move, x, y, PointerButton::None, flags); }
    // The flags tell which buttons are down after the event: the left one on a press, none on a
    // release.
    void Press(int x, int y) { Native(PointerAction::Press, x, y, PointerButton::Left, MK_LBUTTON); }
    void Release(int x, int y) { Native(PointerAction::Release, x, y, PointerButton::Left, 0); }
    // The tests clear calls but not messages, so this number keeps growing through a test.
    int Leaves() const { return int(std::count(probe->messages.begin(), probe->messages.end(), WM_MOUSELEAVE)); }

    std::unique_ptr<TWindow> main;
    std::unique_ptr<TProbe> probe;
    std::uint64_t time = 1000;
};

TEST_F(PointerTest, MessagesGoToTheWindowUnderThePointerInItsClientPixels) {
    Move(15, 30);
    ASSERT_EQ(probe->calls.size(), 1u);
    // The log puts the row before the column: 15, 30 less the probe's origin 10, 20 is column 5,
    // row 10.
    EXPECT_EQ(probe->calls[0], "MouseMove 10 5 0");
    // Over the main window itself: it shows the arrow, the probe hears nothing.
    platform.cursors.clear();
    Move(100, 90);
    EXPECT_EQ(probe->calls.size(), 1u);
    ASSERT_FALSE(platform.cursors.empty());
    EXPECT_EQ(platform.cursors.back(), CursorShape::Arrow);
}

TEST_F(PointerTest, HeldButtonDoesNotCaptureThePointer) {
    Move(15, 30);
    // Asks for the notification, without which leaving the probe would go unreported.
    TrackMouseEvent(probe->hWnd, TME_LEAVE);
    Press(15, 30);
    Move(20, 30, MK_LBUTTON);
    Move(70, 30, MK_LBUTTON);   // off the probe, still in the main window
    Move(-50, 30, MK_LBUTTON);  // outside the main window altogether
    Release(-50, 30);
    // Nothing after the third entry: the moves off the probe and the release outside do not reach
    // it, although the button went down on it.
    const std::vector<std::string> expected{"MouseMove 10 5 0", "LButtonDown 10 5 1", "MouseMove 10 10 1"};
    EXPECT_EQ(probe->calls, expected);
    EXPECT_EQ(Leaves(), 1);
}

TEST_F(PointerTest, OneLeaveNotificationPerRequest) {
    Move(15, 30);
    TrackMouseEvent(probe->hWnd, TME_LEAVE);
    // A second request before the pointer leaves adds nothing; both are used up by one
    // notification.
    TrackMouseEvent(probe->hWnd, TME_LEAVE);
    Move(100, 90);
    EXPECT_EQ(Leaves(), 1);
    Move(15, 30);
    Move(100, 90);  // no request since: no notification
    EXPECT_EQ(Leaves(), 1);
    // Asked while the pointer is already outside: posted at once.
    TrackMouseEvent(probe->hWnd, TME_LEAVE);
    Pump();
    EXPECT_EQ(Leaves(), 2);
}

TEST_F(PointerTest, PlatformLeaveEndsThePointerStay) {
    Move(15, 30);
    TrackMouseEvent(probe->hWnd, TME_LEAVE);
    TheWindowSystem().OnPointerLeft(main->hWnd);
    Pump();
    EXPECT_EQ(Leaves(), 1);
    // Zero stands for no window under the pointer.
    EXPECT_EQ(TheWindowSystem().WindowUnderPointer(), 0u);
}

TEST_F(PointerTest, DoubleClickArrivesAsDownUpDoubleClickUp) {
    Press(15, 30);
    Release(15, 30);
    // One pixel away in each direction still counts as the same spot.
    Press(16, 31);
    Release(16, 31);
    const std::vector<std::string> expected{"LButtonDown 10 5 1", "LButtonUp 10 5 0", "LDblClick 11 6 1",
                                            "LButtonUp 11 6 0"};
    EXPECT_EQ(probe->calls, expected);
}

TEST_F(PointerTest, ClicksTooSlowOrTooFarApartAreTwoPresses) {
    struct Case {
        const char* what;
        std::uint64_t gapMs;
        int dx;
    };
    // The first case fails on time alone: its presses are 620 ms apart, the 600 plus two steps of
    // 10. The second fails on distance alone, 3 pixels with only 30 ms between presses.
    for (const Case c : {Case{"too slow", 600, 0}, Case{"too far", 10, 3}}) {
        probe->calls.clear();
        // Ten seconds of rest keep the previous case's last press from pairing with this one's
        // first.
        time += 10000;
        Press(15, 30);
        Release(15, 30);
        time += c.gapMs;
        Press(15 + c.dx, 30);
        Release(15 + c.dx, 30);
        const auto presses = std::count_if(probe->calls.begin(), probe->calls.end(),
                                           [](const std::string& s) { return s.starts_with("LButtonDown"); });
        EXPECT_EQ(presses, 2) << c.what;
    }
}

TEST_F(PointerTest, ThirdQuickClickIsAPressAgain) {
    Press(15, 30);
    Release(15, 30);
    Press(15, 30);
    Release(15, 30);
    // The double click used up the first two presses, so this one starts a new pair instead of
    // making a second double click.
    Press(15, 30);
    EXPECT_EQ(probe->calls.back(), "LButtonDown 10 5 1");
}

// A class without CS_DBLCLKS gets two presses.
class PlainWindow : public MessageHandler {
public:
    Result HandleEvent(std::uint32_t nMsg, std::int64_t, std::int64_t) override {
        // Keeps only moves and button messages, so those from creating and painting the window do
        // not disturb the comparison.
        if (nMsg >= WM_MOUSEMOVE && nMsg <= WM_MBUTTONDBLCLK) seen.push_back(nMsg);
        return NONE;
    }
    std::string HandlerName() const override { return "PLAIN"; }
    std::vector<std::uint32_t> seen;
};

TEST_F(PointerTest, ClassWithoutDoubleClicksGetsTwoPresses) {
    TheWindowSystem().RegisterClass(WindowClass{"PLAIN", 0, 0});
    PlainWindow plain;
    // Spans 100 to 149 across and 0 to 49 down, clear of the probe, so the presses at 110, 10 land
    // on it.
    TheWindowSystem().CreateWindow("PLAIN", "", WS_CHILD | WS_VISIBLE, 100, 0, 50, 50, main->hWnd, 0, &plain);
    Press(110, 10);
    Release(110, 10);
    Press(110, 10);
    const std::vector<std::uint32_t> expected{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN};
    EXPECT_EQ(plain.seen, expected);
}

}  // namespace
