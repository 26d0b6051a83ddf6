// A burst of native pointer input, all of it queued before the backend
// handles any: the kit's messages must come one for one, each at its own
// position and in the order the input came, a press never folded into the
// moves after it.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "tests/support/probe_control.h"
#include "tests/toolkit/platform/qt/qt_test_support.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"
#include "toolkit/platform/qt/qt_top_level_window.h"

using namespace kit;

namespace {

struct Step {
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons held;  // after the event
    QPoint at;              // in the main window's client
    const char* message;    // what the probe, at (10, 10), must see
};

TEST(BurstInput, EveryMovePressAndReleaseArrivesAtItsOwnPositionInOrder) {
    TheWindowSystem().Reset();
    TWindow::ForgetRegistrations();
    TWindow::SetWndDefault(nullptr);
    QtPlatform& platform = qt_test::SharedPlatform();
    TheWindowSystem().SetPlatform(&platform);
    auto main = TWindow::New({.cCaption = "Ramplet test"});
    auto probe = TProbe::New(main.get(), 10, 10, 400, 70);
    TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
    QWidget* widget = platform.WindowFor(main->hWnd);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    const auto dispatch = [] {
        Msg msg;
        while (TheWindowSystem().PeekMessage(msg, true) && msg.message != WM_QUIT) TheWindowSystem().DispatchMessage(msg);
    };
    platform.ProcessEvents(false);
    dispatch();
    probe->calls.clear();

    constexpr auto Move = QEvent::MouseMove;
    constexpr auto Press = QEvent::MouseButtonPress;
    constexpr auto Release = QEvent::MouseButtonRelease;
    const Qt::MouseButtons none = Qt::NoButton;
    // Moves on both sides of every button event, releases away from the
    // last move, a press right after a release at another place.
    const Step burst[] = {
        {Move, Qt::NoButton, none, {40, 30}, "MouseMove 20 30 0"},
        {Press, Qt::LeftButton, Qt::LeftButton, {40, 30}, "LButtonDown 20 30 1"},
        {Release, Qt::LeftButton, none, {299, 66}, "LButtonUp 56 289 0"},
        {Move, Qt::NoButton, none, {273, 70}, "MouseMove 60 263 0"},
        {Move, Qt::NoButton, none, {110, 66}, "MouseMove 56 100 0"},
        {Press, Qt::LeftButton, Qt::LeftButton, {110, 66}, "LButtonDown 56 100 1"},
        {Move, Qt::NoButton, Qt::LeftButton, {130, 60}, "MouseMove 50 120 1"},
        {Release, Qt::LeftButton, none, {140, 61}, "LButtonUp 51 130 0"},
        {Press, Qt::LeftButton, Qt::LeftButton, {355, 66}, "LButtonDown 56 345 1"},
        {Release, Qt::LeftButton, none, {355, 66}, "LButtonUp 56 345 0"},
        {Move, Qt::NoButton, none, {70, 70}, "MouseMove 60 60 0"},
        {Press, Qt::RightButton, Qt::RightButton, {71, 70}, "RButtonDown 60 61 2"},
        {Move, Qt::NoButton, none, {330, 70}, "MouseMove 60 320 0"},
        {Move, Qt::NoButton, none, {331, 71}, "MouseMove 61 321 0"},
    };
    for (const Step& step : burst) {
        const QPointF local(step.at);
        QCoreApplication::postEvent(widget, new QMouseEvent(step.type, local, widget->mapToGlobal(local),
                                                             step.button, step.held, Qt::NoModifier));
    }
    platform.ProcessEvents(false);
    dispatch();

    std::vector<std::string> pointerCalls;
    for (const std::string& call : probe->calls) {
        if (call.find("Mouse") == 0 || call.find("Button") != std::string::npos) pointerCalls.push_back(call);
    }
    ASSERT_EQ(pointerCalls.size(), std::size(burst));
    for (std::size_t i = 0; i < std::size(burst); ++i) EXPECT_EQ(pointerCalls[i], burst[i].message) << "message " << i;

    probe.reset();
    main.reset();
    platform.ProcessEvents(false);
    TheWindowSystem().SetPlatform(nullptr);
    TheWindowSystem().Reset();
}

}  // namespace
