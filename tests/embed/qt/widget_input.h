// Input as the window system gives it: to the host's window, at a column of
// the editor's marker strip (row 55 of a 70-pixel editor, scaled to its
// height), and Qt finds the widget under it.
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace widget_test {

inline QPoint InStrip(QWidget* editor, int x) {
    return editor->mapTo(editor->window(), QPoint(x, editor->height() * 55 / 70));
}
inline QWindow* HostOf(QWidget* editor) { return editor->window()->windowHandle(); }
inline void Move(QWidget* editor, int x) { QTest::mouseMove(HostOf(editor), InStrip(editor, x)); }
inline void Press(QWidget* editor, int x, Qt::MouseButton button = Qt::LeftButton) {
    Move(editor, x);
    QTest::mousePress(HostOf(editor), button, Qt::NoModifier, InStrip(editor, x));
}
inline void Release(QWidget* editor, int x, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(HostOf(editor), button, Qt::NoModifier, InStrip(editor, x));
}
inline void DoubleClick(QWidget* editor, int x) {
    Move(editor, x);
    QTest::mouseDClick(HostOf(editor), Qt::LeftButton, Qt::NoModifier, InStrip(editor, x));
}

}  // namespace widget_test
