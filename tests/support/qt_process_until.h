// Runs Qt's events until `done` holds, for the Qt tests of the backend and
// of the widget alike; false when five seconds pass first.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace test {

inline bool ProcessUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace test
