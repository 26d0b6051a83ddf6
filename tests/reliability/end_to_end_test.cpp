// One whole session of the program in one process: the real entry function
// MAIN on the real Qt backend (on Qt's offscreen platform), with a scripted
// user who inserts a stop, drags it, recolours it through the colour
// dialog, removes it and closes the window.  It is the scenario that
// `make check-valgrind` runs under valgrind's memcheck.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QColorDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/main_window.h"
#include "ramp/ramplet.h"
#include "tests/support/editor_invariants.h"
#include "toolkit/framework/services.h"
#include "toolkit/framework/window.h"
#include "toolkit/platform/qt/qt_platform.h"
#include "toolkit/platform/qt/qt_top_level_window.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

namespace {

// A point of the editor, in the main window's client pixels.
QPoint At(int col, int row) { return {10 + col, 10 + row}; }
constexpr int kStrip = 55;  // through the markers' boxes

// The user: one step per turn of the program's message loop, with a pause
// between steps, never while a handler of the program runs (a modal dialog
// runs a loop of its own inside one); a step that is not ready yet asks to
// be run again.
class ScriptedUser {
public:
    using Step = std::function<bool()>;  // false: not ready, try again

    explicit ScriptedUser(std::vector<Step> steps) : steps_(std::move(steps)) {}
    void Start() { QTimer::singleShot(0, &guard_, [this] { Next(); }); }
    bool Finished() const { return next_ == steps_.size(); }

private:
    void Next() {
        if (Finished()) return;
        if (kit::CallStack::Frames().empty() && steps_[next_]()) ++next_;
        QTimer::singleShot(20, &guard_, [this] { Next(); });
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QObject guard_;  // no step runs once the user is gone
};

// Answers the colour dialog with a colour once it is open.
void AnswerColourDialogWith(const QColor& colour, QObject* guard, bool& answered) {
    QTimer::singleShot(20, guard, [colour, guard, &answered] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) return AnswerColourDialogWith(colour, guard, answered);
        dialog->setCurrentColor(colour);
        dialog->accept();
        answered = true;
    });
}

TEST(EndToEnd, AWholeSessionThroughMainOnTheRealBackend) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string problem;
    std::unique_ptr<kit::Platform> platform = CreateQtPlatform("Ramplet", problem);
    ASSERT_TRUE(platform) << problem;
    auto& qt = static_cast<kit::QtPlatform&>(*platform);
    kit::TheWindowSystem().Reset();
    kit::TWindow::ForgetRegistrations();
    kit::TWindow::SetWndDefault(nullptr);
    kit::TheWindowSystem().SetPlatform(platform.get());
    // No error dialog: should anything fail, the report goes to standard
    // error and the process ends with 1.
    kit::ErrorHandler::SetPlatform(nullptr);

    QWidget* widget = nullptr;
    QWindow* window = nullptr;
    TRamplet* ramp = nullptr;
    const auto whole = [&](const char* when) {
        EXPECT_EQ(BrokenInvariant(*ramp), "") << when;
        return true;
    };
    QObject guard;
    bool answered = false;
    ScriptedUser user({
        [&] {  // wait for the window
            kit::TWindow* main = kit::TWindow::GetWndDefault();
            if (!main || main->aControls.empty() || !qt.WindowFor(main->hWnd)) return false;
            widget = qt.WindowFor(main->hWnd);
            window = widget->windowHandle();
            ramp = dynamic_cast<TRamplet*>(main->aControls[0]);
            if (!window || !ramp || !window->isExposed()) return false;
            QTest::mouseMove(window, At(200, kStrip));
            return true;
        },
        [&] {  // insert at column 124
            QTest::mouseClick(window, Qt::LeftButton, {}, At(124, kStrip));
            return true;
        },
        [&] {
            EXPECT_EQ(ramp->aInks.size(), 2u);
            QTest::mouseMove(window, At(123, kStrip));  // the new marker
            return whole("after the insertion");
        },
        [&] {
            QTest::mousePress(window, Qt::LeftButton, {}, At(123, kStrip));
            QTest::mouseMove(window, At(160, kStrip));
            QTest::mouseMove(window, At(200, kStrip));  // half the bar
            QTest::mouseRelease(window, Qt::LeftButton, {}, At(200, kStrip));
            return true;
        },
        [&] {
            EXPECT_DOUBLE_EQ(ramp->aInks[0]->nPorcentClr, 0.5);
            AnswerColourDialogWith(QColor(0, 200, 0), &guard, answered);
            QTest::mouseMove(window, At(199, kStrip));
            QTest::mouseDClick(window, Qt::LeftButton, {}, At(199, kStrip));
            return whole("after the drag");
        },
        [&] {
            if (!answered) return false;
            EXPECT_EQ(ramp->aInks[0]->nColorEnd, kit::nRGB(0, 200, 0));
            QTest::mouseClick(window, Qt::RightButton, {}, At(199, kStrip));
            return whole("after the recolouring");
        },
        [&] {
            EXPECT_EQ(ramp->aInks.size(), 1u);
            QTest::mouseMove(window, At(300, 150));  // leaves the editor
            return whole("after the removal");
        },
        [&] {
            widget->close();  // the close box
            return true;
        },
    });
    // However slow the machine (valgrind is), a session that never ends
    // must not hold the test forever.
    QTimer::singleShot(180000, &guard, [&] {
        ADD_FAILURE() << "the session did not end";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        if (widget) widget->close();
    });
    user.Start();

    MAIN();

    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(kit::TWindow::GetWndDefault(), nullptr) << "the main window is gone with MAIN";
    kit::TheWindowSystem().SetPlatform(nullptr);
    kit::TheWindowSystem().Reset();
}

}  // namespace
