// What the widget's tests share: one QApplication on the offscreen platform
// for the whole test process, waiting for Qt, the widget's picture, and the
// program's own editor painted by the kit for comparison.
#pragma once

#include <functional>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <ramplet/ramplet_widget.h>

#include "tests/support/qt_process_until.h"

namespace widget_test {

QApplication& App();

using test::ProcessUntil;

// Runs Qt's events until none is left for a moment.
void Settle();

// What the widget shows, as RGB32, in device pixels.
QImage Picture(QWidget& widget);

// The program's editor of this size with these stops, painted by the kit
// in a window of its own whose background is `background`, in the device
// pixels of that window's scale.
QImage ProgramEditor(int width, int height, const QList<RampletWidget::Stop>& stops, QColor background);

// Answers the colour dialog once it is open, from inside its own loop; a
// dialog that never opens leaves `answered` false.
void AnswerColourDialog(std::function<void(QWidget* dialog)> answer, bool& answered);

// The user's answer to an open colour dialog: red, then OK or Cancel.
void ChooseRed(QWidget* dialog, bool accept);

}  // namespace widget_test
