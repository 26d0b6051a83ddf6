/*
 * Supplies one process-wide QApplication, a bounded drain of its events, and two pictures in the
 * same RGB32 format, the Qt widget's and the kit's, that can be compared pixel by pixel. App() has
 * to run before a widget is made or grabbed. A modal dialog blocks the code that opens it, so its
 * answer is armed beforehand on a timer that polls while the dialog's loop runs.
 */
#include "tests/embed/qt/widget_test_support.h"

#include <memory>
#include <vector>

#include <QColorDialog>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTimer>

#include "ramp/ramplet.h"
#include "toolkit/base/dpi.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/window.h"
#include "toolkit/platform/qt/qt_colour.h"

namespace widget_test {

QApplication& App() {
    // QApplication keeps references to argc and argv, so both are static to last as long as it
    // does.
    static int argc = 1;
    static char name[] = "embed_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Qt reads the platform while QApplication is constructed, so this comes first; a platform
        // already set in the environment wins.
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        // The colour dialog saves its custom colours to the program's
        // settings as it goes: where no file can be made, so that the tests
        // leave the user's home as they found it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return new QApplication(argc, argv);
    }();
    return *app;
}

void Settle() {
    // Handling events may post more, hence five passes, each bounded to about 10 ms.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QImage Picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage ProgramEditor(int width, int height, const QList<RampletWidget::Stop>& stops, QColor background) {
    const kit::Colour pane = kit::FromQColor(background);
    auto main = kit::TWindow::New({.nTop = 0, .nLeft = 0, .nBottom = height + 100, .nRight = width + 100,
                                   .cCaption = "Ramplet test", .nClrBack = pane, .lPixel = true});
    kit::TheWindowSystem().ShowWindow(main->hWnd, kit::SW_SHOWNORMAL);
    auto ramp = TRamplet::New({.nWidth = width, .nHeight = height, .oWnd = main.get()});
    std::vector<RampletStop> given;
    for (const RampletWidget::Stop& s : stops) given.push_back({s.share, kit::FromQColor(s.start), kit::FromQColor(s.end)});
    // An empty list leaves the editor the stops it was made with.
    if (!given.empty()) ramp->SetStops(given);
    // Pending messages are handled before the surface is read, so the picture includes their
    // painting.
    kit::TheWindowSystem().PumpMessages();
    const kit::Surface* surface = kit::TheWindowSystem().GetSurface(main->hWnd);
    // In the window's device pixels, at whatever scale it shows.
    const int dpi = kit::TheWindowSystem().GetDpiForWindow(main->hWnd);
    const kit::PixelRect placed = kit::TheWindowSystem().GetWindowRect(ramp->hWnd);
    const kit::PixelRect r = kit::PixelRect::At(kit::ToDevice(placed.left, dpi), kit::ToDevice(placed.top, dpi),
                                                kit::ToDevice(placed.Width(), dpi), kit::ToDevice(placed.Height(), dpi));
    QImage image(r.Width(), r.Height(), QImage::Format_RGB32);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            // The surface is the whole window's: with r.left at 10, image column 0 reads surface
            // column 10.
            image.setPixel(x, y, kit::ToNativePixel(surface->At(r.left + x, r.top + y)));
        }
    return image;
}

// Call this before opening the dialog; `answered` is held by reference and must outlive the timer.
void AnswerColourDialog(std::function<void(QWidget* dialog)> answer, bool& answered) {
    answered = false;
    auto* timer = new QTimer(&App());
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, answer = std::move(answer), &answered] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && qobject_cast<QColorDialog*>(widget)) {
                // Deletion is deferred because this lambda, with the answer it holds, is still
                // running; stopping first keeps a loop run by the answer from firing it again.
                timer->deleteLater();
                timer->stop();
                answered = true;
                answer(widget);
                // The answer may have destroyed widgets in this list, so the walk ends here.
                return;
            }
        }
        if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// The dialog must be a QColorDialog. Red is set before a cancel too, so a caller can tell that it
// was not taken.
void ChooseRed(QWidget* dialog, bool accept) {
    auto* colours = qobject_cast<QColorDialog*>(dialog);
    colours->setCurrentColor(QColor(255, 0, 0));
    if (accept) {
        colours->accept();
    } else {
        colours->reject();
    }
}

}  // namespace widget_test
