// Native pointer input reaching the kit: client coordinates, key flags,
// moves outside while a button is held, double clicks and leaving.  Events
// go in through the window system's path, as real ones do.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "tests/toolkit/platform/qt/qt_test_support.h"
#include "toolkit/base/winconst.h"
#include "toolkit/platform/qt/qt_top_level_window.h"

namespace {

using kit::PointerAction;
using kit::PointerButton;

// One pointer event as the sink should have recorded it. The window handle and the time are left
// out because ExpectPointers checks them for each event itself.
struct Expected {
    PointerAction action;
    PointerButton button;
    int x;
    int y;
    // MK_ bits as they stand after the event: a press includes its own button, a release no longer
    // does.
    std::int64_t keyFlags;
};

class QtInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.SetSink(&sink);
        ASSERT_TRUE(platform.CreateTopLevel(kWindow, qt_test::MainWindowRequest()).has_value());
        widget = platform.WindowFor(kWindow);
        platform.ShowTopLevel(kWindow, kit::SW_SHOWNORMAL);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        // Read only after the window has been shown, because a widget has no QWindow before its
        // native window is made.
        window = widget->windowHandle();
        // Qt drops a move to where it last saw the pointer: start each test elsewhere.
        QTest::mouseMove(window, {500, 200});
        platform.ProcessEvents(false);
        // Drops the parking move and anything recorded while the window was being shown, so each
        // test counts from zero.
        sink.pointers.clear();
    }

    // Events are processed after the destruction so that the deletion completes while the sink is
    // still attached. The widget and window pointers must not be used after this; the next test
    // gets a new fixture with its own.
    void TearDown() override {
        platform.DestroyTopLevel(kWindow);
        platform.ProcessEvents(false);
        platform.SetSink(nullptr);
    }

    // Lists what arrived, for the failure message when the counts differ. The names are indexed by
    // the numeric value of PointerAction, so their order has to follow that enum.
    std::string Received() const {
        const char* actions[] = {"move", "press", "release"};
        std::string text;
        for (const auto& [hWnd, p] : sink.pointers) {
            text += std::string("\n  ") + actions[static_cast<int>(p.action)] + " button " +
                    std::to_string(static_cast<int>(p.button)) + " at " + std::to_string(p.x) + "," +
                    std::to_string(p.y) + " flags " + std::to_string(p.keyFlags) + " time " +
                    std::to_string(p.timeMs);
        }
        return text;
    }

    // Compares the recorded events one by one, in order. The count is asserted first, which keeps
    // the loop from reading past the end of the recorded list.
    void ExpectPointers(const std::vector<Expected>& expected) {
        ASSERT_EQ(sink.pointers.size(), expected.size()) << "received:" << Received();
        std::uint64_t lastTime = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "event " << i);
            const auto& [hWnd, got] = sink.pointers[i];
            EXPECT_EQ(hWnd, kWindow);
            EXPECT_EQ(got.action, expected[i].action);
            EXPECT_EQ(got.button, expected[i].button);
            EXPECT_EQ(got.x, expected[i].x);
            EXPECT_EQ(got.y, expected[i].y);
            EXPECT_EQ(got.keyFlags, expected[i].keyFlags);
            // Equal times are accepted, since two synthetic events may fall in the same
            // millisecond; only a step backwards fails.
            EXPECT_GE(got.timeMs, lastTime) << "time went back";
            lastTime = got.timeMs;
        }
    }

    static constexpr kit::Handle kWindow = 40;
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    RecordingSink sink;
    // Neither pointer is owned here. The window is created and destroyed through the platform
    // under kWindow.
    kit::QtTopLevelWindow* widget = nullptr;
    QWindow* window = nullptr;
};

// Nine calls give ten events, because mouseClick is a press and a release. The first press carries
// Shift, so its flags are MK_LBUTTON | MK_SHIFT; the move after it has no modifier and keeps
// MK_LBUTTON alone. A move names no button even during a drag: what is held shows only in the
// flags.
TEST_F(QtInputTest, PressDragReleaseArriveInClientPixelsWithFlagsAfterTheEvent) {
    QTest::mouseMove(window, {50, 60});
    QTest::mousePress(window, Qt::LeftButton, Qt::ShiftModifier, {50, 60});
    QTest::mouseMove(window, {70, 80});
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, {70, 80});
    QTest::mouseMove(window, {3, 4});
    QTest::mousePress(window, Qt::RightButton, Qt::ControlModifier, {3, 4});
    QTest::mouseRelease(window, Qt::RightButton, Qt::ControlModifier, {3, 4});
    QTest::mouseMove(window, {8, 9});
    QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, {8, 9});
    ExpectPointers({
        {PointerAction::Move, PointerButton::None, 50, 60, 0},
        {PointerAction::Press, PointerButton::Left, 50, 60, kit::MK_LBUTTON | kit::MK_SHIFT},
        {PointerAction::Move, PointerButton::None, 70, 80, kit::MK_LBUTTON},
        {PointerAction::Release, PointerButton::Left, 70, 80, 0},
        {PointerAction::Move, PointerButton::None, 3, 4, 0},
        {PointerAction::Press, PointerButton::Right, 3, 4, kit::MK_RBUTTON | kit::MK_CONTROL},
        {PointerAction::Release, PointerButton::Right, 3, 4, kit::MK_CONTROL},
        {PointerAction::Move, PointerButton::None, 8, 9, 0},
        {PointerAction::Press, PointerButton::Middle, 8, 9, kit::MK_MBUTTON},
        {PointerAction::Release, PointerButton::Middle, 8, 9, 0},
    });
}

