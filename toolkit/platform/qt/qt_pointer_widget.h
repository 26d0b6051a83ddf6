// A widget that passes Qt's mouse events on to the kit as pointer events,
// for every kind of native window.  It remembers which presses reached the
// kit, since Qt sends a second press as a press, as a double click, or as
// both, and the kit finds double clicks itself.
#pragma once

#include <QWidget>

#include "toolkit/platform/platform.h"

class QMouseEvent;

namespace kit {

class QtPointerWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Hands one pointer event to the kit.
    virtual void ForwardToKit(const PointerEvent& pointer) = 0;
    // A modal dialog took the release of a held button: the next click
    // must not look like the second half of a double click.
    void ForgetHeldButtons() { pressed_ = 0; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Forward(QMouseEvent* event, PointerAction action);

    unsigned pressed_ = 0;  // bits of the buttons whose press reached the kit
};

}  // namespace kit
