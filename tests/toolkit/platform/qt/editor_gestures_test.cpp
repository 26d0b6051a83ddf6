// The editor driven by real Qt input events on Qt's offscreen platform,
// through the real backend, kit and dispatch: Win32's pointer semantics
// must hold where Qt's defaults differ.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QTest>
#include <QWindow>

#include "ramp/ramplet.h"
#include "tests/toolkit/platform/qt/qt_test_support.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/framework/window.h"
#include "toolkit/platform/qt/qt_colour_dialog.h"
#include "toolkit/platform/qt/qt_top_level_window.h"

using namespace kit;

namespace {

class EditorGestures : public ::testing::Test {
protected:
    void SetUp() override {
        TheWindowSystem().Reset();
        TWindow::ForgetRegistrations();
        TWindow::SetWndDefault(nullptr);
        TheWindowSystem().SetPlatform(&qt_test::SharedPlatform());
        main = TWindow::New({.cCaption = "Ramplet test"});
        ramp = TRamplet::New();
        TheWindowSystem().ShowWindow(main->hWnd, SW_SHOWNORMAL);
        widget = qt_test::SharedPlatform().WindowFor(main->hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        window = widget->windowHandle();
        QTest::mouseMove(window, {500, 200});  // start away from the editor
        Deliver();
        log.clear();
    }
    void TearDown() override {
        ramp.reset();
        main.reset();
        qt_test::SharedPlatform().ProcessEvents(false);
        TheWindowSystem().SetPlatform(nullptr);
        TheWindowSystem().Reset();
    }

    // Lets Qt deliver its events, then dispatches the kit's queue, noting
    // every message the editor receives.
    void Deliver() {
        qt_test::SharedPlatform().ProcessEvents(false);
        Dispatch();
    }
    void Dispatch() {
        Msg msg;
        while (TheWindowSystem().PeekMessage(msg, true)) {
            if (msg.message == WM_QUIT) break;
            if (msg.hWnd == ramp->hWnd) log.push_back(msg.message);
            TheWindowSystem().DispatchMessage(msg);
        }
    }
    // A point of the editor's client area, in the main window's.
    static QPoint At(int col, int row) { return {10 + col, 10 + row}; }
    int Count(std::uint32_t message) const { return int(std::count(log.begin(), log.end(), message)); }

    std::unique_ptr<TWindow> main;
    std::unique_ptr<TRamplet> ramp;
    QWidget* widget = nullptr;
    QWindow* window = nullptr;
    std::vector<std::uint32_t> log;
};

TEST_F(EditorGestures, DragThatLeavesTheEditorEndsThereAndTheReleaseOutsideIsNotDelivered) {
    ramp->aInks.clear();
    ramp->AddInk(0.5, nRGB(0, 0, 0), nRGB(255, 0, 0));
    ramp->AddInk(0.5, nRGB(255, 0, 0), nRGB(255, 255, 255));
    ramp->aGradOut = ramp->BuildGradientArray();

    QTest::mouseMove(window, At(199, 55));  // the inner marker
    Deliver();
    QTest::mousePress(window, Qt::LeftButton, {}, At(199, 55));
    Deliver();
    ASSERT_TRUE(ramp->lCaptured);
    QTest::mouseMove(window, At(10 + 228, 55));  // 60 % of the bar
    Deliver();
    EXPECT_NEAR(ramp->aInks[0]->nPorcentClr, 0.6, 1e-12);

    // Out of the editor, into the main window, with the button held.
    QTest::mouseMove(window, At(10 + 228, 150));
    Deliver();
    EXPECT_FALSE(ramp->lCaptured);
    EXPECT_EQ(Count(WM_MOUSELEAVE), 1);
    QTest::mouseMove(window, At(10 + 300, 150));
    QTest::mouseRelease(window, Qt::LeftButton, {}, At(10 + 300, 150));
    Deliver();
    EXPECT_EQ(Count(WM_LBUTTONUP), 0);
    EXPECT_NEAR(ramp->aInks[0]->nPorcentClr, 0.6, 1e-12);
    EXPECT_NEAR(ramp->aInks[1]->nPorcentClr, 0.4, 1e-12);

    // Coming back hovers again; it does not resume the drag.
    QTest::mouseMove(window, At(10 + 100, 55));
    Deliver();
    EXPECT_NEAR(ramp->aInks[0]->nPorcentClr, 0.6, 1e-12);
}

TEST_F(EditorGestures, DoubleClickOnAMarkerOpensTheColourDialogOnce) {
    QTest::mouseMove(window, At(10, 55));  // the left-end marker
    Deliver();
    ASSERT_EQ(ramp->oInkOver, ramp->aInks[0].get());

    int dialogs = 0;
    bool missed = false;
    QTest::mouseDClick(window, Qt::LeftButton, {}, At(10, 55));
    qt_test::SharedPlatform().ProcessEvents(false);
    // Armed now, the answer runs inside the dialog's own loop.
    qt_test::AnswerDialogWhenOpen(
        kColourDialogName,
        [&](QWidget* dialog) {
            ++dialogs;
            auto* colours = qobject_cast<QColorDialog*>(dialog);
            ASSERT_NE(colours, nullptr);
            colours->setCurrentColor(QColor(255, 0, 0));
            colours->accept();
        },
        missed);
    Dispatch();
    EXPECT_FALSE(missed);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Count(WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(ramp->aInks[0]->nColorStart, nRGB(255, 0, 0));
    EXPECT_EQ(ramp->aInks[0]->nColorEnd, nRGB(255, 255, 255));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