// The requested window is 289 pixels high with its frame, so y 400 lies below it and x -20 lies
// left of it. The coordinates must arrive neither clamped to the client area nor dropped while the
// button is down.
TEST_F(QtInputTest, MovesAndReleaseOutsideWithTheButtonHeldKeepTheirOutsideCoordinates) {
    QTest::mouseMove(window, {10, 10});
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, {10, 10});
    QTest::mouseMove(window, {-20, 400});
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, {-20, 400});
    ExpectPointers({
        {PointerAction::Move, PointerButton::None, 10, 10, 0},
        {PointerAction::Press, PointerButton::Left, 10, 10, kit::MK_LBUTTON},
        {PointerAction::Move, PointerButton::None, -20, 400, kit::MK_LBUTTON},
        {PointerAction::Release, PointerButton::Left, -20, 400, 0},
    });
}

// The kit has no separate double click action, so the second click must look like the first.
// Pairing the two is then a matter of time, which the last check covers.
TEST_F(QtInputTest, DoubleClickArrivesAsTwoPlainClicksWithinTheDoubleClickTime) {
    QTest::mouseMove(window, {30, 30});
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, {30, 30});
    ExpectPointers({
        {PointerAction::Move, PointerButton::None, 30, 30, 0},
        {PointerAction::Press, PointerButton::Left, 30, 30, kit::MK_LBUTTON},
        {PointerAction::Release, PointerButton::Left, 30, 30, 0},
        {PointerAction::Press, PointerButton::Left, 30, 30, kit::MK_LBUTTON},
        {PointerAction::Release, PointerButton::Left, 30, 30, 0},
    });
    // Repeated here because the fatal assertion inside ExpectPointers returns only from that
    // helper, and the next line indexes up to 3.
    ASSERT_EQ(sink.pointers.size(), 5u);
    // Entries 1 and 3 are the two presses. Their times are unsigned, but ExpectPointers has
    // already checked that time does not run backwards.
    EXPECT_LE(sink.pointers[3].event.timeMs - sink.pointers[1].event.timeMs, platform.DoubleClickTimeMs());
}

TEST_F(QtInputTest, ADoubleClickEventAloneStillCountsAsThePress) {
    // The path that sends widgets no second press, only the double click.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    // Sent to the widget and not to its QWindow, this delivers just the double click event. It has
    // to become the second press, or the release after it would have no partner.
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    // Press and release from the first click, then entries 2 and 3 for the second.
    ASSERT_EQ(sink.pointers.size(), 4u);
    EXPECT_EQ(sink.pointers[2].event.action, PointerAction::Press);
    EXPECT_EQ(sink.pointers[2].event.button, PointerButton::Left);
    EXPECT_EQ(sink.pointers[3].event.action, PointerAction::Release);
}

// Here the button is already reported as down when the double click event comes, so the event adds
// nothing: three native events give two for the kit. Together with the test above this means the
// held state decides whether a double click counts as a press.
TEST_F(QtInputTest, ADoubleClickAfterItsOwnPressIsNotASecondPress) {
    // The path that sends both the second press and a double click.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    ExpectPointers({
        {PointerAction::Press, PointerButton::Left, 12, 13, kit::MK_LBUTTON},
        {PointerAction::Release, PointerButton::Left, 12, 13, 0},
    });
}

TEST_F(QtInputTest, AReleaseSwallowedByAModalDialogDoesNotEatTheNextPress) {
    // The second press of a double click opens a dialog; its release goes
    // to the dialog, which is cancelled.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    bool missed = false;
    // Closing the colour dialog cancels it, and the window itself never receives the release for
    // the press above.
    qt_test::AnswerDialogWhenOpen("kitColourDialog", [](QWidget* dialog) { dialog->close(); }, missed);
    platform.ChooseColour(kWindow, 0, {});
    ASSERT_FALSE(missed);
    // Forgets the first press, so that the single event expected below can only come from the
    // double click.
    sink.pointers.clear();
    // Qt pairs the next click with the held one and sends only a double click.
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, {12, 13});
    // The button must no longer count as held after the dialog. Otherwise this double click would
    // be taken for part of the old press, as in the test before, and nothing would arrive.
    ASSERT_EQ(sink.pointers.size(), 1u);
    EXPECT_EQ(sink.pointers[0].event.action, PointerAction::Press);
}

TEST_F(QtInputTest, LeavingTheWindowIsReported) {
    QEvent leave(QEvent::Leave);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and no event processing is needed before the check.
    QCoreApplication::sendEvent(widget, &leave);
    EXPECT_EQ(sink.leaves, std::vector<kit::Handle>{kWindow});
}

}  // namespace
