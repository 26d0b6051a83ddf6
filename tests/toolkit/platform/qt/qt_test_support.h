// Shared pieces of the Qt backend's tests: one backend for the whole test
// process (Qt allows one QApplication), and ways to wait for Qt and to
// answer its modal dialogs.
#pragma once

#include <functional>

#include <QApplication>
#include <QWidget>

#include "tests/support/recording_sink.h"
#include "toolkit/platform/platform.h"
#include "toolkit/platform/qt/qt_platform.h"

#include "tests/support/qt_process_until.h"

namespace qt_test {

// Started on the offscreen platform unless QT_QPA_PLATFORM names another.
kit::QtPlatform& SharedPlatform();

// The main window as the program asks for it.
kit::TopLevelRequest MainWindowRequest();

using test::ProcessUntil;

// The visible top-level widget of this object name, or null.
QWidget* FindTopLevel(const char* objectName);

// Once the modal loop that is about to start runs, finds the dialog of this
// object name and hands it to `answer`, which must close it.  Should the
// dialog not be there, closes whatever modal widget is, so no test hangs,
// and sets `missed`.
void AnswerDialogWhenOpen(const char* objectName, std::function<void(QWidget*)> answer, bool& missed);

}  // namespace qt_test
