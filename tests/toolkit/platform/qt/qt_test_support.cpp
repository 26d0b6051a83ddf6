/*
 * Starts one Qt backend on first use and answers modal dialogs from inside their own event loops.
 * A test queues its answer first and then makes the blocking call, whose loop fires the zero timer
 * that runs the answer. The `missed` flag and whatever the answer refers to must therefore live
 * until that call returns.
 */
#include "tests/toolkit/platform/qt/qt_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QDeadlineTimer>
#include <QTimer>

namespace qt_test {

kit::QtPlatform& SharedPlatform() {
    static kit::QtPlatform* platform = [] {
        // The last argument keeps a value already in the environment. This has to come before
        // QApplication is created, which reads it.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::string error;
        std::unique_ptr<kit::Platform> created = CreateQtPlatform("Ramplet", error);
        if (!created) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        // Lives until the process ends, with its QApplication.
        return static_cast<kit::QtPlatform*>(created.release());
    }();
    return *platform;
}

kit::TopLevelRequest MainWindowRequest() {
    kit::TopLevelRequest request;
    request.caption = "Ramplet test";
    request.x = 16;
    request.y = 32;
    request.outerWidth = 545;
    request.outerHeight = 289;
    request.hasCaption = true;
    request.sysMenu = true;
    request.sizable = true;
    request.minimizeBox = true;
    request.maximizeBox = true;
    return request;
}

QWidget* FindTopLevel(const char* objectName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden widgets are skipped, so a closed dialog awaiting deletion does not count as open.
        if (widget->isVisible() && widget->objectName() == QLatin1String(objectName)) return widget;
    }
    return nullptr;
}

void AnswerDialogWhenOpen(const char* objectName, std::function<void(QWidget*)> answer, bool& missed) {
    missed = false;
    QTimer::singleShot(0, [objectName, answer = std::move(answer), &missed] {
        if (QWidget* dialog = FindTopLevel(objectName)) {
            answer(dialog);
            return;
        }
        missed = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

}  // namespace qt_test
