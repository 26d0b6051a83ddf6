#include "toolkit/platform/qt/qt_pointer_widget.h"

#include <cmath>

#include <QMouseEvent>

#include "toolkit/platform/qt/qt_pointer.h"

namespace kit {
namespace {
unsigned ButtonBit(PointerButton button) { return 1u << static_cast<unsigned>(button); }
}  // namespace

void QtPointerWidget::mousePressEvent(QMouseEvent* event) { Forward(event, PointerAction::Press); }

void QtPointerWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (pressed_ & ButtonBit(ToPointerButton(event->button()))) {
        event->accept();
        return;
    }
    Forward(event, PointerAction::Press);
}

void QtPointerWidget::mouseReleaseEvent(QMouseEvent* event) { Forward(event, PointerAction::Release); }

void QtPointerWidget::mouseMoveEvent(QMouseEvent* event) { Forward(event, PointerAction::Move); }

void QtPointerWidget::Forward(QMouseEvent* event, PointerAction action) {
    event->accept();
    PointerEvent pointer;
    pointer.action = action;
    // A button Qt no longer holds was released where the window did not see it.
    if (!(event->buttons() & Qt::LeftButton)) pressed_ &= ~ButtonBit(PointerButton::Left);
    if (!(event->buttons() & Qt::RightButton)) pressed_ &= ~ButtonBit(PointerButton::Right);
    if (!(event->buttons() & Qt::MiddleButton)) pressed_ &= ~ButtonBit(PointerButton::Middle);
    if (action != PointerAction::Move) {
        pointer.button = ToPointerButton(event->button());
        if (pointer.button == PointerButton::None) return;  // a button the kit has no message for
        if (action == PointerAction::Press) {
            pressed_ |= ButtonBit(pointer.button);
        } else {
            pressed_ &= ~ButtonBit(pointer.button);
        }
    }
    // Floor, not round: outside the window, left of it, is negative.
    pointer.x = static_cast<int>(std::floor(event->position().x()));
    pointer.y = static_cast<int>(std::floor(event->position().y()));
    pointer.keyFlags = KeyFlags(event->buttons(), event->modifiers());
    pointer.timeMs = event->timestamp();
    ForwardToKit(pointer);
}

}  // namespace kit
